#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/popup_menu.h"

// A text that shows its 1-based place in its list. Only the text is stored;
// the number is rebuilt from the list order on load.
struct NumberedEntry {
  std::string text;
  std::int32_t number = 0;

  std::string FormatNumber() const { return std::to_string(number); }
};

// The project's numbered text items.
struct CProjectItem : NumberedEntry {};
// A second numbered text list stored with the project.
struct CNumberedText : NumberedEntry {};

namespace velm {

// An owned list of numbered entries: new ones take count + 1, a removal
// closes the gap, and a chosen number moves an entry and re-sorts the list.
template <class Entry>
class NumberedEntries {
 public:
  int GetCount() const { return static_cast<int>(entries_.size()); }
  Entry* GetAt(int i) { return InRange(i) ? entries_[i].get() : nullptr; }
  const Entry* GetAt(int i) const { return InRange(i) ? entries_[i].get() : nullptr; }

  Entry* Add() {
    auto entry = std::make_unique<Entry>();
    entry->number = GetCount() + 1;
    entries_.push_back(std::move(entry));
    return entries_.back().get();
  }

  void RemoveAt(int i) {
    if (!InRange(i)) return;
    const std::int32_t removed = entries_[i]->number;
    entries_.erase(entries_.begin() + i);
    for (auto& entry : entries_) {
      if (entry->number > removed) --entry->number;
    }
  }

  // Gives entry i the number `to`, shifts the numbers in between by one and
  // re-sorts by number; returns the entry's new index, -1 when i or `to` is
  // outside the list.
  int MoveTo(int i, std::int32_t to) {
    if (!InRange(i) || to < 1 || to > GetCount()) return -1;
    const Entry* moved = entries_[i].get();
    const std::int32_t from = moved->number;
    for (auto& entry : entries_) {
      const std::int32_t c = entry->number;
      if (entry.get() == moved) {
        entry->number = to;
      } else if (to <= c && c < from) {
        entry->number = c + 1;
      } else if (from < c && c <= to) {
        entry->number = c - 1;
      }
    }
    SortByNumber();
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.get() == moved; });
    return static_cast<int>(found - entries_.begin());
  }

  // The number pop-up: "1".."n" with commands 1..n, entry i's number checked.
  PopupMenu NumberMenu(int i) const {
    PopupMenu menu;
    const Entry* current = GetAt(i);
    for (int n = 1; n <= GetCount(); ++n) {
      MenuItem item;
      item.text = std::to_string(n);
      item.command = n;
      item.checked = current && current->number == n;
      menu.items.push_back(std::move(item));
    }
    return menu;
  }

 private:
  bool InRange(int i) const { return i >= 0 && i < GetCount(); }

  // Entry k holds number k + 1. An entry whose number is missing or repeated
  // keeps its place after the numbered ones rather than being dropped.
  void SortByNumber() {
    std::vector<std::unique_ptr<Entry>> rest = std::move(entries_);
    entries_.clear();
    const auto count = static_cast<std::int32_t>(rest.size());
    for (std::int32_t n = 1; n <= count; ++n) {
      const auto numbered = std::find_if(rest.begin(), rest.end(), [n](const auto& e) { return e->number == n; });
      if (numbered == rest.end()) continue;
      entries_.push_back(std::move(*numbered));
      rest.erase(numbered);
    }
    for (auto& entry : rest) entries_.push_back(std::move(entry));
  }

  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace velm
