/*
 * Asks which of three kinds a named area should be and turns the checked button into an AreaKind.
 * AskAreaKind runs the dialog and then reads kind, whatever exec returned, so this implementation
 * gives a value even when the dialog is dismissed.
 */
#include "categories/screens/area_type_dlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "framework/dialog_units.h"
#include "framework/screen_services.h"
#include "platform/qt/dialog_owner.h"
#include "resources/string_table.h"

namespace {

constexpr int kQuestion = 15;

// The buttons share the dialog as parent, and Qt makes sibling radio buttons exclusive, so
// checking one clears the others without a button group.
QRadioButton* KindButton(QWidget* parent, const char* text, const char* name, const QRect& rect) {
  auto* button = new QRadioButton(QString::fromLatin1(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(rect);
  return button;
}

}  // namespace

CAreaTypeDlg::CAreaTypeDlg(const std::string& name, QWidget* parent)
    : QDialog(velm::DialogParent(parent)),
      question_(new QLabel(this)),
      professional_(KindButton(this, "Professional", "professionalButton", DialogUnits(20, 42, 80, 10))),
      personal_(KindButton(this, "Personal", "personalButton", DialogUnits(20, 56, 80, 10))),
      company_(KindButton(this, "Company", "companyButton", DialogUnits(20, 70, 80, 10))) {
  setWindowTitle(QStringLiteral("New Area of Management"));
  setFixedSize(DialogUnits(0, 0, 200, 92).size());
  question_->setObjectName(QStringLiteral("question"));
  // The name goes between the loaded question and a question mark: for an area called Sales the
  // text ends in "Sales ?".
  question_->setText(QString::fromStdString(std::string(velm::strings::Load(kQuestion)) + ' ' + name + " ?"));
  question_->setWordWrap(true);
  question_->setGeometry(DialogUnits(7, 7, 186, 22));
  auto* group = new QGroupBox(this);
  group->setGeometry(DialogUnits(7, 32, 120, 52));
  group->lower();
  // Professional is the preset, so closing the dialog untouched answers kProfessionalArea.
  professional_->setChecked(true);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  ok->setGeometry(DialogUnits(140, 38, 50, 14));
  connect(ok, &QPushButton::clicked, this, &CAreaTypeDlg::accept);
}

AreaKind CAreaTypeDlg::kind() const {
  if (personal_->isChecked()) return kPersonalArea;
  if (company_->isChecked()) return kCompanyArea;
  return kProfessionalArea;
}

std::optional<AreaKind> QtAreaKindDialog::AskAreaKind(const std::string& name) {
  CAreaTypeDlg dialog(name);
  dialog.exec();
  return dialog.kind();
}

AreaKindDialog& AreaKindDialogs() { return velm::ScreenService<AreaKindDialog, QtAreaKindDialog>(); }
