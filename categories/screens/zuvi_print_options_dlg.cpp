/*
 * Offers three radio buttons that stand for two results: the first gives 0 and either of the
 * others gives 1. Only one of those two is enabled, depending on the kind printed, so 1 is never
 * ambiguous to the user. The clicks keep option_ current, and AskPrintOption reads it after OK.
 */
#include "categories/screens/zuvi_print_options_dlg.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "core/screen_ids.h"
#include "framework/dialog_units.h"
#include "framework/screen_services.h"

namespace {

// Qt makes radio buttons with the same parent exclusive, so all three are children of the dialog,
// not of the group box.
QRadioButton* Choice(QWidget* parent, int id, const char* text, int top) {
  auto* button = new QRadioButton(QString::fromLatin1(text), parent);
  button->setObjectName(QStringLiteral("radio%1").arg(id));
  button->setGeometry(DialogUnits(14, top, 280, 10));
  return button;
}

}  // namespace

// Only the personal kind disables the owner and vision choice; any other kind, company included,
// disables the description and roles.
CZuviPrintOptionsDlg::CZuviPrintOptionsDlg(int printKind, QWidget* parent)
    : QDialog(parent),
      keyResults_(Choice(this, 1150, "Categories w/Key Results, Must Outcomes, and Projects", 18)),
      improvementTexts_(Choice(this, 1151, "Categories w/Owner, Ultimate Vision, and Ultimate Purpose", 32)),
      fulfillmentTexts_(Choice(this, 1152, "Categories w/Category Description and Roles", 46)) {
  setWindowTitle(QStringLiteral("ZUVI Print Options"));
  setFixedSize(DialogUnits(0, 0, 364, 68).size());
  auto* group = new QGroupBox(QStringLiteral("Print"), this);
  group->setGeometry(DialogUnits(7, 4, 294, 58));
  // The box is created after the radio buttons and would lie over them, taking their clicks, if it
  // weren't lowered.
  group->lower();
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  ok->setGeometry(DialogUnits(307, 7, 50, 14));
  (printKind == print_kind::kZuviPersonal ? improvementTexts_ : fulfillmentTexts_)->setEnabled(false);
  // setChecked doesn't emit clicked, so Choose isn't called here; option_ already starts at the
  // matching 0.
  keyResults_->setChecked(true);
  keyResults_->setFocus();
  connect(keyResults_, &QRadioButton::clicked, this, [this] { Choose(0); });
  connect(improvementTexts_, &QRadioButton::clicked, this, [this] { Choose(1); });
  connect(fulfillmentTexts_, &QRadioButton::clicked, this, [this] { Choose(1); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QRadioButton* CZuviPrintOptionsDlg::choice(int id) const {
  switch (id) {
    case 1150: return keyResults_;
    case 1151: return improvementTexts_;
    case 1152: return fulfillmentTexts_;
    default: return nullptr;
  }
}

void CZuviPrintOptionsDlg::Choose(int option) { option_ = option; }

std::optional<int> QtZuviPrintOptions::AskPrintOption(int printKind) {
  CZuviPrintOptionsDlg dialog(printKind);
  // Closing the dialog is kept apart from accepting the default, which returns 0.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.option();
}

ZuviPrintOptions& ZuviPrintOptionsDialogs() { return velm::ScreenService<ZuviPrintOptions, QtZuviPrintOptions>(); }
