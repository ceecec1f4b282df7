#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "core/popup_menu.h"

// The decision records keep each list in rank order: items carry ranks 1 to
// n and an item's position is its rank minus one. These helpers hold that
// for any record with `id` and `rank` members.
namespace velm::ranked {

template <typename T>
using List = std::vector<std::unique_ptr<T>>;

template <typename T>
T* At(const List<T>& list, int position) {
  return position >= 0 && position < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(position)].get()
                                                                    : nullptr;
}

// Appends a new item with the next id and the last rank.
template <typename T>
T* Append(List<T>& list, std::int32_t& nextId) {
  auto item = std::make_unique<T>();
  item->id = nextId++;
  item->rank = static_cast<std::int32_t>(list.size()) + 1;
  return list.emplace_back(std::move(item)).get();
}

// Removes the item and closes the gap in the ranks after it.
template <typename T>
void Delete(List<T>& list, int position) {
  if (!At(list, position)) return;
  const std::int32_t removed = list[static_cast<std::size_t>(position)]->rank;
  list.erase(list.begin() + position);
  for (auto& item : list) {
    if (item->rank > removed) --item->rank;
  }
}

// The numbers 1 to n, the item's own rank checked; command k is rank k.
template <typename T>
velm::PopupMenu RankMenu(const List<T>& list, int position) {
  const T* item = At(list, position);
  velm::PopupMenu menu;
  for (int k = 1; k <= static_cast<int>(list.size()); ++k) {
    velm::MenuItem entry;
    entry.text = std::to_string(k);
    entry.command = k;
    entry.checked = item && item->rank == k;
    menu.items.push_back(std::move(entry));
  }
  return menu;
}

// The old position of each item, by its new position.
using Order = std::vector<int>;

// A damaged file may hold ranks that are not 1 to n; the list's order, which
// loading keeps, then gives the ranks.
template <typename T>
void RepairRanks(List<T>& list) {
  std::vector<bool> seen(list.size(), false);
  bool whole = true;
  for (const auto& item : list) {
    const std::int32_t rank = item->rank;
    if (rank < 1 || rank > static_cast<std::int32_t>(list.size()) || seen[static_cast<std::size_t>(rank - 1)]) {
      whole = false;
      break;
    }
    seen[static_cast<std::size_t>(rank - 1)] = true;
  }
  if (whole) return;
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->rank = static_cast<std::int32_t>(i) + 1;
}

// Gives the item at `position` rank r, moves the ranks between its old and
// new rank by one, and re-sorts by rank. Every item stays in the list and
// the ranks end as 1 to n. Returns the moved item's new position (-1 when
// there is no such item) and the old position of each item by its new one.
template <typename T>
int ApplyRank(List<T>& list, int position, std::int32_t r, Order* order = nullptr) {
  const T* moved = At(list, position);
  if (!moved) return -1;
  RepairRanks(list);
  const std::int32_t b = moved->rank;
  for (auto& item : list) {
    const std::int32_t c = item->rank;
    if (item.get() == moved) {
      item->rank = r;
    } else if (r <= c && c < b) {
      item->rank = c + 1;
    } else if (b < c && c <= r) {
      item->rank = c - 1;
    }
  }
  Order oldPositions(list.size());
  std::iota(oldPositions.begin(), oldPositions.end(), 0);
  std::stable_sort(oldPositions.begin(), oldPositions.end(), [&list, moved](int a, int c) {
    const auto& x = list[static_cast<std::size_t>(a)];
    const auto& y = list[static_cast<std::size_t>(c)];
    // A tie puts the moved item first, where its new rank asks for it.
    if (x->rank != y->rank) return x->rank < y->rank;
    return x.get() == moved && y.get() != moved;
  });
  List<T> sorted;
  for (const int old : oldPositions) sorted.push_back(std::move(list[static_cast<std::size_t>(old)]));
  list = std::move(sorted);
  int newPosition = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i]->rank = static_cast<std::int32_t>(i) + 1;
    if (list[i].get() == moved) newPosition = static_cast<int>(i);
  }
  if (order) *order = std::move(oldPositions);
  return newPosition;
}

}  // namespace velm::ranked
