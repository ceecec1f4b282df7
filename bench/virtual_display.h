#pragma once

#include <sys/types.h>

#include <string>

// An X server of the bench's own (Xvfb) on a display number it picks
// itself: windows are mapped, exposed and drawn as on a desktop, and no
// other program's windows share it.
class VirtualDisplay {
 public:
  // Throws when the server cannot be started.
  VirtualDisplay();
  // Ends the server.
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // As DISPLAY names it: ":N".
  const std::string& name() const { return name_; }

 private:
  pid_t server_ = -1;
  std::string name_;
};
