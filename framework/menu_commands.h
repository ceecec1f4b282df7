#pragma once

#include <QString>

class QAction;
class QMenu;

// Pop-up menu items carry their numeric command id, as the Windows menus do.
QAction* AddMenuCommand(QMenu& menu, const QString& text, int commandId, bool checked = false,
                        bool enabled = true);
int MenuCommandId(const QAction* action);
