/*
 * Asks for a year in a small modal box and hands it back through the public year member. DoModal
 * copies year into the field, the spin control then changes the field alone, and OK parses the
 * field back into year. Cancel goes through reject, so the caller's value stays as it was.
 */
#include "framework/year_dlg.h"

#include <QLineEdit>
#include <QPushButton>

#include "framework/chooser_dates.h"
#include "framework/dialog_units.h"
#include "framework/up_down.h"
#include "platform/qt/dialog_owner.h"

CYearDlg::CYearDlg(QWidget* parent)
    : QDialog(velm::DialogParent(parent)), yearField_(new QLineEdit(this)), spin_(new CUpDown(this)) {
  setWindowTitle(QStringLiteral("Year"));
  setFixedSize(DialogUnits(0, 0, 130, 46).size());
  yearField_->setObjectName(QStringLiteral("yearField"));
  yearField_->setGeometry(DialogUnits(15, 16, 30, 14));
  spin_->setGeometry(DialogUnits(45, 16, 10, 14));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  ok->setGeometry(DialogUnits(73, 7, 50, 14));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setGeometry(DialogUnits(73, 24, 50, 14));
  connect(ok, &QPushButton::clicked, this, &CYearDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CYearDlg::reject);
  connect(spin_, &CUpDown::deltaPos, this, &CYearDlg::OnSpin);
}

int CYearDlg::DoModal() {
  InitDialog();
  return exec();
}

// A number typed at once replaces the year shown.
void CYearDlg::InitDialog() {
  yearField_->setText(QString::number(year));
  yearField_->selectAll();
}

// Steps from the text in the field, not from year, so a number typed just before the spin is the
// one that moves.
void CYearDlg::OnSpin(int delta) {
  yearField_->setText(QString::number(chooser::SpinYear(chooser::FieldNumber(yearField_->text()), delta)));
}

void CYearDlg::accept() {
  // The field's number passes through AcceptedYear first; the caller reads that result, not the
  // raw number.
  year = chooser::AcceptedYear(chooser::FieldNumber(yearField_->text()));
  QDialog::accept();
}
