/*
 * Asks where a block goes and turns the controls into a target, a date and a project id. The day
 * row and the week row each keep their own date, both starting from the preset's; the handlers
 * update them as the user chooses, and accept copies the one that belongs to the chosen target
 * into the public date. InitDialog has to run before the dialog is shown, because the years, weeks
 * and projects are listed there from the preset.
 */
#include "framework/move_block_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "core/velm_doc.h"
#include "framework/chooser_dates.h"
#include "framework/screen_services.h"
#include "framework/up_down.h"
#include "platform/date_format.h"
#include "platform/qt/dialog_owner.h"
#include "projects/project_list.h"

namespace {

// The trailing blank separates the month from the day number that WeekEnd appends.
const char* const kShortMonths[] = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun ",
                                    "Jul ", "Aug ", "Sep ", "Oct ", "Nov ", "Dec "};

// Position of the project entry in the target list. Positions there double as BlockTarget values.
constexpr int kProjectEntry = 2;

// One end of a week entry: the month only outside the shown month, the year
// only outside the shown year.
QString WeekEnd(const velm::LocalTime& day, int weekYear, int weekMonth) {
  // With January 2024 shown, the week of Sunday 31 December 2023 reads "Dec 31 2023 - 6": the
  // start lies outside both month and year, the end inside both.
  QString text;
  if (day.month != weekMonth) text += QString::fromLatin1(kShortMonths[day.month - 1]);
  text += QString::number(day.day);
  if (day.year != weekYear) text += QStringLiteral(" %1").arg(day.year);
  return text;
}

// For 2024 the list holds 2023, 2024 and 2025, with the middle one selected. It is filled only
// when the dialog opens, so choosing an outer year does not extend it.
void FillYears(QComboBox& list, int year) {
  list.clear();
  for (int y = year - 1; y <= year + 1; ++y) list.addItem(QString::number(y));
  list.setCurrentIndex(1);
}

QComboBox* NamedCombo(const char* name, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  return combo;
}

}  // namespace

// The project list is kept by reference and must outlive the dialog. The group box has to be
// declared before the controls in the class, since it is passed to them as their parent during
// initialisation.
CMoveBlockDlg::CMoveBlockDlg(const CProjectList& projects, QWidget* parent)
    : QDialog(velm::DialogParent(parent)),
      projects_(projects),
      group_(new QGroupBox(QStringLiteral("Move To"), this)),
      targetList_(NamedCombo("targetList", group_)),
      dayMonthList_(NamedCombo("dayMonthList", group_)),
      dayField_(new QLineEdit(group_)),
      daySpin_(new CUpDown(group_)),
      dayYearList_(NamedCombo("dayYearList", group_)),
      weekMonthList_(NamedCombo("weekMonthList", group_)),
      weekList_(NamedCombo("weekList", group_)),
      weekYearList_(NamedCombo("weekYearList", group_)),
      projectList_(NamedCombo("projectList", group_)) {
  setWindowTitle(QStringLiteral("Move VELM Block"));
  group_->setObjectName(QStringLiteral("targetGroup"));
  dayField_->setObjectName(QStringLiteral("dayField"));
  daySpin_->setObjectName(QStringLiteral("daySpin"));
  // The validator only keeps the field to whole numbers; the length of the month comes in when
  // OnDayEdited reads the text.
  dayField_->setValidator(new QIntValidator(0, 99999, dayField_));
  dayField_->setMaximumWidth(40);
  // The order must match the BlockTarget values, because accept casts the list's index straight to
  // the target.
  for (const char* entry : {"Daily Planner", "Weekly Planner", "Project Planner"}) {
    targetList_->addItem(QString::fromLatin1(entry));
  }
  for (int month = 1; month <= 12; ++month) {
    dayMonthList_->addItem(QString::fromLatin1(velm::MonthName(month)));
    weekMonthList_->addItem(QString::fromLatin1(velm::MonthName(month)));
  }

  auto* rows = new QGridLayout(group_);
  rows->addWidget(targetList_, 0, 0, 1, 3);
  auto* dayCell = new QHBoxLayout;
  dayCell->setSpacing(0);
  dayCell->addWidget(dayField_);
  dayCell->addWidget(daySpin_);
  rows->addWidget(dayMonthList_, 1, 0);
  rows->addLayout(dayCell, 1, 1);
  rows->addWidget(dayYearList_, 1, 2);
  rows->addWidget(weekMonthList_, 2, 0);
  rows->addWidget(weekList_, 2, 1);
  rows->addWidget(weekYearList_, 2, 2);
  rows->addWidget(projectList_, 3, 0, 1, 3);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancel"));
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(group_);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &CMoveBlockDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CMoveBlockDlg::reject);
  // QComboBox emits activated only when the user chooses, not on setCurrentIndex. Code that
  // selects an entry itself must therefore also update the matching member or call the handler, as
  // InitDialog does with OnTargetChosen.
  connect(targetList_, &QComboBox::activated, this, &CMoveBlockDlg::OnTargetChosen);
  connect(dayMonthList_, &QComboBox::activated, this, &CMoveBlockDlg::OnDayMonthChosen);
  connect(dayYearList_, &QComboBox::activated, this, &CMoveBlockDlg::OnDayYearChosen);
  // Likewise textEdited is not emitted by setText, so writing a corrected day into the field does
  // not come back through OnDayEdited.
  connect(dayField_, &QLineEdit::textEdited, this, &CMoveBlockDlg::OnDayEdited);
  connect(daySpin_, &CUpDown::deltaPos, this, &CMoveBlockDlg::OnDaySpin);
  connect(weekMonthList_, &QComboBox::activated, this, &CMoveBlockDlg::OnWeekMonthChosen);
  connect(weekYearList_, &QComboBox::activated, this, &CMoveBlockDlg::OnWeekYearChosen);
  connect(weekList_, &QComboBox::activated, this, &CMoveBlockDlg::OnWeekChosen);
  connect(projectList_, &QComboBox::activated, this, &CMoveBlockDlg::OnProjectChosen);
}

