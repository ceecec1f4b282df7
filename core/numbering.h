#pragma once

#include <algorithm>
#include <cstdint>

#include "core/popup_menu.h"
#include "platform/archive.h"

namespace velm {

// Priority pop-ups: "1".."n" are commands 1..n, "1*".."n*" commands 201..200+n.
inline constexpr int kMustNumberBase = 200;
inline constexpr int kLastNumberCommand = 600;

// Whether a command is one of a priority pop-up's numbers.
inline bool IsNumberCommand(int commandId) { return commandId >= 1 && commandId <= kLastNumberCommand; }

// The number pop-up of actions and blocks; with grayPlain only the starred
// numbers can be chosen.
PopupMenu BuildNumberMenu(int count, int current, bool must, bool grayPlain = false);

// Reorders ids so that entry i holds the record numbered i + 1. A record
// whose number is missing, repeated or out of range stays in the list after
// the numbered ones, in its old order. find(id) gives the record or nullptr.
template <class Find>
void SortIdsByNumber(IdList& ids, Find find) {
  IdList scratch = std::move(ids);
  ids.clear();
  const auto count = static_cast<std::int32_t>(scratch.size());
  for (std::int32_t n = 1; n <= count; ++n) {
    const auto numbered = std::find_if(scratch.begin(), scratch.end(), [&](std::int32_t id) {
      const auto* record = find(id);
      return record && record->number == n;
    });
    if (numbered == scratch.end()) continue;
    ids.push_back(*numbered);
    scratch.erase(numbered);
  }
  ids.insert(ids.end(), scratch.begin(), scratch.end());
}

// Gives the record `id` the number chosen by a pop-up command within the
// list, shifts the numbers between its old and new place by one and
// re-sorts the list.
template <class Find>
void ApplyNumber(int commandId, std::int32_t id, IdList& ids, Find find) {
  const auto* chosen = find(id);
  if (!chosen) return;
  const std::int32_t oldNumber = chosen->number;
  const bool starred = commandId > kMustNumberBase;
  const std::int32_t newNumber = starred ? commandId - kMustNumberBase : commandId;
  // A dismissed pop-up answers 0, which is no number.
  if (newNumber < 1) return;
  for (const std::int32_t each : ids) {
    auto* record = find(each);
    if (!record) continue;
    const std::int32_t d = record->number;
    if (each == id) {
      record->number = newNumber;
      record->must = starred;
    } else if (newNumber <= d && d < oldNumber) {
      record->number = d + 1;
    } else if (oldNumber < d && d <= newNumber) {
      record->number = d - 1;
    }
  }
  SortIdsByNumber(ids, find);
}

}  // namespace velm
