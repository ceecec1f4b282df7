/*
 * Keeps the plan's months in one ascending list, where each record holds ids while the actions
 * themselves live in the action store. Finding and creating both turn the date into a month key
 * and ask MonthPlace for its position, which is right only while the list stays sorted. Loading
 * shifts each stored date, brings it back to a month key and merges neighbours that end up in the
 * same month.
 */
#include "core/month_store.h"

#include <algorithm>

#include "core/action_store.h"

namespace {

// Month date and two empty id lists.
constexpr std::size_t kSmallestMonth = 12;

CAction* NewEntry(CActionStore& actions, velm::IdList& ids) {
  CAction* action = actions.NewAction();
  ids.push_back(action->id);
  return action;
}

// Drops the id from the list; the signed bounds test comes first because a negative position would
// step before the first element.
void RemoveEntry(velm::IdList& ids, int i) {
  if (i >= 0 && i < static_cast<int>(ids.size())) ids.erase(ids.begin() + i);
}

CAction* EntryAt(CActionStore& actions, const velm::IdList& ids, int i) {
  if (i < 0 || i >= static_cast<int>(ids.size())) return nullptr;
  return actions.FindById(ids[i]);
}

}  // namespace

CAction* CMonthRecord::NewOutcome(CActionStore& actions) { return NewEntry(actions, outcomeIds); }
void CMonthRecord::RemoveOutcome(int i) { RemoveEntry(outcomeIds, i); }
CAction* CMonthRecord::GetOutcome(CActionStore& actions, int i) const { return EntryAt(actions, outcomeIds, i); }

CAction* CMonthRecord::NewAchievement(CActionStore& actions) { return NewEntry(actions, achievementIds); }
void CMonthRecord::RemoveAchievement(int i) { RemoveEntry(achievementIds, i); }
CAction* CMonthRecord::GetAchievement(CActionStore& actions, int i) const {
  return EntryAt(actions, achievementIds, i);
}

// Appends without looking for duplicates, so an id held by both records is listed twice
// afterwards.
void CMonthRecord::TakeOver(const CMonthRecord& other) {
  outcomeIds.insert(outcomeIds.end(), other.outcomeIds.begin(), other.outcomeIds.end());
  achievementIds.insert(achievementIds.end(), other.achievementIds.begin(), other.achievementIds.end());
}

void CMonthRecord::Save(velm::ArchiveWriter& archive) const {
  archive.WriteTime(month);
  archive.WriteIdList(outcomeIds);
  archive.WriteIdList(achievementIds);
}

void CMonthRecord::Load(velm::ArchiveReader& archive, int) {
  month = archive.ReadTime();
  outcomeIds = archive.ReadIdList();
  achievementIds = archive.ReadIdList();
}

namespace {

// Where the month's record stands or would stand.
template <class Records>
auto MonthPlace(Records& months, velm::Time key) {
  // The first record not earlier than the key serves both as the match and as the insertion point.
  // With March and May stored, April's key gives May's place, and inserting there keeps the order;
  // a key later than all records gives the end.
  return std::find_if(months.begin(), months.end(), [key](const auto& record) { return record->month >= key; });
}

}  // namespace

CMonthRecord* CMonthStore::FindMonth(velm::Time date) const {
  const velm::Time key = velm::MonthKey(date);
  const auto place = MonthPlace(months_, key);
  return place != months_.end() && (*place)->month == key ? place->get() : nullptr;
}

CMonthRecord& CMonthStore::FindOrCreateMonth(velm::Time date) {
  const velm::Time key = velm::MonthKey(date);
  const auto place = MonthPlace(months_, key);
  if (place != months_.end() && (*place)->month == key) return **place;
  auto record = std::make_unique<CMonthRecord>();
  record->month = key;
  // The place found above is still valid, as the list has not changed since. Records sit behind
  // unique_ptr, so pointers handed out earlier survive the shifting of the vector.
  return **months_.insert(place, std::move(record));
}

void CMonthStore::Save(velm::ArchiveWriter& archive) const {
  archive.WriteCount(months_.size());
  for (const auto& record : months_) record->Save(archive);
}

// Adds to the months already held, so a caller that wants just the stored ones empties the store
// first.
void CMonthStore::Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift) {
  const std::size_t count = archive.ReadCount(kSmallestMonth);
  for (std::size_t k = 0; k < count; ++k) {
    auto record = std::make_unique<CMonthRecord>();
    record->Load(archive, version);
    const velm::Time stored = record->month;
    record->month = velm::NormalizeMonthKey(stored + shift);
    // Compared with the date as stored, so a move caused by the shift or by the normalizing is
    // reported alike.
    if (record->month != stored) archive.NoteChanged();
    // Months are stored in order, so a second record of a month follows the first.
    if (!months_.empty() && months_.back()->month == record->month) {
      months_.back()->TakeOver(*record);
      archive.NoteChanged();
    } else {
      months_.push_back(std::move(record));
    }
  }
}