// A cancelled dialog gives no value at all. After OK the choice carries all four members whatever
// the target, so for a project the date is still the preset's.
std::optional<velm::MoveBlockChoice> CMoveBlockDlg::AskWhereTo(const velm::MoveBlockChoice& preset) {
  date = preset.date;
  target = preset.target;
  projectId = preset.projectId;
  createMode = preset.createMode;
  if (DoModal() != QDialog::Accepted) return std::nullopt;
  return velm::MoveBlockChoice{date, target, projectId, createMode};
}

int CMoveBlockDlg::DoModal() {
  InitDialog();
  return exec();
}

void CMoveBlockDlg::InitDialog() {
  if (createMode) {
    setWindowTitle(QStringLiteral("Create VELM Block"));
    group_->setTitle(QStringLiteral("Create In"));
  }
  const bool hasProjects = projects_.GetCount() != 0;
  // Removing the last entry leaves the positions of the day and week entries unchanged. The count
  // check lets this step run again once the entry is gone.
  if (!hasProjects && targetList_->count() > kProjectEntry) targetList_->removeItem(kProjectEntry);
  // Without a project the project target cannot be chosen, so such a preset
  // falls back to the day rather than to no target at all.
  const int entry = static_cast<int>(target);
  targetList_->setCurrentIndex(entry < targetList_->count() ? entry : 0);
  OnTargetChosen();

  const velm::LocalTime local = velm::ToLocal(date);
  dayYear_ = weekYear_ = local.year;
  dayMonth_ = weekMonth_ = local.month;
  day_ = local.day;
  // Rebuilding the date from year, month and day drops the preset's time of day, so weeks are
  // compared with a plain day.
  weekDate_ = velm::MakeLocalTime(local.year, local.month, local.day);
  dayMonthList_->setCurrentIndex(local.month - 1);
  weekMonthList_->setCurrentIndex(local.month - 1);
  dayField_->setText(QString::number(day_));
  FillYears(*dayYearList_, local.year);
  FillYears(*weekYearList_, local.year);
  FillWeeks(true);

  projectList_->clear();
  for (int i = 0; i < projects_.GetCount(); ++i) projectList_->addItem(QString::fromStdString(projects_.GetNameAt(i)));
  // An id of -1 means that no project was preset. The first project's id is stored here because
  // selecting the entry below does not run OnProjectChosen.
  if (projectId == -1) projectId = projects_.GetIdAt(0);
  int chosenProject = 0;
  for (int i = 0; i < projects_.GetCount(); ++i) {
    if (projects_.GetIdAt(i) == projectId) chosenProject = i;
  }
  projectList_->setCurrentIndex(hasProjects ? chosenProject : -1);
}

void CMoveBlockDlg::OnTargetChosen() {
  // The index is read from the list rather than taken from the signal, so InitDialog can call this
  // as well. Controls of the other targets are only disabled and keep their values.
  const int chosen = targetList_->currentIndex();
  // The element type is spelled out because these controls are of different classes and no common
  // type could be deduced.
  for (QWidget* dayControl : std::initializer_list<QWidget*>{dayMonthList_, dayField_, daySpin_, dayYearList_}) {
    dayControl->setEnabled(chosen == static_cast<int>(velm::BlockTarget::Daily));
  }
  for (QWidget* weekControl : {weekMonthList_, weekList_, weekYearList_}) {
    weekControl->setEnabled(chosen == static_cast<int>(velm::BlockTarget::Weekly));
  }
  projectList_->setEnabled(chosen == kProjectEntry);
}

// Expects the new month or year to be stored already. Day 31 becomes 30 when April is chosen, and
// stays 30 on going back to May, since the earlier day is not remembered.
void CMoveBlockDlg::ClampDayToMonth() {
  const int days = velm::DaysInMonth(dayYear_, dayMonth_);
  if (day_ > days) {
    day_ = days;
    dayField_->setText(QString::number(day_));
  }
}

void CMoveBlockDlg::OnDayMonthChosen(int index) {
  dayMonth_ = index + 1;
  ClampDayToMonth();
}

void CMoveBlockDlg::OnDayYearChosen(int index) {
  dayYear_ = dayYearList_->itemText(index).toInt();
  ClampDayToMonth();
}

