/*
 * Decides whether an edit command can act on the focused widget and carries it out. The public
 * functions find the widget's kind by cast and pass it to a pair of helpers, one pair for line
 * editors and one template pair for both text views. RunEditCommand asks EditCommandEnabled first,
 * so the Run helpers rely on the conditions tested there.
 */
#include "shell/edit_commands.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "core/command_ids.h"
#include "framework/screen_services.h"

namespace {

using namespace command;

bool LineEditEnabled(const QLineEdit& edit, int commandId) {
  switch (commandId) {
    case kUndo:
      return edit.isUndoAvailable();
    case kCut:
    case kCopy:
    case kDelete:
      return edit.hasSelectedText();
    case kPaste:
      return velm::ScreenClipboard().HoldsText();
    case kSelectAll:
      // The grid's cell editor selects nothing through the menu.
      return !edit.inherits("CVELMDataEdit") && !edit.text().isEmpty();
    default:
      return false;
  }
}

void RunOnLineEdit(QLineEdit& edit, int commandId) {
  switch (commandId) {
    case kUndo:
      edit.undo();
      break;
    case kCut:
      edit.cut();
      break;
    case kCopy:
      edit.copy();
      break;
    case kPaste:
      edit.paste();
      break;
    case kDelete:
      // Without a selection del() would remove the character after the cursor; LineEditEnabled
      // allows Delete only with selected text.
      edit.del();
      break;
    case kSelectAll:
      edit.selectAll();
      break;
  }
}

// QTextEdit and QPlainTextEdit share these operations without a common base.
template <typename TextView>
bool TextViewEnabled(const TextView& view, int commandId) {
  switch (commandId) {
    case kUndo:
      return view.document()->isUndoAvailable();
    case kCut:
    case kCopy:
    case kDelete:
      return view.textCursor().hasSelection();
    case kPaste:
      return view.canPaste();
    case kSelectAll:
      return !view.document()->isEmpty();
    default:
      return false;
  }
}

template <typename TextView>
void RunOnTextView(TextView& view, int commandId) {
  switch (commandId) {
    case kUndo:
      view.undo();
      break;
    case kCut:
      view.cut();
      break;
    case kCopy:
      view.copy();
      break;
    case kPaste:
      // An empty view gets one space before the paste. setPlainText also starts the undo history
      // anew.
      if (view.document()->isEmpty()) view.setPlainText(" ");
      view.paste();
      break;
    case kDelete:
      // textCursor() returns a copy, but removing through it still changes the view's document.
      view.textCursor().removeSelectedText();
      break;
    case kSelectAll:
      view.selectAll();
      break;
  }
}

}  // namespace

bool IsEditCommand(int commandId) {
  switch (commandId) {
    case kUndo:
    case kCut:
    case kCopy:
    case kPaste:
    case kDelete:
    case kSelectAll:
      return true;
    default:
      return false;
  }
}

bool EditCommandEnabled(const QWidget* focus, int commandId) {
  // qobject_cast gives null for a null focus, so with no focused widget every test fails and the
  // command is disabled.
  if (const auto* edit = qobject_cast<const QLineEdit*>(focus)) return LineEditEnabled(*edit, commandId);
  if (const auto* view = qobject_cast<const QTextEdit*>(focus)) return TextViewEnabled(*view, commandId);
  if (const auto* view = qobject_cast<const QPlainTextEdit*>(focus)) return TextViewEnabled(*view, commandId);
  return false;
}

void RunEditCommand(QWidget* focus, int commandId) {
  // Tested again here, as the selection or clipboard may have changed since the menu state was
  // worked out.
  if (!EditCommandEnabled(focus, commandId)) return;
  // The three classes do not derive from one another, so at most one of these casts succeeds.
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) RunOnLineEdit(*edit, commandId);
  if (auto* view = qobject_cast<QTextEdit*>(focus)) RunOnTextView(*view, commandId);
  if (auto* view = qobject_cast<QPlainTextEdit*>(focus)) RunOnTextView(*view, commandId);
}
