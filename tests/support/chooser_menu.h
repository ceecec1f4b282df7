#pragma once

#include <QApplication>
#include <string>
#include <vector>

#include "framework/drop_down_button.h"
#include "tests/support/scripted_menus.h"

namespace velm::test {

// A record chooser's drop-down menu as lines: "name [x]" for the checked
// entry, "name (grey)" for a greyed one, "-" for a separator.
inline std::vector<std::string> ChooserMenuLines(CDropDownButton& chooser) {
  std::vector<std::string> lines;
  for (const MenuItem& item : chooser.BuildMenu().items) {
    std::string line = item.separator ? "-" : item.text;
    if (item.checked) line += " [x]";
    if (!item.enabled) line += " (grey)";
    lines.push_back(line);
  }
  return lines;
}

// Drops the chooser's menu and picks the entry, as a user does.
inline void ChooseFromChooser(CDropDownButton& chooser, ScriptedMenus& menus, const std::string& entry) {
  menus.Choose(entry);
  chooser.DropMenu();
  QApplication::processEvents();
}

}  // namespace velm::test
