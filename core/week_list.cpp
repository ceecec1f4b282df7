#include "core/week_list.h"

#include <algorithm>

namespace {

// The oldest layout: week start, two id lists, the role and block order counts.
constexpr std::size_t kSmallestWeekPage = 20;

}  // namespace

namespace {

// Where the week's page stands or would stand.
template <class Weeks>
auto WeekPlace(Weeks& weeks, velm::Time key) {
  return std::find_if(weeks.begin(), weeks.end(), [key](const auto& page) { return page->GetDate() >= key; });
}

}  // namespace

CWeekPage* CWeekList::FindWeek(velm::Time date) const {
  const velm::Time key = velm::WeekKey(date);
  const auto place = WeekPlace(weeks_, key);
  return place != weeks_.end() && (*place)->GetDate() == key ? place->get() : nullptr;
}

CWeekPage& CWeekList::FindOrCreateWeek(velm::Time date) {
  const velm::Time key = velm::WeekKey(date);
  const auto place = WeekPlace(weeks_, key);
  if (place != weeks_.end() && (*place)->GetDate() == key) return **place;
  return **weeks_.insert(place, std::make_unique<CWeekPage>(key));
}

CWeekPage& CWeekList::IndexedWeek(velm::Time date, Plan& plan) {
  CWeekPage& week = FindOrCreateWeek(date);
  week.RebuildIndex(plan);
  return week;
}

void CWeekList::AddBlockToWeek(std::int32_t blockId, velm::Time date) {
  FindOrCreateWeek(date).AddScheduledBlockId(blockId);
}

void CWeekList::RemoveBlockFromWeek(std::int32_t blockId, velm::Time date) {
  FindOrCreateWeek(date).RemoveScheduledBlockId(blockId);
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
      archive.NoteChanged();
    } else {
      weeks_.push_back(std::move(week));
    }
  }
}
