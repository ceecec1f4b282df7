/*
 * Edits an outcome's two texts in a modal dialog that works on copies. The public members are set
 * first, InitDialog puts them into the editors, and accept alone reads the editors back, so
 * cancelling leaves the members as they were. The title mode is read only in InitDialog and must
 * therefore be set before DoModal.
 */
#include "framework/outcome_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "framework/dialog_buttons.h"
#include "framework/screen_services.h"
#include "framework/velm_rich_edit_ctrl.h"
#include "platform/qt/dialog_owner.h"

namespace {

// Serves both as the mode value and as the window title, so the test in InitDialog and the
// caller's setting cannot drift apart.
const QString kOption = QStringLiteral("Option");

QPlainTextEdit* TextInGroup(const QString& title, const char* name, int lines, QBoxLayout& column, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* edit = new QPlainTextEdit(group);
  edit->setObjectName(QString::fromLatin1(name));
  // Tab moves on to the next control instead of typing a tab into the text.
  edit->setTabChangesFocus(true);
  edit->setMinimumHeight(edit->fontMetrics().lineSpacing() * lines + 12);
  auto* inside = new QVBoxLayout(group);
  inside->addWidget(edit);
  // The line count is also the stretch factor: with 5 and 2 lines, extra height is shared five to
  // two.
  column.addWidget(group, lines);
  return edit;
}

}  // namespace

COutcomeDlg::COutcomeDlg(QWidget* parent) : QDialog(velm::DialogParent(parent)) {
  setWindowTitle(QStringLiteral("Outcome"));
  auto* texts = new QVBoxLayout;
  fullTextEdit_ = TextInGroup(QStringLiteral("Full Text"), "fullTextEdit", 5, *texts, this);
  nickNameEdit_ = TextInGroup(QStringLiteral("Nick Name"), "nickNameEdit", 2, *texts, this);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(texts, 1);
  layout->addLayout(CloseButtonColumn(*this, QStringLiteral("OK"), QStringLiteral("okButton"), true));
  resize(420, 260);
}

int COutcomeDlg::DoModal() {
  InitDialog();
  return exec();
}

void COutcomeDlg::InitDialog() {
  if (mode == kOption) setWindowTitle(kOption);
  fullTextEdit_->setPlainText(ToEditorText(fullText));
  nickNameEdit_->setPlainText(ToEditorText(nickName));
  fullTextEdit_->setFocus(Qt::OtherFocusReason);
}

void COutcomeDlg::accept() {
  fullText = ToModelText(fullTextEdit_->toPlainText());
  nickName = ToModelText(nickNameEdit_->toPlainText());
  QDialog::accept();
}

std::optional<velm::OutcomeTexts> QtOutcomeDialog::EditOutcome(const velm::OutcomeTexts& preset,
                                                               velm::OutcomeDialogTitle title) {
  COutcomeDlg dialog;
  dialog.fullText = QString::fromStdString(preset.fullText);
  dialog.nickName = QString::fromStdString(preset.nickName);
  if (title == velm::OutcomeDialogTitle::Option) dialog.mode = kOption;
  // No value means cancelled, which keeps it distinct from two texts the user has emptied.
  if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
  return velm::OutcomeTexts{dialog.fullText.toStdString(), dialog.nickName.toStdString()};
}

velm::OutcomeDialog& OutcomeDialogs() { return velm::ScreenService<velm::OutcomeDialog, QtOutcomeDialog>(); }
