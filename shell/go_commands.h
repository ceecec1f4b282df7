#pragma once

#include <optional>

// A Go menu command's screen address. Weekly screens take the document's
// weekly date, all others its daily date.
struct GoTarget {
  int commandId;
  int group;
  int screen;
  bool weekly;
};

std::optional<GoTarget> FindGoTarget(int commandId);
