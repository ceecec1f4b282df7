/*
 * Makes a group's window on first demand and brings it up to date before handing it back. SetView,
 * SetScreenFont and SetGeometry store what they are told before passing it to the windows already
 * made, and Get replays the stored values into a new one.
 */
#include "shell/lazy_group_windows.h"

#include <QWidget>
#include <algorithm>

#include "framework/screen_view.h"

namespace {

// A reference cast: it throws std::bad_cast if the maker returns a widget that is not a
// ScreenView.
ScreenView& AsScreenView(QWidget& window) { return dynamic_cast<ScreenView&>(window); }

}  // namespace

LazyGroupWindows::LazyGroupWindows(std::vector<int> groups, Maker make) : make_(std::move(make)) {
  for (const int group : groups) entries_.push_back({group});
}

bool LazyGroupWindows::Holds(int group) const { return Find(entries_, group) != nullptr; }

QWidget* LazyGroupWindows::Made(int group) const {
  const Entry* entry = Find(entries_, group);
  return entry ? entry->window : nullptr;
}

QWidget* LazyGroupWindows::Get(int group) {
  Entry* const found = Find(entries_, group);
  if (!found) return nullptr;
  if (found->window) return found->window;
  QWidget* window = make_(group);
  // Kept before it is told anything: what it is told may ask for it.
  found->window = window;
  window->hide();
  window->setGeometry(geometry_);
  ScreenView& view = AsScreenView(*window);
  if (font_) view.SetScreenFont(*font_);
  // Skipped until a first address is known; the window then gets it from SetView like the others.
  if (address_) view.SetView(address_->group, address_->screen, address_->date);
  return window;
}

void LazyGroupWindows::SetView(int group, int screen, velm::Time date) {
  address_ = ScreenAddress{group, screen, date};
  ForEachMade([&](QWidget& window) { AsScreenView(window).SetView(group, screen, date); });
}

void LazyGroupWindows::SetScreenFont(const QFont& font) {
  font_ = font;
  ForEachMade([&](QWidget& window) { AsScreenView(window).SetScreenFont(font); });
}

void LazyGroupWindows::SetGeometry(const QRect& rect) {
  geometry_ = rect;
  ForEachMade([&](QWidget& window) { window.setGeometry(rect); });
}

// A group not held here gives nullptr, which equals no made window, so all are hidden.
void LazyGroupWindows::ShowOnly(int group) {
  QWidget* shown = Get(group);
  for (const Entry& entry : entries_) {
    if (entry.window) entry.window->setVisible(entry.window == shown);
  }
}

