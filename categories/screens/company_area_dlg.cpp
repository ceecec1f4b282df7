/*
 * Edits a company area in three linked fields, with a CompanyAreaForm holding the state and the
 * widgets showing it. Typing or choosing in the company or department field is passed to the form,
 * and ShowFields then copies the form's lists, texts and enabled states back. OK lets the form
 * check the input and build the result, which is ready once the dialog is accepted.
 */
#include "categories/screens/company_area_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "framework/dialog_units.h"
#include "framework/screen_services.h"
#include "platform/profile.h"
#include "platform/qt/dialog_owner.h"

namespace {

constexpr const char* kAutoLabel = "ZUVIAutoLabel";

QComboBox* NamesBox(QWidget* parent, const char* name, const QRect& rect) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setEditable(true);
  // Without this, Enter in the field would add the typed text to the list, and the rows would no
  // longer match the form's names by index.
  box->setInsertPolicy(QComboBox::NoInsert);
  // The lists offer; they do not complete what is typed.
  box->setCompleter(nullptr);
  box->setGeometry(rect);
  return box;
}

void Label(QWidget* parent, const char* text, const QRect& rect) { (new QLabel(QString::fromLatin1(text), parent))->setGeometry(rect); }

void ShowList(QComboBox& box, const std::vector<std::string>& names) {
  QStringList items;
  for (const std::string& name : names) items << QString::fromStdString(name);
  QStringList shown;
  for (int i = 0; i < box.count(); ++i) shown << box.itemText(i);
  if (shown == items) return;
  // clear empties the edit field too, and filling an empty box selects its first row, so the text
  // is saved here, the selection dropped and the text put back last.
  const QString text = box.currentText();
  box.clear();
  box.addItems(items);
  box.setCurrentIndex(-1);
  box.setEditText(text);
}

void ShowText(QComboBox& box, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  // Setting the text moves the cursor to its end, so a field that already shows it is not touched;
  // otherwise typing in the middle of a word would throw the cursor to the end after each letter.
  if (box.currentText() != shown) box.setEditText(shown);
}

}  // namespace

CCompanyAreaDlg::CCompanyAreaDlg(velm::CompanyAreaForm form, velm::Profile& profile, QWidget* parent)
    : QDialog(velm::DialogParent(parent)),
      form_(std::move(form)),
      profile_(profile),
      autoLabel_(new QCheckBox(QStringLiteral("Automatically add \"Co.\", \"Dept.\", and \"Team\" labels."), this)),
      company_(NamesBox(this, "combo1143", DialogUnits(7, 17, 180, 13))),
      department_(NamesBox(this, "combo1142", DialogUnits(7, 47, 180, 13))),
      team_(new QLineEdit(this)) {
  setWindowTitle(form_.caption().empty() ? QStringLiteral("Area of Management")
                                         : QString::fromStdString(form_.caption()));
  setFixedSize(DialogUnits(0, 0, 250, 116).size());
  Label(this, "Company", DialogUnits(7, 7, 180, 9));
  Label(this, "Department", DialogUnits(7, 37, 180, 9));
  Label(this, "Team", DialogUnits(7, 67, 180, 9));
  team_->setObjectName(QStringLiteral("edit1148"));
  team_->setGeometry(DialogUnits(7, 77, 180, 13));
  autoLabel_->setObjectName(QStringLiteral("check1185"));
  autoLabel_->setGeometry(DialogUnits(7, 98, 236, 10));
  // The box starts checked when the profile has no value, as 1 is the default.
  autoLabel_->setChecked(profile_.GetInt(velm::kSettingsSection, kAutoLabel, 1) != 0);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  ok->setGeometry(DialogUnits(193, 7, 50, 14));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  cancel->setGeometry(DialogUnits(193, 24, 50, 14));
  // The fields come first because FocusName goes by which of them are enabled.
  ShowFields();
  FocusName();

  connect(ok, &QPushButton::clicked, this, &CCompanyAreaDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CCompanyAreaDlg::reject);
  // textEdited fires for the user's typing but not for setText or setEditText, so ShowFields can
  // write to the fields without coming back here.
  connect(company_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.TypeCompany(text.toStdString());
    ShowFields();
  });
  connect(company_, &QComboBox::activated, this, [this](int index) {
    // The index fits the form because ShowFields last filled the box from the form's own list, in
    // the same order.
    form_.ChooseCompany(index);
    ShowFields();
  });
  connect(department_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.TypeDepartment(text.toStdString());
    ShowFields();
  });
  connect(department_, &QComboBox::activated, this, [this](int index) {
    form_.ChooseDepartment(index);
    ShowFields();
  });
  connect(team_, &QLineEdit::textEdited, this, [this](const QString& text) { form_.TypeTeam(text.toStdString()); });
}

void CCompanyAreaDlg::ShowFields() {
  const velm::CompanyAreaForm::Fields& fields = form_.fields();
  ShowList(*company_, fields.companies);
  // The text follows the list, since ShowList keeps whatever text the box showed before.
  ShowText(*company_, fields.company);
  ShowList(*department_, fields.departments);
  ShowText(*department_, fields.department);
  department_->setEnabled(fields.departmentEnabled);
  if (team_->text() != QString::fromStdString(fields.team)) team_->setText(QString::fromStdString(fields.team));
  team_->setEnabled(fields.teamEnabled);
}

// The deepest field open holds the area's name (a new area's default name
// in the company field): it takes the focus with its text selected, so what
// is typed at once replaces it.
void CCompanyAreaDlg::FocusName() {
  QLineEdit* name = company_->lineEdit();
  if (team_->isEnabled()) {
    name = team_;
  } else if (department_->isEnabled()) {
    name = department_->lineEdit();
  }
  name->setFocus(Qt::OtherFocusReason);
  name->selectAll();
}

void CCompanyAreaDlg::accept() {
  const bool autoLabel = autoLabel_->isChecked();
  // The check box is saved before the form is asked, so its state is kept even if the form refuses
  // the input; Cancel does not save it.
  profile_.WriteInt(velm::kSettingsSection, kAutoLabel, autoLabel ? 1 : 0);
  auto accepted = form_.Accept(autoLabel);
  if (const auto* refusal = std::get_if<std::string>(&accepted)) {
    velm::ScreenUi().Message(*refusal);
    return;
  }
  result_ = std::get<NewAreaDetails>(accepted);
  QDialog::accept();
}
