/*
 * Edits a time span as a number and a unit. InitDialog splits duration into the two fields, the
 * spin control changes the number, and accept puts them together again. QtDurationDialog wraps
 * this in one call that returns the span, or nothing when cancelled.
 */
#include "framework/duration_dlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

#include "framework/chooser_dates.h"
#include "framework/dialog_units.h"
#include "framework/screen_services.h"
#include "framework/up_down.h"
#include "platform/qt/dialog_owner.h"

CDurationDlg::CDurationDlg(QWidget* parent)
    : QDialog(velm::DialogParent(parent)),
      valueField_(new QLineEdit(this)),
      spin_(new CUpDown(this)),
      unitList_(new QComboBox(this)) {
  setWindowTitle(QStringLiteral("Duration"));
  // 186 by 46 dialog units become 279 by 74 pixels, as the division drops the fraction.
  setFixedSize(DialogUnits(0, 0, 186, 46).size());
  auto* group = new QGroupBox(this);
  group->setGeometry(DialogUnits(7, 3, 116, 35));
  // The box is created after the fields and would lie on top of them, so it goes to the bottom of
  // the stack.
  group->lower();
  valueField_->setObjectName(QStringLiteral("durationValue"));
  unitList_->setObjectName(QStringLiteral("durationUnit"));
  valueField_->setValidator(new QIntValidator(0, 99999, valueField_));
  valueField_->setGeometry(DialogUnits(15, 16, 25, 13));
  spin_->setGeometry(DialogUnits(40, 16, 10, 13));
  // The order must match chooser::DurationUnit: InitDialog and accept cast between the list index
  // and that enum.
  for (const char* unit : {"Week(s)", "Day(s)", "Hour(s)", "Minutes(s)"}) unitList_->addItem(QString::fromLatin1(unit));
  unitList_->setGeometry(DialogUnits(55, 16, 60, 13));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  ok->setGeometry(DialogUnits(129, 7, 50, 14));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setGeometry(DialogUnits(129, 24, 50, 14));
  connect(ok, &QPushButton::clicked, this, &CDurationDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CDurationDlg::reject);
  connect(spin_, &CUpDown::deltaPos, this, &CDurationDlg::OnSpin);
}

int CDurationDlg::DoModal() {
  // Fills the fields on each run, so duration has to be set before this call.
  InitDialog();
  return exec();
}

void CDurationDlg::InitDialog() {
  const chooser::DurationField field = chooser::ShowDuration(duration);
  valueField_->setText(QString::number(field.value));
  // A number typed at once replaces the one shown.
  valueField_->selectAll();
  unitList_->setCurrentIndex(static_cast<int>(field.unit));
}

void CDurationDlg::OnSpin(int delta) {
  // Steps from the text now in the field, so a number just typed counts; duration itself changes
  // only in accept.
  valueField_->setText(QString::number(chooser::SpinDuration(chooser::FieldNumber(valueField_->text()), delta)));
}

void CDurationDlg::accept() {
  const int unit = unitList_->currentIndex();
  // The index is -1 when no unit is selected; duration then keeps its earlier value, though the
  // dialog still closes as accepted.
  if (unit >= 0) {
    duration = chooser::DurationFromField(chooser::FieldNumber(valueField_->text()),
                                          static_cast<chooser::DurationUnit>(unit));
  }
  QDialog::accept();
}

std::optional<velm::TimeSpan> QtDurationDialog::AskDuration(velm::TimeSpan preset) {
  CDurationDlg dialog;
  dialog.duration = preset;
  if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
  return dialog.duration;
}

velm::DurationDialog& DurationDialogs() { return velm::ScreenService<velm::DurationDialog, QtDurationDialog>(); }
