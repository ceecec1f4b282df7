/*
 * Records for each calendar week which days are scheduled, for how long and whether they are
 * committed, and carries that over to the plan's day plans and week pages. A date is reduced to
 * its week key and, for a day, to a slot in that week's array. Setters create a missing week,
 * while queries take it as nothing scheduled. SetDay and SetWeek store their values first and then
 * call UpdateLists, which reads them back to decide whether the owner's block is added or removed.
 */
#include "core/schedule.h"

#include <algorithm>

#include "core/duration_format.h"
#include "core/plan.h"

using velm::AddDays;
using velm::ArchiveReader;
using velm::ArchiveWriter;
using velm::Time;
using velm::TimeSpan;

namespace {

// The days array starts with Sunday at 0, so this relies on dayOfWeek counting Sunday as 1 and
// Saturday as 7.
int DaySlot(Time date) { return velm::ToLocal(date).dayOfWeek - 1; }

bool IsClear(const CScheduleDay& day) { return !day.scheduled && !day.committed && day.duration == 0; }

// Old files keyed the days after a daylight-saving change an hour off the
// Sunday, in an entry of their own; both entries belong to one week now.
void MergeInto(CScheduleWeek& kept, const CScheduleWeek& other) {
  for (std::size_t d = 0; d < kept.days.size(); ++d) {
    // The kept entry wins unless its day is wholly clear: 30 minutes scheduled there stay 30 even
    // if the other entry says 60. A leftover duration on an unscheduled day also counts as not
    // clear.
    if (IsClear(kept.days[d])) kept.days[d] = other.days[d];
  }
  kept.committed = kept.committed || other.committed;
  kept.planned = kept.planned || other.planned;
  if (kept.weekDuration == 0) kept.weekDuration = other.weekDuration;
}

std::string FormatScheduledDuration(bool scheduled, TimeSpan duration, bool stars) {
  if (!scheduled) return {};
  // Integer division makes 59 seconds 0 and 60 seconds 1, so only spans under a minute take this
  // branch.
  if (duration / 60 == 0) return stars ? "****" : "";
  return velm::FormatShortDuration(duration);
}

}  // namespace

void CScheduleDay::Save(ArchiveWriter& archive) const {
  archive.WriteSpan(duration);
  archive.WriteBool(scheduled);
  archive.WriteBool(committed);
}

void CScheduleDay::Load(ArchiveReader& archive, int version) {
  if (version < 120) return;
  duration = archive.ReadSpan();
  scheduled = archive.ReadBool();
  committed = archive.ReadBool();
}

void CScheduleWeek::Save(ArchiveWriter& archive) const {
  archive.WriteTime(weekKey);
  for (const CScheduleDay& day : days) day.Save(archive);
  archive.WriteBool(committed);
  archive.WriteSpan(weekDuration);
  archive.WriteBool(planned);
}

void CScheduleWeek::Load(ArchiveReader& archive, int version) {
  if (version < 120) return;
  weekKey = archive.ReadTime();
  for (CScheduleDay& day : days) day.Load(archive, version);
  committed = archive.ReadBool();
  // Weeks from before 146 keep planned false and a zero duration; IsPlannedInWeek still finds them
  // through their scheduled days.
  if (version >= 146) {
    weekDuration = archive.ReadSpan();
    planned = archive.ReadBool();
  }
}

CScheduleWeek* CSchedule::FindWeek(Time date, bool create) {
  const Time key = velm::WeekKey(date);
  const auto found = std::find_if(weeks_.begin(), weeks_.end(), [key](const auto& w) { return w.weekKey == key; });
  if (found != weeks_.end()) return &*found;
  if (!create) return nullptr;
  // New weeks go to the end, so the vector is in order of creation, not of date.
  CScheduleWeek& week = weeks_.emplace_back();
  week.weekKey = key;
  return &week;
}

const CScheduleWeek* CSchedule::FindWeek(Time date) const {
  // With create false the shared lookup adds nothing, so casting const away here changes no data.
  return const_cast<CSchedule*>(this)->FindWeek(date, false);
}

CScheduleDay* CSchedule::FindDay(Time date, bool create) {
  CScheduleWeek* week = FindWeek(date, create);
  // Null comes back only when create is false, which is why the setters dereference the result
  // without a check.
  return week ? &week->days[DaySlot(date)] : nullptr;
}

const CScheduleDay* CSchedule::FindDay(Time date) const { return const_cast<CSchedule*>(this)->FindDay(date, false); }

void CSchedule::SetDay(Plan& plan, Time day, bool scheduled, TimeSpan duration, bool committed) {
  CScheduleDay& slot = *FindDay(day, true);
  slot.duration = duration;
  slot.scheduled = scheduled;
  slot.committed = committed;
  UpdateLists(plan, day);
}

void CSchedule::SetWeek(Plan& plan, Time week, bool planned, TimeSpan duration, bool committed) {
  CScheduleWeek& entry = *FindWeek(week, true);
  entry.weekDuration = duration;
  entry.planned = planned;
  entry.committed = committed;
  UpdateLists(plan, week);
}

void CSchedule::CommitDay(Time day) {
  CScheduleDay& slot = *FindDay(day, true);
  slot.committed = true;
  // IsCommittedOn needs both flags, so an unscheduled day is scheduled too, with no duration. A
  // day already scheduled keeps its duration.
  if (!slot.scheduled) {
    slot.scheduled = true;
    slot.duration = 0;
  }
}

void CSchedule::CommitWeek(Plan& plan, Time week) {
  FindWeek(week, true)->committed = true;
  if (IsPlannedInWeek(week)) return;
  // The days count from the date passed in, so it must be the week's Sunday for all seven to fall
  // in this week. They are scheduled but not committed; only the week's own flag is set.
  for (int i = 0; i < 7; ++i) SetDay(plan, AddDays(week, i), true, 0, false);
}

