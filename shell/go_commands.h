#pragma once

#include <optional>
#include <string>

// A Go menu command's screen address. Weekly screens take the document's
// weekly date, all others its daily date.
struct GoTarget {
  int commandId;
  int group;
  int screen;
  bool weekly;
};

std::optional<GoTarget> FindGoTarget(int commandId);

// The screen's name as the Go menu leads to it, its items' texts without
// mnemonics: "Daily Schedule", "Weekly Roles Capture w/Actions". A screen
// the menu does not list takes the first of its group ("Decision Maker");
// the home screen has none.
std::string ScreenTitle(int group, int screen);
