#pragma once

#include <QPoint>
#include <QString>
#include <Qt>
#include <functional>

class QWidget;

namespace velm::monkey {

// Runs one input of the user and keeps how long the program took to answer
// it, less the inputs made meanwhile (in a dialog it opened): what the user
// waits for. Every input below goes through it.
void AsInput(const std::function<void()>& input);
// The longest answer to one input since the last call, in milliseconds.
qint64 TakeSlowestAnswer();

// Mouse and keyboard input as a user gives it, sent to one widget.
void Click(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void DoubleClick(QWidget& widget, QPoint at);
// A right press and release, then the context menu the desktop asks for.
void RightClick(QWidget& widget, QPoint at);
// Notches of the mouse wheel, away from the user when positive.
void Wheel(QWidget& widget, QPoint at, int notches);

// Keys go where the keyboard's focus is at each key, as on a desktop: the
// focused widget, else the active window; false when there is neither.
bool PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key to a widget that holds the keyboard by itself (an open pop-up).
void PressKeyOn(QWidget& widget, int key);
// One key press per character, as typed: a line break is Enter, a tab is
// Tab; a character beyond the 16-bit range comes whole, as an input method
// gives it.
void TypeText(const QString& text);
// Text put on the clipboard and pasted with Ctrl+V, as long texts arrive.
void PasteText(const QString& text);

}  // namespace velm::monkey
