#pragma once

#include "platform/dates.h"
#include "platform/ui.h"

namespace velm {

// Moves the program to a screen address; the main view answers it.
class Navigator {
 public:
  virtual ~Navigator() = default;
  virtual void GoTo(int group, int screen, Time date) = 0;
};

// The message boxes and the navigation that screens reach without knowing the
// main window. The program sets them at start; tests set scripted ones.
void SetScreenUi(Ui* ui);
Ui& ScreenUi();
void SetNavigator(Navigator* navigator);
// Null until the main view exists; navigation then does nothing.
Navigator* GetNavigator();

}  // namespace velm
