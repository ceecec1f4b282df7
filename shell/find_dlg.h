#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>

#include "core/find_in_plan.h"
#include "core/velm_doc.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Dialog 201, "Find": searches the ticked sections of the plan for the
// text, lists every hit with its section, step and date, project or
// person, and goes to a hit's screen on a double click. It stays open
// beside the screens; Close empties the list and keeps the text and boxes.
class CFindDlg : public QDialog {
  Q_OBJECT

 public:
  // The section boxes, daily to communication.
  static constexpr int kFirstSectionBox = 1012;
  static constexpr int kLastSectionBox = 1017;

  explicit CFindDlg(QWidget* parent = nullptr);

  void OnFind();
  // Every selected row's hit (a single selection: at most one).
  void OnDoubleClick();
  // Close, Escape and the caption's close box.
  void reject() override;

  const std::vector<CFindResult>& hits() const { return hits_; }
  QLineEdit* searchEdit() const { return search_; }
  QCheckBox* sectionBox(int id) const { return boxes_.at(static_cast<std::size_t>(id - kFirstSectionBox)); }
  QTreeWidget* resultList() const { return list_; }
  QPushButton* findButton() const { return find_; }
  QPushButton* closeButton() const { return close_; }
  QLabel* status() const { return status_; }

 private:
  void InitDialog();
  void ClearHits();
  velm::FindSections TickedSections() const;
  void GoToHit(const CFindResult& hit);

  QLineEdit* search_;
  std::vector<QCheckBox*> boxes_;
  QTreeWidget* list_;
  QPushButton* find_;
  QPushButton* close_;
  QLabel* status_;
  std::vector<CFindResult> hits_;
};

// The document's Find dialog, made beside the main window when first shown.
class QtFindDialog : public ModelessDialog {
 public:
  QtFindDialog() = default;
  ~QtFindDialog() override;
  QtFindDialog(const QtFindDialog&) = delete;
  QtFindDialog& operator=(const QtFindDialog&) = delete;

  void Show() override;

 private:
  QPointer<CFindDlg> dialog_;
};
