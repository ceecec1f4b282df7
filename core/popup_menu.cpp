/*
 * Depth-first lookup in nested menus: both finders hand a test to one recursive template, and the
 * pointer returned leads into the caller's vectors.
 */
#include "core/popup_menu.h"

namespace velm {
namespace {

template <class Matches>
const MenuItem* FindIn(const std::vector<MenuItem>& items, const Matches& matches) {
  for (const MenuItem& item : items) {
    if (item.separator) continue;
    // A heading is searched through but not matched itself; a popup with an empty submenu is
    // tested like a plain entry.
    if (!item.submenu.empty()) {
      if (const MenuItem* found = FindIn(item.submenu, matches)) return found;
    } else if (matches(item)) {
      return &item;
    }
  }
  return nullptr;
}

}  // namespace

const MenuItem* FindMenuItem(const std::vector<MenuItem>& items, std::string_view text) {
  return FindIn(items, [text](const MenuItem& item) { return item.text == text; });
}

const MenuItem* FindMenuCommand(const std::vector<MenuItem>& items, int command) {
  return FindIn(items, [command](const MenuItem& item) { return item.command == command; });
}

}  // namespace velm