// Only the flag is cleared: the day stays scheduled with its duration. A week without an entry
// gets one.
void CSchedule::UncommitDay(Time day) { FindDay(day, true)->committed = false; }

void CSchedule::UncommitWeek(Time week) { FindWeek(week, true)->committed = false; }

bool CSchedule::IsScheduledOn(Time day) const {
  const CScheduleDay* slot = FindDay(day);
  return slot && slot->scheduled;
}

bool CSchedule::IsCommittedOn(Time day) const {
  const CScheduleDay* slot = FindDay(day);
  return slot && slot->scheduled && slot->committed;
}

bool CSchedule::IsPlannedInWeek(Time date) const {
  const CScheduleWeek* week = FindWeek(date);
  if (!week) return false;
  return week->planned || std::any_of(week->days.begin(), week->days.end(), [](const auto& d) { return d.scheduled; });
}

bool CSchedule::IsCommittedInWeek(Time date) const {
  const CScheduleWeek* week = FindWeek(date);
  if (!week) return false;
  return (week->planned && week->committed) ||
         std::any_of(week->days.begin(), week->days.end(), [](const auto& d) { return d.scheduled; });
}

TimeSpan CSchedule::GetDayDuration(Time day) const {
  const CScheduleDay* slot = FindDay(day);
  // An unscheduled slot may still hold a duration, as SetDay stores whatever it is given, so the
  // flag decides.
  return slot && slot->scheduled ? slot->duration : 0;
}

std::string CSchedule::FormatDayDuration(Time day, bool stars) const {
  const CScheduleDay* slot = FindDay(day);
  return slot ? FormatScheduledDuration(slot->scheduled, slot->duration, stars) : std::string();
}

std::string CSchedule::FormatWeekDuration(Time week, bool stars) const {
  const CScheduleWeek* entry = FindWeek(week);
  return entry ? FormatScheduledDuration(entry->planned, entry->weekDuration, stars) : std::string();
}

Time CSchedule::GetFirstScheduledDate(Time start, int days) const {
  for (int i = 0; i < days; ++i) {
    if (IsScheduledOn(AddDays(start, i))) return AddDays(start, i);
  }
  // The start date also stands for "none found"; a caller that must tell the two apart has to ask
  // IsScheduledOn.
  return start;
}

Time CSchedule::GetLastScheduledDate(Time start, int days) const {
  // Searches backwards from the last day of the range. With Tuesday and Thursday scheduled in a
  // week from Sunday, this gives Thursday and GetFirstScheduledDate gives Tuesday.
  for (int i = days - 1; i >= 0; --i) {
    if (IsScheduledOn(AddDays(start, i))) return AddDays(start, i);
  }
  return start;
}

void CSchedule::UpdateLists(Plan& plan, Time date) const {
  // Each constructor sets just one owner. A block is used directly, while an action leads to its
  // block through the plan, where the lookup may find none.
  const CVELMBlock* block = ownerBlock_ ? ownerBlock_ : plan.blocks.FindBlock(ownerAction_->ownerBlockId);
  const std::int32_t id = ownerBlock_ ? ownerBlock_->id : ownerAction_->ownerBlockId;
  if (IsScheduledOn(date)) {
    // Adding needs only the id, but removing needs the block itself, which is asked first whether
    // it is still scheduled that day in the deep sense.
    plan.dayPlans.AddBlockToDay(id, date);
  } else if (block && !block->IsScheduledOnDeep(plan.actions, date)) {
    plan.dayPlans.RemoveBlockFromDay(block->id, date);
  }
  // Blocks with project id -1 are kept off the week pages; for them only the day plans are
  // updated.
  if (!block || block->projectId == -1) return;
  if (IsPlannedInWeek(date)) {
    plan.weeks.AddBlockToWeek(id, date);
  } else if (!block->IsPlannedInWeekDeep(plan.actions, date)) {
    plan.weeks.RemoveBlockFromWeek(block->id, date);
  }
}

void CSchedule::UpdateAllLists(Plan& plan) const {
  for (const CScheduleWeek& week : weeks_) {
    for (int j = 0; j < 7; ++j) UpdateLists(plan, AddDays(week.weekKey, j));
  }
}

void CSchedule::Save(ArchiveWriter& archive) const {
  archive.WriteCount(weeks_.size());
  for (const CScheduleWeek& week : weeks_) week.Save(archive);
}

void CSchedule::Load(ArchiveReader& archive, int version, TimeSpan shift) {
  if (version < 120) return;
  // The size of a week in versions 120 to 145: key, seven days and the committed flag, 4 + 84 + 4
  // = 92 bytes. Later layouts add fields, so this is the least a week takes.
  constexpr std::size_t kWeekBytes = 4 + 7 * 12 + 4;
  const std::size_t count = archive.ReadCount(kWeekBytes);
  weeks_.reserve(weeks_.size() + count);
  for (std::size_t i = 0; i < count; ++i) {
    CScheduleWeek week;
    week.Load(archive, version);
    const velm::Time stored = week.weekKey;
    // The shifted time is turned into a week key again before the search below, since FindWeek
    // compares keys for equality and two stored keys may now name one week.
    week.weekKey = archive.weekKeys()(stored + shift);
    if (week.weekKey != stored) archive.NoteChanged();
    const auto same =
        std::find_if(weeks_.begin(), weeks_.end(), [&week](const auto& w) { return w.weekKey == week.weekKey; });
    if (same != weeks_.end()) {
      // The entry already in the list is the kept one, so its days take precedence over those just
      // read.
      MergeInto(*same, week);
      archive.NoteChanged();
    } else {
      weeks_.push_back(std::move(week));
    }
  }
}
