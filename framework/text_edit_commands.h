#pragma once

#include <QString>

#include "core/edit_menu.h"

class QPlainTextEdit;

// The Edit commands on a text view, through the program's clipboard: what
// greys them now, and carrying one out.
velm::TextEditState EditStateOf(const QPlainTextEdit& view);
void RunTextEditCommand(QPlainTextEdit& view, int commandId);
// The selected text as the view holds it, line breaks as typed.
QString SelectedText(const QPlainTextEdit& view);
