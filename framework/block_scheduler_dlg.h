#pragma once

#include <QDialog>

#include "core/block_scheduler.h"
#include "core/planner_dialogs.h"
#include "platform/dates.h"

class CSchedulerActionPane;
class CVELMBlock;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct Plan;

// Dialog 219 "Velm Block Scheduler": commits a block scheduled onto a day or
// into a week, with all, the ticked, the blue or none of its actions. The
// caller sets block, weekly and date and runs DoModal; Accepted means a
// commit button was used. Cancel writes nothing back, but "By When" dates
// changed meanwhile stay changed.
class CBlockSchedulerDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CBlockSchedulerDlg(Plan& plan, QWidget* parent = nullptr);

  int DoModal();
  void InitDialog();

  CVELMBlock* block = nullptr;
  bool weekly = false;
  velm::Time date = 0;

  QGroupBox* categoryGroup() const { return categoryGroup_; }
  QGroupBox* projectGroup() const { return projectGroup_; }
  QGroupBox* actionsGroup() const { return actionsGroup_; }
  QLineEdit* categoryEdit() const { return categoryEdit_; }
  QLineEdit* projectEdit() const { return projectEdit_; }
  QPlainTextEdit* outcomeEdit() const { return outcomeEdit_; }
  QPlainTextEdit* purposeEdit() const { return purposeEdit_; }
  QLineEdit* roleEdit() const { return roleEdit_; }
  QPushButton* completionDateButton() const { return completionDate_; }
  QPushButton* commitButton(velm::block_scheduler::Commit commit) const;
  CSchedulerActionPane* actionPane() const { return pane_; }

 private:
  void OnCommit(velm::block_scheduler::Commit commit);
  void OnCompletionDate();
  velm::block_scheduler::BlockTexts EditedTexts() const;

  Plan& plan_;
  QGroupBox* categoryGroup_;
  QGroupBox* projectGroup_;
  QGroupBox* actionsGroup_;
  QLineEdit* categoryEdit_;
  QLineEdit* projectEdit_;
  QPlainTextEdit* outcomeEdit_;
  QPlainTextEdit* purposeEdit_;
  QLineEdit* roleEdit_;
  QPushButton* completionDate_;
  QPushButton* commitButtons_[4];
  CSchedulerActionPane* pane_;
};

// The Qt form of the dialog for the model and the screens.
class QtBlockSchedulerDialog : public velm::BlockSchedulerDialog {
 public:
  bool RunScheduler(Plan& plan, CVELMBlock& block, bool weekly, velm::Time date) override;
};

// What screens open to commit a scheduled block: the Qt dialog, or what a
// test installed.
velm::BlockSchedulerDialog& BlockSchedulerDialogs();
