/*
 * Lets the user pick a day by month list, day field with spin arrows and year list. InitDialog
 * splits the preset date into year, month and day, the handlers keep these in step with the lists
 * and arrows, and accept joins them into a date again. QtByWhenDialog wraps this in a single call
 * that returns the date, or nothing when the user cancels.
 */
#include "framework/by_when_dlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

#include "framework/chooser_dates.h"
#include "framework/dialog_units.h"
#include "framework/screen_services.h"
#include "framework/up_down.h"
#include "platform/date_format.h"
#include "platform/qt/dialog_owner.h"

CByWhenDlg::CByWhenDlg(QWidget* parent)
    : QDialog(velm::DialogParent(parent)),
      monthList_(new QComboBox(this)),
      yearList_(new QComboBox(this)),
      dayField_(new QLineEdit(this)),
      daySpin_(new CUpDown(this)) {
  setWindowTitle(QStringLiteral("By When"));
  setFixedSize(DialogUnits(0, 0, 221, 46).size());
  auto* group = new QGroupBox(this);
  group->setGeometry(DialogUnits(7, 3, 146, 35));
  // The group box is a sibling of the fields and was created after them, so it would cover them if
  // it were not moved to the back.
  group->lower();
  monthList_->setObjectName(QStringLiteral("monthList"));
  yearList_->setObjectName(QStringLiteral("yearList"));
  dayField_->setObjectName(QStringLiteral("dayField"));
  for (int month = 1; month <= 12; ++month) monthList_->addItem(QString::fromLatin1(velm::MonthName(month)));
  monthList_->setGeometry(DialogUnits(17, 16, 55, 13));
  dayField_->setGeometry(DialogUnits(75, 16, 18, 13));
  // The validator keeps out anything but digits yet lets through days no month has; accept fits
  // the number to the month.
  dayField_->setValidator(new QIntValidator(0, 99999, dayField_));
  daySpin_->setGeometry(DialogUnits(93, 15, 11, 15));
  yearList_->setGeometry(DialogUnits(107, 16, 35, 13));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  ok->setGeometry(DialogUnits(164, 7, 50, 14));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setGeometry(DialogUnits(164, 24, 50, 14));
  connect(ok, &QPushButton::clicked, this, &CByWhenDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CByWhenDlg::reject);
  connect(daySpin_, &CUpDown::deltaPos, this, &CByWhenDlg::OnDaySpin);
  // The activated signal comes from a user's choice only, so filling the lists in InitDialog does
  // not set off these handlers.
  connect(monthList_, &QComboBox::activated, this, &CByWhenDlg::OnMonthChosen);
  connect(yearList_, &QComboBox::activated, this, &CByWhenDlg::OnYearChosen);
}

int CByWhenDlg::DoModal() {
  InitDialog();
  return exec();
}

void CByWhenDlg::InitDialog() {
  // The mode changes the title and nothing else.
  if (mode == QStringLiteral("Start")) setWindowTitle(QStringLiteral("Project Start Date"));
  const velm::LocalTime local = velm::ToLocal(date);
  year_ = local.year;
  month_ = local.month;
  day_ = local.day;
  monthList_->setCurrentIndex(month_ - 1);
  dayField_->setText(QString::number(day_));
  // Clearing first keeps a second call from adding the years twice. A preset in 2024 offers 2023,
  // 2024 and 2025, with index 1 selected.
  yearList_->clear();
  for (int year = year_ - 1; year <= year_ + 1; ++year) yearList_->addItem(QString::number(year));
  yearList_->setCurrentIndex(1);
}

void CByWhenDlg::OnDaySpin(int delta) {
  const int days = velm::DaysInMonth(year_, month_);
  // Starts from the text in the field rather than day_, because typing does not update day_.
  day_ = chooser::SpinDay(chooser::FieldNumber(dayField_->text()), delta, days);
  dayField_->setText(QString::number(day_));
}

// Runs after month and year changes alike: 31 January moved to April becomes 30, and 29 February
// moved to a year without a leap day becomes 28.
void CByWhenDlg::ClampShownDay() {
  const int days = velm::DaysInMonth(year_, month_);
  if (day_ > days) {
    day_ = days;
    dayField_->setText(QString::number(day_));
  }
}

void CByWhenDlg::OnMonthChosen(int index) {
  month_ = index + 1;
  ClampShownDay();
}

void CByWhenDlg::OnYearChosen(int index) {
  year_ = yearList_->itemText(index).toInt();
  ClampShownDay();
}

void CByWhenDlg::accept() {
  // The field is read once more, since a typed day has not passed through any handler.
  const int day = chooser::ClampDay(chooser::FieldNumber(dayField_->text()), velm::DaysInMonth(year_, month_));
  // Only year, month and day go in, so the time of day of the preset is not carried over.
  date = velm::MakeLocalTime(year_, month_, day);
  QDialog::accept();
}

std::optional<velm::Time> QtByWhenDialog::AskByWhen(velm::Time preset) { return Ask({}, preset); }

std::optional<velm::Time> QtByWhenDialog::AskStart(velm::Time preset) { return Ask(QStringLiteral("Start"), preset); }

std::optional<velm::Time> QtByWhenDialog::Ask(const QString& mode, velm::Time preset) {
  CByWhenDlg dialog;
  dialog.mode = mode;
  dialog.date = preset;
  // An empty result means cancelled, which the caller can tell apart from a confirmed date equal
  // to the preset.
  if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
  return dialog.date;
}

velm::ByWhenDialog& ByWhenDialogs() { return velm::ScreenService<velm::ByWhenDialog, QtByWhenDialog>(); }
