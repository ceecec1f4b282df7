#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/week_page.h"
#include "platform/archive.h"
#include "platform/dates.h"

// The week pages of the plan, ascending by their Sunday, one page a week.
class CWeekList {
 public:
  // The page of the date's week (keyed by its calendar Sunday's midnight), or nullptr.
  CWeekPage* FindWeek(velm::Time date) const;
  // The page, created at its sorted place when missing.
  CWeekPage& FindOrCreateWeek(velm::Time date);
  // The same, with the index of what the page shows rebuilt.
  CWeekPage& IndexedWeek(velm::Time date, Plan& plan);
  int GetCount() const { return static_cast<int>(weeks_.size()); }
  CWeekPage* GetAt(int i) const { return i >= 0 && i < GetCount() ? weeks_[i].get() : nullptr; }

  // Called by the schedules; both create the week when missing.
  void AddBlockToWeek(std::int32_t blockId, velm::Time date);
  void RemoveBlockFromWeek(std::int32_t blockId, velm::Time date);

  void RemoveAll() { weeks_.clear(); }

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift);

 private:
  std::vector<std::unique_ptr<CWeekPage>> weeks_;
};
