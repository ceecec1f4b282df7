/*
 * Holds the day plans in ascending date order, with one plan for a date. Lookups strip the time of
 * day first, and the methods that change a day create it when it is absent. Load relies on the
 * stored order to merge neighbouring records of the same day.
 */
#include "core/day_plan_list.h"

#include <algorithm>

namespace {

// The oldest layout: date, two id lists, the event and block order counts.
constexpr std::size_t kSmallestDayPlan = 20;

}  // namespace

namespace {

// Where the day's plan stands or would stand.
template <class Days>
auto DayPlace(Days& days, velm::Time day) {
  // Finds the first plan not earlier than the day, which is either the match or the insertion
  // point; this holds only while the list is sorted.
  return std::find_if(days.begin(), days.end(), [day](const auto& plan) { return plan->GetDate() >= day; });
}

}  // namespace

CDayPlan* CDayPlanList::FindDay(velm::Time date) const {
  const velm::Time day = velm::StripTime(date);
  const auto place = DayPlace(days_, day);
  return place != days_.end() && (*place)->GetDate() == day ? place->get() : nullptr;
}

CDayPlan& CDayPlanList::FindOrCreateDay(velm::Time date) {
  const velm::Time day = velm::StripTime(date);
  const auto place = DayPlace(days_, day);
  if (place != days_.end() && (*place)->GetDate() == day) return **place;
  // Inserting at the found place keeps the dates ascending without a sort.
  return **days_.insert(place, std::make_unique<CDayPlan>(day));
}

CDayPlan& CDayPlanList::IndexedDay(velm::Time date, Plan& plan) {
  CDayPlan& day = FindOrCreateDay(date);
  day.RebuildIndex(plan);
  return day;
}

void CDayPlanList::AddBlockToDay(std::int32_t blockId, velm::Time date) {
  FindOrCreateDay(date).AddScheduledBlockId(blockId);
}

void CDayPlanList::RemoveBlockFromDay(std::int32_t blockId, velm::Time date) {
  FindOrCreateDay(date).RemoveScheduledBlockId(blockId);
}

void CDayPlanList::AddFollowUpToDay(std::int32_t actionId, velm::Time date) {
  FindOrCreateDay(date).AddFollowUpId(actionId);
}

void CDayPlanList::RemoveFollowUpFromDay(std::int32_t actionId, velm::Time date) {
  FindOrCreateDay(date).RemoveFollowUpId(actionId);
}

void CDayPlanList::Save(velm::ArchiveWriter& archive) const {
  archive.WriteCount(days_.size());
  for (const auto& day : days_) day->Save(archive);
}

void CDayPlanList::Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift) {
  const std::size_t count = archive.ReadCount(kSmallestDayPlan);
  for (std::size_t k = 0; k < count; ++k) {
    // The date 0 is a placeholder that Load replaces.
    auto day = std::make_unique<CDayPlan>(0);
    day->Load(archive, version, shift);
    // Days are stored in date order, so a second record of a day follows the first.
    if (!days_.empty() && days_.back()->GetDate() == day->GetDate()) {
      // Dates are compared after Load has shifted them, so two records stored under different
      // times can meet on one midnight. The earlier plan absorbs the later, whose remains are then
      // discarded.
      days_.back()->TakeOver(*day);
      archive.NoteChanged();
    } else {
      days_.push_back(std::move(day));
    }
  }
}
