#include "shell/quick_capture_edit.h"

#include <QApplication>
#include <QContextMenuEvent>

#include "core/edit_command_ids.h"
#include "framework/screen_services.h"
#include "framework/velm_rich_edit_ctrl.h"
#include "shell/edit_commands.h"

namespace {

const QColor kPadColour(255, 223, 170);

bool IsSendCommand(int commandId) {
  return commandId == velm::kSendToDailyCapture || commandId == velm::kSendToWeeklyCapture ||
         commandId >= velm::kFirstSendToProjectCapture;
}

}  // namespace

CQuickCaptureEdit::CQuickCaptureEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("edit%1").arg(kControlId));
  setFont(QApplication::font());
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, kPadColour);
  colours.setColor(QPalette::Text, Qt::black);
  setPalette(colours);
}

std::string CQuickCaptureEdit::PadText() const { return ToModelText(toPlainText()).toStdString(); }

void CQuickCaptureEdit::SetPadText(const std::string& text) {
  setPlainText(ToEditorText(QString::fromStdString(text)));
}

velm::QuickCapturePadState CQuickCaptureEdit::State() const {
  return {document()->isUndoAvailable(), textCursor().hasSelection(), velm::ScreenClipboard().HoldsText(),
          document()->isEmpty()};
}

// From the plain text rather than the cursor's own selection text, which
// marks line breaks with paragraph separators.
QString CQuickCaptureEdit::SelectedText() const {
  const QTextCursor cursor = textCursor();
  return toPlainText().mid(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
}

velm::PopupMenu CQuickCaptureEdit::BuildMenu() const {
  if (const CVELMDoc* doc = CVELMDoc::GetDoc()) return velm::QuickCaptureMenu(State(), doc->plan().projects);
  return velm::QuickCaptureMenu(State(), CProjectList());
}

void CQuickCaptureEdit::contextMenuEvent(QContextMenuEvent* event) {
  const int chosen = velm::ScreenMenus().TrackPopup(BuildMenu(), {event->globalPos().x(), event->globalPos().y()});
  if (chosen != 0) OnCommand(chosen);
}

bool CQuickCaptureEdit::OnUpdateCommand(int commandId, CommandState& state) {
  if (!IsEditCommand(commandId)) return false;
  state.enabled = velm::PadEditEnabled(State(), commandId);
  return true;
}

void CQuickCaptureEdit::OnCommand(int commandId) {
  switch (commandId) {
    case edit_command::kUndo:
      undo();
      break;
    case edit_command::kCut:
      velm::ScreenClipboard().SetText(SelectedText().toStdString());
      textCursor().removeSelectedText();
      break;
    case edit_command::kCopy:
      velm::ScreenClipboard().SetText(SelectedText().toStdString());
      break;
    case edit_command::kPaste:
      insertPlainText(ToEditorText(QString::fromStdString(velm::ScreenClipboard().Text())));
      break;
    case edit_command::kDelete:
      textCursor().removeSelectedText();
      break;
    case edit_command::kSelectAll:
      selectAll();
      break;
    default:
      if (IsSendCommand(commandId)) Send(commandId);
      break;
  }
}

void CQuickCaptureEdit::Send(int commandId) {
  CVELMDoc* doc = CVELMDoc::GetDoc();
  const QString text = SelectedText();
  if (!doc || text.isEmpty()) return;
  if (!velm::SendToCapture(doc->plan(), commandId, ToModelText(text).toStdString(), velm::GetToday())) return;
  doc->SetModifiedFlag();
  textCursor().removeSelectedText();
}
