#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/day_plan.h"
#include "platform/archive.h"
#include "platform/dates.h"

// The day plans of the plan, ascending by date; a day is created the first
// time something needs it.
class CDayPlanList {
 public:
  // The day of the date's local midnight, or nullptr.
  CDayPlan* FindDay(velm::Time date) const;
  // The day, created at its sorted place when missing.
  CDayPlan& FindOrCreateDay(velm::Time date);
  // The same, with the index of what the day shows rebuilt.
  CDayPlan& IndexedDay(velm::Time date, Plan& plan);
  int GetCount() const { return static_cast<int>(days_.size()); }
  CDayPlan* GetAt(int i) const { return i >= 0 && i < GetCount() ? days_[i].get() : nullptr; }

  // Called by the schedules; both create the day when missing.
  void AddBlockToDay(std::int32_t blockId, velm::Time date);
  void RemoveBlockFromDay(std::int32_t blockId, velm::Time date);
  // Called by the communication plan; both create the day when missing.
  void AddFollowUpToDay(std::int32_t actionId, velm::Time date);
  void RemoveFollowUpFromDay(std::int32_t actionId, velm::Time date);

  void RemoveAll() { days_.clear(); }

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift);

 private:
  std::vector<std::unique_ptr<CDayPlan>> days_;
};
