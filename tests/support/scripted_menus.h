#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "core/planner_dialogs.h"

namespace velm::test {

// Answers pop-up menus as a user would, by an entry's text or command id, and
// keeps every menu shown with the point it was shown at. A menu with nothing
// scripted is dismissed (0).
class ScriptedMenus : public PopupMenuTracker {
 public:
  using Choice = std::variant<int, std::string>;

  void Choose(Choice choice) { choices_.push_back(std::move(choice)); }

  int TrackPopup(const PopupMenu& menu, MenuPoint at) override {
    shown.push_back(menu);
    points.push_back(at);
    if (choices_.empty()) return 0;
    const Choice choice = choices_.front();
    choices_.pop_front();
    if (const int* command = std::get_if<int>(&choice)) return *command;
    const MenuItem* item = FindMenuItem(menu.items, std::get<std::string>(choice));
    return item && item->enabled ? item->command : 0;
  }

  const PopupMenu& last() const { return shown.back(); }

  std::vector<PopupMenu> shown;
  std::vector<MenuPoint> points;

 private:
  std::deque<Choice> choices_;
};

// A menu's entries as lines: "text", "text*" when checked, "text~" when
// greyed, "-" for a separator, "|" before an entry that starts a column,
// "[picture n]" for a picture; sub-menus indented by two blanks.
inline std::vector<std::string> MenuLines(const std::vector<MenuItem>& items, const std::string& indent = "") {
  std::vector<std::string> lines;
  for (const MenuItem& item : items) {
    if (item.separator) {
      lines.push_back(indent + "-");
      continue;
    }
    std::string line = indent + (item.newColumn ? "|" : "");
    line += item.picture != 0 ? "[picture " + std::to_string(item.picture) + "]" : item.text;
    if (item.checked) line += "*";
    if (!item.enabled) line += "~";
    lines.push_back(line);
    for (const std::string& sub : MenuLines(item.submenu, indent + "  ")) lines.push_back(sub);
  }
  return lines;
}

}  // namespace velm::test
