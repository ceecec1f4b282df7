/*
 * Extends the notes editor's pop-up with journal commands and turns the chosen ones into signals,
 * so the editor changes no entry itself. Other commands go on to the base editor.
 */
#include "journal/screens/journal_editors.h"

#include "core/command_ids.h"
#include "core/palm_category_menu.h"
#include "framework/text_edit_commands.h"
#include "palm/memo_pad.h"

CJournalRichEdit::CJournalRichEdit(const PalmUser& palm, QWidget* parent) : CStatementEdit(parent), palm_(palm) {}

velm::PopupMenu CJournalRichEdit::BuildMenu(bool) const {
  const velm::TextEditState state = EditStateOf(*this);
  velm::PopupMenu menu{velm::TextEditMenuItems(state)};
  menu.items.push_back(velm::MenuItem::Separator());
  menu.items.push_back(velm::MenuItem::Command("Add to &Keywords", command::kAddToKeywords, false, state.hasSelection));
  if (palm_.available) {
    menu.items.push_back(velm::MenuItem::Separator());
    // The category names are read each time the menu is built, so they follow the memo pad as it
    // is then.
    menu.items.push_back(velm::PalmCategoryMenu("Import from Palm III(TM) Organizer Category",
                                                velm::palm::ReadPalmMemoCategoryNames(palm_.memoPad)));
  }
  return menu;
}

void CJournalRichEdit::RunMenuCommand(int commandId) {
  if (commandId == command::kAddToKeywords) {
    emit addToKeywords(ToModelText(SelectedText(*this)));
    return;
  }
  if (velm::IsPalmCategoryCommand(commandId)) {
    emit importPalmCategory(commandId);
    return;
  }
  CStatementEdit::RunMenuCommand(commandId);
}

CKeywordsEdit::CKeywordsEdit(QWidget* parent) : QLineEdit(parent) {}

void CKeywordsEdit::focusOutEvent(QFocusEvent* event) {
  // The signal goes out before the base class handles the event, so a directly connected slot has
  // already run by then.
  emit focusLost();
  QLineEdit::focusOutEvent(event);
}
