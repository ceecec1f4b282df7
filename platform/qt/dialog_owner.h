#pragma once

class QWidget;

namespace velm {

// The program's main window, and the same window as it goes.
void SetMainWindow(QWidget* window);
void ForgetMainWindow(QWidget* window);

// The window a dialog or message box opened now stands over and blocks: the
// modal dialog open now, else the main window. A dialog without an owner is
// a window of its own, which the window manager may put behind the main
// window while it blocks it.
QWidget* DialogOwner();

// The parent a dialog's constructor was given, else the owner above.
QWidget* DialogParent(QWidget* given);

}  // namespace velm
