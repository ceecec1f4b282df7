/*
 * Joins a plain text box to the plan and to the program's commands. A menu choice goes through
 * OnCommand, which parts Send commands from ordinary editing. Text is turned into model form on
 * the way out and editor form on the way in.
 */
#include "shell/quick_capture_edit.h"

#include <QApplication>
#include <QContextMenuEvent>

#include "core/command_ids.h"
#include "framework/screen_services.h"
#include "framework/text_edit_commands.h"
#include "framework/velm_rich_edit_ctrl.h"
#include "shell/edit_commands.h"

namespace {

const QColor kPadColour(255, 223, 170);

bool IsSendCommand(int commandId) {
  // The project range has no upper bound here: an id at or above its first counts as a Send
  // command.
  return commandId == command::kSendToDailyCapture || commandId == command::kSendToWeeklyCapture ||
         commandId >= command::kFirstSendToProjectCapture;
}

}  // namespace

CQuickCaptureEdit::CQuickCaptureEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("edit%1").arg(command::kQuickCapturePad));
  setFont(QApplication::font());
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, kPadColour);
  // The base colour is fixed, so the text colour is too; a light theme text would fade on it.
  colours.setColor(QPalette::Text, Qt::black);
  setPalette(colours);
}

std::string CQuickCaptureEdit::PadText() const { return ToModelText(toPlainText()).toStdString(); }

void CQuickCaptureEdit::SetPadText(const std::string& text) {
  setPlainText(ToEditorText(QString::fromStdString(text)));
}

velm::PopupMenu CQuickCaptureEdit::BuildMenu() const {
  // Without a document the menu is still built, with an empty project list.
  if (const CVELMDoc* doc = CVELMDoc::GetDoc()) return velm::QuickCaptureMenu(EditStateOf(*this), doc->plan().projects);
  return velm::QuickCaptureMenu(EditStateOf(*this), CProjectList());
}

void CQuickCaptureEdit::contextMenuEvent(QContextMenuEvent* event) {
  const int chosen = velm::ScreenMenus().TrackPopup(BuildMenu(), {event->globalPos().x(), event->globalPos().y()});
  // 0 means nothing was chosen.
  if (chosen != 0) OnCommand(chosen);
}

bool CQuickCaptureEdit::OnUpdateCommand(int commandId, CommandState& state) {
  if (!IsEditCommand(commandId)) return false;
  state.enabled = velm::TextEditEnabled(EditStateOf(*this), commandId);
  return true;
}

void CQuickCaptureEdit::OnCommand(int commandId) {
  if (IsSendCommand(commandId)) {
    Send(commandId);
  } else {
    RunTextEditCommand(*this, commandId);
  }
}

void CQuickCaptureEdit::Send(int commandId) {
  CVELMDoc* doc = CVELMDoc::GetDoc();
  const QString text = SelectedText(*this);
  if (!doc || text.isEmpty()) return;
  if (!velm::SendToCapture(doc->plan(), commandId, ToModelText(text).toStdString(), velm::GetToday())) return;
  doc->SetModifiedFlag();
  // Removed only after SendToCapture succeeds, so a refused send leaves the selection in the pad.
  textCursor().removeSelectedText();
}