void CMoveBlockDlg::OnDayEdited() {
  // Only day_ takes the clamped number; the text stays as typed, so a number still being entered
  // is not overwritten.
  day_ = chooser::ClampDay(chooser::FieldNumber(dayField_->text()), velm::DaysInMonth(dayYear_, dayMonth_));
}

void CMoveBlockDlg::OnDaySpin(int delta) {
  // The spin starts from the number in the field, not from day_, and the result is written back so
  // that both agree again.
  day_ = chooser::SpinDay(chooser::FieldNumber(dayField_->text()), delta, velm::DaysInMonth(dayYear_, dayMonth_));
  dayField_->setText(QString::number(day_));
}

void CMoveBlockDlg::OnWeekMonthChosen(int index) {
  weekMonth_ = index + 1;
  // Refilling also selects a week and moves weekDate_ to it, so a week chosen in the previous
  // month is not kept.
  FillWeeks(false);
}

void CMoveBlockDlg::OnWeekYearChosen(int index) {
  weekYear_ = weekYearList_->itemText(index).toInt();
  FillWeeks(false);
}

void CMoveBlockDlg::OnWeekChosen(int index) {
  // Entry i of the list stands for weekSundays_[i]; FillWeeks fills both together and they must
  // stay in step.
  if (index >= 0 && index < static_cast<int>(weekSundays_.size())) weekDate_ = weekSundays_[index];
}

void CMoveBlockDlg::OnProjectChosen(int index) { projectId = projects_.GetIdAt(index); }

void CMoveBlockDlg::FillWeeks(bool firstFill) {
  weekList_->clear();
  weekSundays_.clear();
  const velm::Time first = velm::MakeLocalTime(weekYear_, weekMonth_, 1);
  // Only the first fill is bound to today's year. Later fills centre on the chosen year, and the
  // year test in the loop then drops nothing.
  const int centreYear = velm::ToLocal(firstFill ? velm::GetToday() : first).year;
  // Calendar-day steps keep every week on its Sunday's midnight across a
  // change of daylight saving time.
  for (velm::Time sunday = velm::WeekKey(first);; sunday = velm::AddDays(sunday, 7)) {
    const velm::LocalTime start = velm::ToLocal(sunday);
    // The walk ends at the first week that starts after the shown month. February 2024 begins on a
    // Thursday, so the list runs from Sunday 28 January to Sunday 25 February, five weeks, and
    // stops at 3 March.
    if (start.year > weekYear_ || (start.year == weekYear_ && start.month > weekMonth_)) break;
    const velm::LocalTime end = velm::ToLocal(velm::AddDays(sunday, 6));
    // With today in 2024, weeks from 2023 to 2025 pass; a preset in 2026 therefore lists no week
    // on the first fill.
    if (start.year < centreYear - 1 || end.year > centreYear + 1) continue;
    weekList_->addItem(WeekEnd(start, weekYear_, weekMonth_) + QStringLiteral(" - ") +
                       WeekEnd(end, weekYear_, weekMonth_));
    weekSundays_.push_back(sunday);
  }
  // With nothing listed weekDate_ keeps the preset's day, and OK for a week returns that day.
  if (weekSundays_.empty()) return;
  if (firstFill) {
    int chosen = 0;
    for (std::size_t i = 0; i < weekSundays_.size(); ++i) {
      // The range excludes the next Sunday, so a day falls into one week only. Wednesday 14
      // February 2024 selects the week of 11 February, index 2, while weekDate_ remains that
      // Wednesday.
      if (weekSundays_[i] <= weekDate_ && weekDate_ < velm::AddDays(weekSundays_[i], 7)) chosen = static_cast<int>(i);
    }
    weekList_->setCurrentIndex(chosen);
    return;
  }
  // OK takes the week the list shows, not the day last chosen in another month.
  const int chosen = weekSundays_.size() > 1 ? 1 : 0;
  // For February 2024 index 1 is the week of Sunday 4 February. The date is stored by hand because
  // setCurrentIndex does not trigger OnWeekChosen.
  weekList_->setCurrentIndex(chosen);
  weekDate_ = weekSundays_[chosen];
}

// Target and date are written only here, before the base class closes the dialog, so cancelling
// leaves both at the preset. For a project the date is not touched.
void CMoveBlockDlg::accept() {
  target = static_cast<velm::BlockTarget>(targetList_->currentIndex());
  if (target == velm::BlockTarget::Daily) date = velm::MakeLocalTime(dayYear_, dayMonth_, day_);
  if (target == velm::BlockTarget::Weekly) date = weekDate_;
  QDialog::accept();
}

std::optional<velm::MoveBlockChoice> QtMoveBlockDialog::AskWhereTo(const velm::MoveBlockChoice& preset) {
  static const CProjectList noProjects;
  const CVELMDoc* doc = CVELMDoc::GetDoc();
  CMoveBlockDlg dialog(doc ? doc->plan().projects : noProjects);
  return dialog.AskWhereTo(preset);
}

velm::MoveBlockDialog& MoveBlockDialogs() { return velm::ScreenService<velm::MoveBlockDialog, QtMoveBlockDialog>(); }
