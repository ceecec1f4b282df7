#pragma once

#include <vector>

#include "framework/screen_entry.h"

// Every screen of the program, group by group in the order each group's
// module window makes them and prints its whole section. The numbers are
// written once, in core/screen_ids.h and core/command_ids.h; the Go menu,
// the print kinds, the module windows, the home screen and the tests read
// them here.
const std::vector<ScreenEntry>& ScreenTable();
std::vector<ScreenEntry> ScreensOf(int group);
// nullptr when the table has no such screen or no screen is that Go command's.
const ScreenEntry* FindScreen(int group, int screen);
const ScreenEntry* FindGoScreen(int goCommand);
