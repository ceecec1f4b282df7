#pragma once

#include <string>
#include <vector>

// The main menu as the resources hold it: texts with "&" mnemonics and the
// shortcut after a tab, command ids, and the items checked from the start.
struct MenuEntry {
  enum class Kind { Command, Separator, Popup };
  Kind kind = Kind::Command;
  std::string text;
  int id = 0;
  bool checked = false;
  std::vector<MenuEntry> children;
};

const std::vector<MenuEntry>& MainMenu();

// The keys that send a command, whether or not a menu item shows them.
struct Accelerator {
  int id;
  std::vector<std::string> keys;  // in QKeySequence's portable form
};

const std::vector<Accelerator>& MainAccelerators();
