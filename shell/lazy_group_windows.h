#pragma once

#include <QFont>
#include <QRect>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "shell/screen_address.h"

class QWidget;

// Screen groups' windows, each made the first time it is needed rather
// than at the start: most runs show a few groups, and every window built
// costs the start its screens, panes and pictures. A window made late is
// first told what the made ones were told (the screen font and the last
// address), so it shows what it would have shown had it been there from the
// start.
class LazyGroupWindows {
 public:
  using Maker = std::function<QWidget*(int group)>;

  // The groups in the order their windows are told an address.
  LazyGroupWindows(std::vector<int> groups, Maker make);

  bool Holds(int group) const;
  // The group's window if it has been made, else nullptr.
  QWidget* Made(int group) const;
  // The group's window, made now if it was not; nullptr for another group.
  QWidget* Get(int group);

  // Told to every made window, in the groups' order, and kept for later ones.
  void SetView(int group, int screen, velm::Time date);
  void SetScreenFont(const QFont& font);
  void SetGeometry(const QRect& rect);
  // Shows the group's window, made if need be, and hides the others.
  void ShowOnly(int group);

 private:
  struct Entry {
    int group;
    QWidget* window = nullptr;
  };

  // The group's entry in entries, const or not; nullptr for another group.
  template <class Entries>
  static auto* Find(Entries& entries, int group) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [group](const Entry& entry) { return entry.group == group; });
    return found == entries.end() ? nullptr : &*found;
  }
  template <class Tell>
  void ForEachMade(Tell tell) {
    for (const Entry& entry : entries_) {
      if (entry.window) tell(*entry.window);
    }
  }

  Maker make_;
  std::vector<Entry> entries_;
  std::optional<QFont> font_;
  std::optional<ScreenAddress> address_;
  QRect geometry_;
};
