#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "core/planner_dialogs.h"
#include "platform/dates.h"

class CProjectList;
class CUpDown;
class QComboBox;
class QGroupBox;
class QLineEdit;

// Dialog 214 "Move VELM Block" (or "Create VELM Block" in create mode):
// where a block goes, onto a day, into a week or into a project. The caller
// sets the members, runs DoModal and reads target, date and projectId after
// OK; AskWhereTo does all three for the model.
class CMoveBlockDlg : public QDialog, public velm::MoveBlockDialog {
  Q_OBJECT

 public:
  explicit CMoveBlockDlg(const CProjectList& projects, QWidget* parent = nullptr);

  std::optional<velm::MoveBlockChoice> AskWhereTo(const velm::MoveBlockChoice& preset) override;
  int DoModal();
  // The dialog's opening step; DoModal runs it.
  void InitDialog();
  void accept() override;

  velm::Time date = 0;
  velm::BlockTarget target = velm::BlockTarget::Daily;
  std::int32_t projectId = -1;
  bool createMode = false;

 private:
  void OnTargetChosen();
  void OnDayMonthChosen(int index);
  void OnDayYearChosen(int index);
  void OnDayEdited();
  void OnDaySpin(int delta);
  void OnWeekMonthChosen(int index);
  void OnWeekYearChosen(int index);
  void OnWeekChosen(int index);
  void OnProjectChosen(int index);

  void ClampDayToMonth();
  // Lists the weeks touching the week month, with today's year or the
  // month's year as the centre of the years allowed.
  void FillWeeks(bool firstFill);

  const CProjectList& projects_;
  QGroupBox* group_;
  QComboBox* targetList_;
  QComboBox* dayMonthList_;
  QLineEdit* dayField_;
  CUpDown* daySpin_;
  QComboBox* dayYearList_;
  QComboBox* weekMonthList_;
  QComboBox* weekList_;
  QComboBox* weekYearList_;
  QComboBox* projectList_;

  int dayYear_ = 1970;
  int dayMonth_ = 1;
  int day_ = 1;
  int weekYear_ = 1970;
  int weekMonth_ = 1;
  // The day OK takes for a week: the preset's day until a week is listed
  // as chosen, then the Sunday of the chosen week.
  velm::Time weekDate_ = 0;
  std::vector<velm::Time> weekSundays_;
};

// The Qt form of the dialog for the model and the screens, over the open
// plan's projects.
class QtMoveBlockDialog : public velm::MoveBlockDialog {
 public:
  std::optional<velm::MoveBlockChoice> AskWhereTo(const velm::MoveBlockChoice& preset) override;
};

// What screens open to place a block: the Qt dialog, or what a test installed.
velm::MoveBlockDialog& MoveBlockDialogs();
