/*
 * Asks for one area name in a small fixed-size dialog. The constructor builds the fields and
 * selects the offered text, so typing replaces it. OK runs accept, which trims the text and either
 * keeps the dialog open with a message or closes it with the name ready in resultName.
 */
#include "categories/screens/area_name_dlg.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "categories/company_area_form.h"
#include "framework/dialog_units.h"
#include "framework/screen_services.h"
#include "platform/qt/dialog_owner.h"

CAreaNameDlg::CAreaNameDlg(const std::string& initialName, bool modify, QWidget* parent)
    : QDialog(velm::DialogParent(parent)), name_(new QLineEdit(this)) {
  setWindowTitle(modify ? QStringLiteral("Modify Area of Management") : QStringLiteral("New Area of Management"));
  setFixedSize(DialogUnits(0, 0, 226, 46).size());
  auto* group = new QGroupBox(QStringLiteral("Name"), this);
  group->setGeometry(DialogUnits(7, 4, 155, 34));
  // The box is created after the edit field and would cover it, so it goes to the bottom of the
  // stacking order.
  group->lower();
  name_->setObjectName(QStringLiteral("edit1083"));
  name_->setGeometry(DialogUnits(14, 17, 141, 13));
  name_->setText(QString::fromStdString(initialName));
  name_->selectAll();
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  ok->setGeometry(DialogUnits(169, 7, 50, 14));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  cancel->setGeometry(DialogUnits(169, 24, 50, 14));
  connect(ok, &QPushButton::clicked, this, &CAreaNameDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CAreaNameDlg::reject);
}

void CAreaNameDlg::accept() {
  resultName_ = velm::TrimmedAreaName(name_->text().toStdString());
  // The result is overwritten before this test, so after a refused OK and a Cancel it is empty;
  // read it only when exec gives Accepted.
  if (resultName_.empty()) {
    velm::ScreenUi().Message(velm::NoAreaNameMessage());
    return;
  }
  QDialog::accept();
}
