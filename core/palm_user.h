#pragma once

#include <string>

// The Palm Desktop user the screens exchange with: all three files, or none.
struct PalmUser {
  bool available = false;
  std::string addressBook;
  std::string dateBook;
  std::string memoPad;
};
