#include "core/week_list.h"

#include <algorithm>

namespace {

// The oldest layout: week start, two id lists, the role and block order counts.
constexpr std::size_t kSmallestWeekPage = 20;

}  // namespace

CWeekPage* CWeekList::GetWeek(velm::Time date, bool create) {
  const velm::Time key = velm::WeekKey(date);
  const auto place =
      std::find_if(weeks_.begin(), weeks_.end(), [key](const auto& page) { return page->GetDate() >= key; });
  if (place != weeks_.end() && (*place)->GetDate() == key) return place->get();
  if (!create) return nullptr;
  return weeks_.insert(place, std::make_unique<CWeekPage>(key))->get();
}

CWeekPage* CWeekList::GetWeek(velm::Time date, bool create, Plan& plan) {
  CWeekPage* week = GetWeek(date, create);
  if (week) week->RebuildIndex(plan);
  return week;
}

void CWeekList::AddBlockToWeek(std::int32_t blockId, velm::Time date) {
  GetWeek(date, true)->AddScheduledBlockId(blockId);
}

void CWeekList::RemoveBlockFromWeek(std::int32_t blockId, velm::Time date) {
  GetWeek(date, true)->RemoveScheduledBlockId(blockId);
}

void CWeekList::Save(velm::ArchiveWriter& archive) const {
  archive.WriteCount(weeks_.size());
  for (const auto& week : weeks_) week->Save(archive);
}

void CWeekList::Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift) {
  const std::size_t count = archive.ReadCount(kSmallestWeekPage);
  for (std::size_t k = 0; k < count; ++k) {
    auto week = std::make_unique<CWeekPage>(0);
    week->Load(archive, version, shift);
    // Old files gave the days after a daylight-saving change a page of
    // their own; it joins its week's page.
    const auto same = std::find_if(weeks_.begin(), weeks_.end(),
                                   [&week](const auto& page) { return page->GetDate() == week->GetDate(); });
    if (same != weeks_.end()) {
      (*same)->TakeOver(*week);
    } else {
      weeks_.push_back(std::move(week));
    }
  }
}
