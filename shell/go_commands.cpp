/*
 * Ties the commands of the Go menu to screen addresses and works out a screen's title from the
 * same menu. A command number is looked up in a fixed table; a title goes the opposite way,
 * walking the menu tree and asking the table where each command leads. Where several commands fit,
 * the menu's order decides and not the table's, and a command without a row here gives no title.
 */
#include "shell/go_commands.h"

#include <algorithm>
#include <array>

#include "shell/menu_tree.h"

namespace {

constexpr std::array kGoTargets{
    GoTarget{3686, 1, 101, false},     GoTarget{3687, 1, 102, false},     GoTarget{3688, 1, 103, false},
    GoTarget{3689, 2, 201, true},      GoTarget{3691, 2, 202, true},      GoTarget{3690, 2, 203, true},
    GoTarget{3692, 2, 204, true},      GoTarget{3693, 2, 205, true},      GoTarget{3694, 2, 206, true},
    GoTarget{3708, 2, 207, true},      GoTarget{3681, 3, 3, false},       GoTarget{4303, 1200, 1201, false},
    GoTarget{4304, 8, 801, false},     GoTarget{3695, 4, 401, false},     GoTarget{3696, 4, 402, false},
    GoTarget{3697, 4, 403, false},     GoTarget{4309, 4, 407, false},     GoTarget{3698, 4, 404, false},
    GoTarget{4360, 4, 408, false},     GoTarget{3699, 4, 405, false},     GoTarget{3700, 4, 406, false},
    GoTarget{3701, 7, 703, false},     GoTarget{3702, 7, 702, false},     GoTarget{3703, 7, 704, false},
    GoTarget{3704, 5, 502, false},     GoTarget{3705, 5, 501, false},     GoTarget{3706, 6, 601, false},
    GoTarget{3707, 6, 602, false},     GoTarget{3710, 9, 901, false},     GoTarget{3711, 9, 902, false},
    GoTarget{3713, 9, 903, false},     GoTarget{3712, 9, 904, false},     GoTarget{3714, 1000, 1001, false},
    GoTarget{3715, 1100, 1101, false},
};

}  // namespace

std::optional<GoTarget> FindGoTarget(int commandId) {
  const auto found = std::find_if(kGoTargets.begin(), kGoTargets.end(),
                                  [commandId](const GoTarget& target) { return target.commandId == commandId; });
  if (found == kGoTargets.end()) return std::nullopt;
  return *found;
}

namespace {

// Every ampersand goes, a doubled one too, and so do blanks at the end of the text.
std::string WithoutMnemonics(const std::string& text) {
  std::string plain;
  for (const char c : text) {
    if (c != '&') plain += c;
  }
  while (!plain.empty() && plain.back() == ' ') plain.pop_back();
  return plain;
}

// The menu texts on the way to a screen; a popup named like the item in it
// ("Roles", "Roles Capture") adds nothing.
std::string Title(const std::vector<std::string>& path) {
  std::string title;
  for (std::size_t k = 0; k < path.size(); ++k) {
    // Only neighbours are compared and the last text stays: Daily and Schedule share no start, so
    // both are kept.
    if (k + 1 < path.size() && path[k + 1].starts_with(path[k])) continue;
    if (!title.empty()) title += ' ';
    title += path[k];
  }
  return title;
}

// One walk gathers both answers: the first command that leads to the very screen, and the first in
// its group as a fallback.
struct TitleSearch {
  int group;
  int screen;
  std::string exact;
  std::string ofGroup;

  void Walk(const std::vector<MenuEntry>& entries, std::vector<std::string>& path) {
    for (const MenuEntry& entry : entries) {
      path.push_back(WithoutMnemonics(entry.text));
      if (entry.kind == MenuEntry::Kind::Popup) Walk(entry.children, path);
      const std::optional<GoTarget> target =
          entry.kind == MenuEntry::Kind::Command ? FindGoTarget(entry.id) : std::nullopt;
      if (target && target->group == group) {
        if (target->screen == screen && exact.empty()) exact = Title(path);
        if (ofGroup.empty()) ofGroup = Title(path);
      }
      // The path must be the same after an entry as before it, or its text would turn up in its
      // siblings' titles.
      path.pop_back();
    }
  }
};

}  // namespace

std::string ScreenTitle(int group, int screen) {
  const auto& menu = MainMenu();
  // The text is compared with its mnemonic, so renaming that menu leaves every screen without a
  // title.
  const auto go = std::find_if(menu.begin(), menu.end(), [](const MenuEntry& entry) { return entry.text == "&Go"; });
  if (go == menu.end()) return {};
  TitleSearch search{group, screen, {}, {}};
  std::vector<std::string> path;
  search.Walk(go->children, path);
  return search.exact.empty() ? search.ofGroup : search.exact;
}
