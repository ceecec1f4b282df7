/*
 * Reports through the handOver signal when the text should be taken, carrying no text itself, and
 * runs the editor's pop-up menu. The menu is built for the current edit state, tracked, and the
 * chosen id passed to RunMenuCommand, which derived editors can override along with BuildMenu.
 */
#include "framework/statement_edit.h"

#include <QContextMenuEvent>

#include "framework/screen_services.h"
#include "framework/text_edit_commands.h"

CStatementEdit::CStatementEdit(QWidget* parent) : CVELMRichEditCtrl(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab types a tab into the text instead of leaving the editor.
  setTabChangesFocus(false);
}

void CStatementEdit::SetHandsOverEveryChange(bool everyChange) {
  // Dropping the old connection first keeps a second call with true from signalling twice for each
  // change.
  disconnect(everyChange_);
  if (everyChange) everyChange_ = connect(this, &QPlainTextEdit::textChanged, this, &CStatementEdit::handOver);
}

velm::PopupMenu CStatementEdit::BuildMenu(bool fromKeyboard) const {
  velm::PopupMenu menu{velm::TextEditMenuItems(EditStateOf(*this))};
  if (fromKeyboard) menu.items.push_back(velm::MenuItem::Separator());
  return menu;
}

void CStatementEdit::focusOutEvent(QFocusEvent* event) {
  KeepFocusWhereItGoes(event->reason(), [this] { HandOver(); });
  CVELMRichEditCtrl::focusOutEvent(event);
}

void CStatementEdit::contextMenuEvent(QContextMenuEvent* event) {
  // Any reason but the mouse counts as the keyboard.
  const velm::PopupMenu menu = BuildMenu(event->reason() != QContextMenuEvent::Mouse);
  const int chosen = velm::ScreenMenus().TrackPopup(menu, {event->globalPos().x(), event->globalPos().y()});
  // Zero means that nothing was chosen.
  if (chosen != 0) RunMenuCommand(chosen);
}

void CStatementEdit::RunMenuCommand(int commandId) { RunTextEditCommand(*this, commandId); }
