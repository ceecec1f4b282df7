#pragma once

#include <QDialog>
#include <QFont>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/planner_dialogs.h"
#include "core/text_lists.h"
#include "framework/planner_pane.h"

class COutcomeListStore;
class CPurposeList;

// One column of prepared texts edited in place, each row at least two lines
// high: typing into the empty last row appends a text, clearing a row's
// text removes it.
class CTextListPane : public CPlannerPane {
  Q_OBJECT

 public:
  bool Create(const QRect& rect, QWidget* parent);

  int GetRecordCount(int s, int c) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  int GetItemHeight(int s, int c, int i) override;
  bool AddRecord(int s, int c, const QString& text) override;
  bool RemoveRecord(int s, int c, int i) override;
  bool ChangeRecord(int s, int c, int i, const QString& text) override;

 protected:
  explicit CTextListPane(const QString& columnTitle);
  void SetList(std::unique_ptr<velm::TextList> list);

 private:
  QString columnTitle_;
  std::unique_ptr<velm::TextList> list_;
};

// The outcome-list entries of a key pair, or every entry.
class COutcomeListPane : public CTextListPane {
  Q_OBJECT

 public:
  COutcomeListPane();
  void SetKeys(COutcomeListStore& store, std::int32_t keyA, std::int32_t keyB);
};

class CPurposeListPane : public CTextListPane {
  Q_OBJECT

 public:
  CPurposeListPane();
  void SetPurposes(CPurposeList& purposes);
};

// Dialog 268: a list pane and OK. Every edit goes into the list as it ends;
// closing ends an edit still open, so no typed text is lost.
class CTextListDlg : public QDialog {
  Q_OBJECT

 public:
  int DoModal();
  virtual void InitDialog();
  void done(int result) override;

  // The pane's font; the application font when none is set.
  std::optional<QFont> font;

 protected:
  // Takes the pane as its child.
  CTextListDlg(CTextListPane* pane, QWidget* parent);
  CTextListPane& basePane() const { return pane_; }

 private:
  CTextListPane& pane_;
};

// "Outcome List", or "Role Specific Outcome List" for a pair of keys of 0 or more.
class COutcomeListDlg : public CTextListDlg {
  Q_OBJECT

 public:
  explicit COutcomeListDlg(COutcomeListStore& store, QWidget* parent = nullptr);
  void InitDialog() override;

  std::int32_t keyA = -1;
  std::int32_t keyB = -1;
  COutcomeListPane& pane() const { return static_cast<COutcomeListPane&>(basePane()); }

 private:
  COutcomeListStore& store_;
};

// "Purpose List".
class CPurposeListDlg : public CTextListDlg {
  Q_OBJECT

 public:
  explicit CPurposeListDlg(CPurposeList& purposes, QWidget* parent = nullptr);
  void InitDialog() override;

  CPurposeListPane& pane() const { return static_cast<CPurposeListPane&>(basePane()); }

 private:
  CPurposeList& purposes_;
};

// The Qt forms of the list editors for the model and the screens.
class QtOutcomeListDialog : public velm::OutcomeListDialog {
 public:
  void EditOutcomeList(COutcomeListStore& store, std::int32_t keyA, std::int32_t keyB) override;
};

class QtPurposeListDialog : public velm::PurposeListDialog {
 public:
  void EditPurposeList(CPurposeList& purposes) override;
};

// What screens open to edit the outcome or purpose lists: the Qt dialogs, or
// what a test installed.
velm::OutcomeListDialog& OutcomeListDialogs();
velm::PurposeListDialog& PurposeListDialogs();
