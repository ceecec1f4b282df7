#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/numbering.h"
#include "core/popup_menu.h"

namespace velm {

// The number pop-up of role outcomes and role actions: item `remembered`
// of `items` is checked at its number.
template <class Item>
PopupMenu BuildItemNumberMenu(const std::vector<std::unique_ptr<Item>>& items, int remembered) {
  const Item& item = *items[remembered];
  return BuildNumberMenu(static_cast<int>(items.size()), item.number, item.must);
}

// Gives item `remembered` the number a pop-up command chose (1..200 plain,
// 201.. starred), shifts the numbers in between by one and reorders the list
// by number. Items whose numbers have gaps or repeats stay after the
// numbered ones in their old order, so no item is ever dropped.
template <class Item>
void ApplyItemNumber(std::vector<std::unique_ptr<Item>>& items, int remembered, int commandId) {
  if (remembered < 0 || remembered >= static_cast<int>(items.size())) return;
  const bool starred = commandId > kMustNumberBase;
  const std::int32_t c = starred ? commandId - kMustNumberBase : commandId;
  if (c < 1) return;
  Item* chosen = items[remembered].get();
  const std::int32_t b = chosen->number;
  for (const auto& item : items) {
    const std::int32_t d = item->number;
    if (item.get() == chosen) {
      item->number = c;
      item->must = starred;
    } else if (c <= d && d < b) {
      item->number = d + 1;
    } else if (b < d && d <= c) {
      item->number = d - 1;
    }
  }
  std::vector<std::unique_ptr<Item>> scratch = std::move(items);
  items.clear();
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(scratch.size()); ++n) {
    const auto numbered = std::find_if(scratch.begin(), scratch.end(),
                                       [n](const auto& item) { return item && item->number == n; });
    if (numbered != scratch.end()) items.push_back(std::move(*numbered));
  }
  for (auto& left : scratch) {
    if (left) items.push_back(std::move(left));
  }
}

// After an item left the list, the items from `from` on are numbered by
// their new positions.
template <class Item>
void NumberFrom(std::vector<std::unique_ptr<Item>>& items, std::size_t from) {
  for (std::size_t k = from; k < items.size(); ++k) items[k]->number = static_cast<std::int32_t>(k + 1);
}

}  // namespace velm
