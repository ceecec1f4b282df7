/*
 * Lays out a fixed-size dialog and keeps it open until the name holds more than white space. The
 * constructor fills the edit; accept() checks it and stores the trimmed name in result, which is
 * meaningful only after exec() returns Accepted.
 */
#include "framework/record_name_dlg.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "framework/dialog_units.h"
#include "framework/screen_services.h"
#include "platform/qt/dialog_owner.h"
#include "resources/string_table.h"

namespace {

// The rectangle is in dialog units, not pixels, and the parent owns the button.
QPushButton* Button(const QString& text, const QRect& units, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(DialogUnits(units.x(), units.y(), units.width(), units.height()));
  return button;
}

}  // namespace

CRecordNameDlg::CRecordNameDlg(const Texts& texts, bool modify, const QString& name, int number, QWidget* parent)
    : QDialog(velm::DialogParent(parent)), edit_(new QLineEdit(this)), nameMissingMessage_(texts.nameMissingMessage) {
  setWindowTitle(QString::fromLatin1(modify ? texts.modifyTitle : texts.newTitle));
  setFixedSize(DialogUnits(0, 0, 241, 46).size());
  auto* frame = new QGroupBox(QStringLiteral("Name"), this);
  frame->setGeometry(DialogUnits(7, 7, 168, 32));
  edit_->setGeometry(DialogUnits(14, 18, 154, 14));
  // The frame is a sibling made after the edit, so it would otherwise lie on top of it.
  edit_->raise();
  QPushButton* ok = Button(QStringLiteral("OK"), {184, 7, 50, 14}, this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &CRecordNameDlg::accept);
  connect(Button(QStringLiteral("Cancel"), {184, 24, 50, 14}, this), &QPushButton::clicked, this,
          &CRecordNameDlg::reject);
  // A default name "Item %1" with number 3 gives "Item 3"; number plays no part when modifying.
  edit_->setText(modify ? name : QString::fromLatin1(texts.defaultName).arg(number));
  edit_->selectAll();
  edit_->setFocus();
}

void CRecordNameDlg::accept() {
  const QString trimmed = edit_->text().trimmed();
  if (trimmed.isEmpty()) {
    velm::ScreenUi().Message(std::string(velm::strings::Load(nameMissingMessage_)), {}, velm::MessageButtons::Ok);
    // Leaving before QDialog::accept() keeps the dialog running and result untouched.
    return;
  }
  result = trimmed;
  QDialog::accept();
}
