#include "journal/screens/journal_editors.h"

#include "core/command_ids.h"
#include "framework/text_edit_commands.h"

CJournalRichEdit::CJournalRichEdit(QWidget* parent) : CStatementEdit(parent) {}

velm::PopupMenu CJournalRichEdit::BuildMenu(bool) const {
  const velm::TextEditState state = EditStateOf(*this);
  velm::PopupMenu menu{velm::TextEditMenuItems(state)};
  menu.items.push_back(velm::MenuItem::Separator());
  menu.items.push_back(velm::MenuItem::Command("Add to &Keywords", command::kAddToKeywords, false, state.hasSelection));
  return menu;
}

void CJournalRichEdit::RunMenuCommand(int commandId) {
  if (commandId == command::kAddToKeywords) {
    emit addToKeywords(ToModelText(SelectedText(*this)));
    return;
  }
  CStatementEdit::RunMenuCommand(commandId);
}

CKeywordsEdit::CKeywordsEdit(QWidget* parent) : QLineEdit(parent) {}

void CKeywordsEdit::focusOutEvent(QFocusEvent* event) {
  emit focusLost();
  QLineEdit::focusOutEvent(event);
}
