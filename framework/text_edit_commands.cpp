/*
 * Carries out Edit menu commands on a plain text view, with text passing through the program's
 * clipboard instead of Qt's own. EditStateOf gathers what the menu needs to grey its items, and
 * RunTextEditCommand acts on the view's current cursor; an unknown command does nothing.
 */
#include "framework/text_edit_commands.h"

#include <QPlainTextEdit>

#include "core/command_ids.h"
#include "framework/screen_services.h"
#include "framework/velm_rich_edit_ctrl.h"

velm::TextEditState EditStateOf(const QPlainTextEdit& view) {
  return {view.document()->isUndoAvailable(), view.textCursor().hasSelection(),
          velm::ScreenClipboard().HoldsText(), view.document()->isEmpty()};
}

// From the plain text rather than the cursor's own selection text, which
// marks line breaks with paragraph separators.
QString SelectedText(const QPlainTextEdit& view) {
  // Cursor positions count a line break as one character, as toPlainText does, so they index the
  // plain text directly.
  const QTextCursor cursor = view.textCursor();
  return view.toPlainText().mid(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
}

namespace {

void Paste(QPlainTextEdit& view) {
  const QString text = ToEditorText(QString::fromStdString(velm::ScreenClipboard().Text()));
  // An editor with a text limit takes only what still fits; another view takes the whole text.
  if (auto* limited = qobject_cast<CVELMRichEditCtrl*>(&view)) {
    limited->InsertWithinLimit(text);
  } else {
    view.insertPlainText(text);
  }
}

}  // namespace

void RunTextEditCommand(QPlainTextEdit& view, int commandId) {
  switch (commandId) {
    case command::kUndo:
      view.undo();
      break;
    case command::kCut:
      // The copy comes before the removal, which would leave no selection to read.
      velm::ScreenClipboard().SetText(SelectedText(view).toStdString());
      view.textCursor().removeSelectedText();
      break;
    case command::kCopy:
      velm::ScreenClipboard().SetText(SelectedText(view).toStdString());
      break;
    case command::kPaste:
      Paste(view);
      break;
    case command::kDelete:
      view.textCursor().removeSelectedText();
      break;
    case command::kSelectAll:
      view.selectAll();
      view.ensureCursorVisible();
      break;
    default:
      break;
  }
}
