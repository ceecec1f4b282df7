/*
 * Asks for leverage initials in a small modal dialog and hands them back as an optional string.
 * Callers go through LeverageSearchDialogs(), which returns the interface, so they don't depend on
 * the Qt dialog itself.
 */
#include "categories/screens/leverage_search_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "framework/dialog_units.h"
#include "framework/screen_services.h"
#include "platform/qt/dialog_owner.h"

CLeverageSearchDlg::CLeverageSearchDlg(QWidget* parent)
    : QDialog(velm::DialogParent(parent)), edit_(new QLineEdit(this)) {
  setWindowTitle(QStringLiteral("Leverage Search"));
  setFixedSize(DialogUnits(0, 0, 186, 42).size());
  auto* label = new QLabel(QStringLiteral("Enter LEVERAGE Initials:"), this);
  label->setGeometry(DialogUnits(7, 4, 95, 8));
  edit_->setObjectName(QStringLiteral("edit1171"));
  edit_->setGeometry(DialogUnits(31, 17, 40, 14));
  // The edit takes no seventh character, so the result needs no length check for typed text.
  edit_->setMaxLength(kMaxInitials);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("okButton"));
  // Enter in the edit presses OK.
  ok->setDefault(true);
  ok->setGeometry(DialogUnits(129, 4, 50, 14));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  cancel->setGeometry(DialogUnits(129, 21, 50, 14));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  edit_->setFocus();
}

QString CLeverageSearchDlg::initials() const { return edit_->text(); }

std::optional<std::string> QtLeverageSearchDialog::AskInitials() {
  CLeverageSearchDlg dialog;
  // Cancel, Escape and closing the window give nullopt, while OK with nothing typed gives an empty
  // string; callers can tell the two apart.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.initials().toStdString();
}

velm::LeverageSearchDialog& LeverageSearchDialogs() {
  return velm::ScreenService<velm::LeverageSearchDialog, QtLeverageSearchDialog>();
}
