/*
 * Creates menu actions that carry a numeric command id and reads the id back.
 */
#include "framework/menu_commands.h"

#include <QAction>
#include <QMenu>

QAction* AddMenuCommand(QMenu& menu, const QString& text, int commandId, bool checked, bool enabled) {
  QAction* action = menu.addAction(text);
  action->setData(commandId);
  if (checked) {
    action->setCheckable(true);
    action->setChecked(true);
  }
  action->setEnabled(enabled);
  return action;
}

int MenuCommandId(const QAction* action) {
  // A null action, as QMenu::exec returns when dismissed, gives -1, as does one without data.
  return action && action->data().isValid() ? action->data().toInt() : -1;
}
