#pragma once

#include <string>
#include <vector>

namespace velm {

// A pop-up menu as the model builds it; the screens show it and hand back
// the chosen command id (0 when the user chose nothing).
struct MenuItem {
  std::string text;
  int command = 0;
  bool checked = false;
  bool enabled = true;
  bool separator = false;
  // Starts a new column with a separator bar.
  bool newColumn = false;
  std::vector<MenuItem> submenu;

  static MenuItem Separator() {
    MenuItem item;
    item.separator = true;
    return item;
  }
};

struct PopupMenu {
  std::vector<MenuItem> items;
};

struct MenuPoint {
  int x = 0;
  int y = 0;
};

}  // namespace velm
