#pragma once

#include "shell/command_line.h"

// What the start asks of the desktop around it. The program shows real
// windows; tests answer from a script.
class StartupServices {
 public:
  enum class StartupChoice { Quit, Create, Open };

  virtual ~StartupServices() = default;
  // True when another copy of the program runs and was asked to show itself.
  virtual bool HandOverToRunningInstance() = 0;
  virtual StartupChoice RunStartupDialog() = 0;
  virtual void ShowSplash(bool enabled) = 0;
  virtual void RegisterFileType() = 0;
  // Removes the file type and the settings; false when something remains.
  virtual bool UnregisterFileType() = 0;
};
