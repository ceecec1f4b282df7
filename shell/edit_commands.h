#pragma once

class QWidget;

// Edit > Undo, Cut, Copy, Paste, Delete and Select All, done on the focused
// edit field (a line editor, the grid's cell editor or a text view).
bool IsEditCommand(int commandId);
bool EditCommandEnabled(const QWidget* focus, int commandId);
void RunEditCommand(QWidget* focus, int commandId);
