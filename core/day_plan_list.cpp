#include "core/day_plan_list.h"

#include <algorithm>

namespace {

// The oldest layout: date, two id lists, the event and block order counts.
constexpr std::size_t kSmallestDayPlan = 20;

}  // namespace

CDayPlan* CDayPlanList::FindOrCreateDay(velm::Time date, bool create) {
  const velm::Time day = velm::StripTime(date);
  const auto place =
      std::find_if(days_.begin(), days_.end(), [day](const auto& plan) { return plan->GetDate() >= day; });
  if (place != days_.end() && (*place)->GetDate() == day) return place->get();
  if (!create) return nullptr;
  return days_.insert(place, std::make_unique<CDayPlan>(day))->get();
}

CDayPlan* CDayPlanList::FindOrCreateDay(velm::Time date, bool create, Plan& plan) {
  CDayPlan* day = FindOrCreateDay(date, create);
  if (day) day->RebuildIndex(plan);
  return day;
}

void CDayPlanList::AddBlockToDay(std::int32_t blockId, velm::Time date) {
  FindOrCreateDay(date, true)->AddScheduledBlockId(blockId);
}

void CDayPlanList::RemoveBlockFromDay(std::int32_t blockId, velm::Time date) {
  FindOrCreateDay(date, true)->RemoveScheduledBlockId(blockId);
}

void CDayPlanList::AddFollowUpToDay(std::int32_t actionId, velm::Time date) {
  FindOrCreateDay(date, true)->AddFollowUpId(actionId);
}

void CDayPlanList::RemoveFollowUpFromDay(std::int32_t actionId, velm::Time date) {
  FindOrCreateDay(date, true)->RemoveFollowUpId(actionId);
}

void CDayPlanList::Save(velm::ArchiveWriter& archive) const {
  archive.WriteCount(days_.size());
  for (const auto& day : days_) day->Save(archive);
}

void CDayPlanList::Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift) {
  const std::size_t count = archive.ReadCount(kSmallestDayPlan);
  for (std::size_t k = 0; k < count; ++k) {
    auto day = std::make_unique<CDayPlan>(0);
    day->Load(archive, version, shift);
    // Days are stored in date order, so a second record of a day follows the first.
    if (!days_.empty() && days_.back()->GetDate() == day->GetDate()) {
      days_.back()->TakeOver(*day);
    } else {
      days_.push_back(std::move(day));
    }
  }
}
