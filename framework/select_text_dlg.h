#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/planner_dialogs.h"

class COutcomeListStore;
class CPurposeList;
class QListWidget;

// Dialog 269: picks one line of a list with "Select" or a double-click.
// After OK, selection is the chosen line's index, -1 when none was chosen.
class CSelectTextDlg : public QDialog {
  Q_OBJECT

 public:
  int DoModal();
  // Fills the list; DoModal runs it.
  virtual void InitDialog() = 0;
  void accept() override;

  int selection = 0;
  QListWidget* list() const { return list_; }

 protected:
  explicit CSelectTextDlg(QWidget* parent);
  void FillList(const std::vector<std::string>& lines);

 private:
  QListWidget* list_;
};

// Dialogs 213 and 265: the records of a chooser's list by name, the first
// selected.
class CSelectRecordDlg : public CSelectTextDlg {
  Q_OBJECT

 public:
  CSelectRecordDlg(const QString& title, std::vector<std::string> names, QWidget* parent = nullptr);
  void InitDialog() override;

 private:
  std::vector<std::string> names_;
};

// "Select a Role Specific Outcome": the entries of the outcome lists that
// the key pair sees (a negative key: every entry).
class CSelectOutcomeDlg : public CSelectTextDlg {
  Q_OBJECT

 public:
  explicit CSelectOutcomeDlg(const COutcomeListStore& store, QWidget* parent = nullptr);
  void InitDialog() override;

  std::int32_t keyA = -1;
  std::int32_t keyB = -1;

 private:
  const COutcomeListStore& store_;
};

// "Select a Purpose": the plan's purposes.
class CSelectPurposeDlg : public CSelectTextDlg {
  Q_OBJECT

 public:
  explicit CSelectPurposeDlg(const CPurposeList& purposes, QWidget* parent = nullptr);
  void InitDialog() override;

 private:
  const CPurposeList& purposes_;
};

// The Qt forms of the pickers for the model and the screens.
class QtSelectOutcomeDialog : public velm::SelectOutcomeDialog {
 public:
  std::optional<int> SelectOutcome(const COutcomeListStore& store, std::int32_t keyA, std::int32_t keyB) override;
};

class QtSelectPurposeDialog : public velm::SelectPurposeDialog {
 public:
  std::optional<int> SelectPurpose(const CPurposeList& purposes) override;
};

// What screens open to pick an outcome or a purpose: the Qt dialogs, or what
// a test installed.
velm::SelectOutcomeDialog& SelectOutcomeDialogs();
velm::SelectPurposeDialog& SelectPurposeDialogs();
