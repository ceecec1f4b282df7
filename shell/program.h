#pragma once

class QApplication;

// The program from its application object on: the start, the main window
// and the message loop until the window closes. Returns the exit code.
int RunVelmWendrel(QApplication& application);
