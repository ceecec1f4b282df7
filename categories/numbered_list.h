#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/popup_menu.h"

// The ordered lists of the area tree carry a 1-based display number in each
// entry and stand in number order. These helpers keep that order for any list
// of owned records with a `number` field.
namespace numbered {

template <class T>
using List = std::vector<std::unique_ptr<T>>;

template <class T>
T* At(const List<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

// A new entry takes the number after the last and goes to the end.
template <class T>
T& Append(List<T>& list, std::unique_ptr<T> entry) {
  entry->number = static_cast<std::int32_t>(list.size()) + 1;
  return *list.emplace_back(std::move(entry));
}

// Takes the entry out and closes the gap in the numbers; null out of range.
template <class T>
std::unique_ptr<T> Remove(List<T>& list, int index) {
  if (At(list, index) == nullptr) return nullptr;
  std::unique_ptr<T> removed = std::move(list[index]);
  list.erase(list.begin() + index);
  for (auto& entry : list) {
    if (entry->number > removed->number) --entry->number;
  }
  return removed;
}

// Puts the list in number order and answers the new index of the entry that
// stood at `index` (-1 when none). Entries whose number fits no place (a
// damaged file) are kept after the placed ones, in their previous order.
template <class T>
int SortByNumber(List<T>& list, int index) {
  const T* noted = At(list, index);
  List<T> pending = std::move(list);
  list.clear();
  for (std::size_t position = 0; position < pending.size(); ++position) {
    const auto match = std::find_if(pending.begin(), pending.end(), [&](const auto& entry) {
      return entry && entry->number == static_cast<std::int32_t>(position) + 1;
    });
    if (match != pending.end()) list.push_back(std::move(*match));
  }
  for (auto& entry : pending) {
    if (entry) list.push_back(std::move(entry));
  }
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == noted; });
  return noted != nullptr ? static_cast<int>(found - list.begin()) : -1;
}

// The entry at `index` takes number `chosen`; those between its old and new
// place shift one towards the gap. Answers its new index, or -1.
template <class T>
int ApplyNumber(List<T>& list, int index, int chosen) {
  const T* entry = At(list, index);
  if (entry == nullptr) return -1;
  const std::int32_t current = entry->number;
  for (auto& other : list) {
    std::int32_t& d = other->number;
    if (d == current) {
      d = chosen;
    } else if (chosen <= d && d < current) {
      ++d;
    } else if (current < d && d <= chosen) {
      --d;
    }
  }
  return SortByNumber(list, index);
}

// Lists of older files may carry no numbers: such entries take their place.
// True when one had none.
template <class T>
bool NumberUnplaced(List<T>& list) {
  bool numbered = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i]->number != -1) continue;
    list[i]->number = static_cast<std::int32_t>(i) + 1;
    numbered = true;
  }
  return numbered;
}

// "1".."n" with command ids 1..n, the entry's own number checked.
template <class T>
velm::PopupMenu NumberMenu(const List<T>& list, int index) {
  const T* entry = At(list, index);
  const int current = entry != nullptr ? entry->number : -1;
  velm::PopupMenu menu;
  for (int k = 1; k <= static_cast<int>(list.size()); ++k) {
    velm::MenuItem item;
    item.text = std::to_string(k);
    item.command = k;
    item.checked = k == current;
    menu.items.push_back(std::move(item));
  }
  return menu;
}

}  // namespace numbered
