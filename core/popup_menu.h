#pragma once

#include <string>
#include <string_view>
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
  // A picture resource shown in place of the text (0: none).
  int picture = 0;
  std::vector<MenuItem> submenu;

  static MenuItem Command(std::string text, int command, bool checked = false, bool enabled = true) {
    MenuItem item;
    item.text = std::move(text);
    item.command = command;
    item.checked = checked;
    item.enabled = enabled;
    return item;
  }
  static MenuItem Separator() {
    MenuItem item;
    item.separator = true;
    return item;
  }
  static MenuItem Popup(std::string text, std::vector<MenuItem> items) {
    MenuItem item;
    item.text = std::move(text);
    item.submenu = std::move(items);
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

// The first entry with the text, searching sub-menus; nullptr when none.
const MenuItem* FindMenuItem(const std::vector<MenuItem>& items, std::string_view text);
// The first entry with the command id, searching sub-menus.
const MenuItem* FindMenuCommand(const std::vector<MenuItem>& items, int command);

}  // namespace velm
