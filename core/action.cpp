/*
 * Stores one action as a flat run of fields and formats numbers and dates as short text. Save
 * writes the current layout; Load reads the same order and uses the version to decide which fields
 * the archive holds. Field order is the format, so a field added to Save needs a matching,
 * version-tested read in Load.
 */
#include "core/action.h"

#include <cstdio>

#include "core/duration_format.h"
#include "core/file_header.h"
#include "platform/clock.h"

using velm::ArchiveReader;
using velm::ArchiveWriter;
using velm::Time;
using velm::TimeSpan;

namespace velm {

// An n outside 1 to 6 gives the week's start itself: 3 means three days later, while 0 and 7 both
// mean the start.
Time WeekdayOf(int n, Time weekStart) { return AddDays(weekStart, n >= 1 && n <= 6 ? n : 0); }

std::string FormatNumberText(std::int32_t number, bool must) {
  if (number == -1) return {};
  return std::to_string(number) + (must ? "*" : "");
}

std::string FormatDateText(Time date, bool longForm) {
  const LocalTime local = ToLocal(date);
  char text[16];
  if (longForm) {
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", local.month, local.day, local.year % 100);
  } else {
    std::snprintf(text, sizeof text, "%02d", local.day);
  }
  return text;
}

void SkipOldDayTimes(ArchiveReader& archive) {
  for (int i = 0; i < 7; ++i) archive.ReadSpan();
  const std::size_t count = archive.ReadCount(4);
  for (std::size_t i = 0; i < count; ++i) archive.ReadInt();
}

}  // namespace velm

void CAction::Save(ArchiveWriter& archive) const {
  archive.WriteInt(id);
  archive.WriteInt(ownerBlockId);
  archive.WriteBool(done);
  archive.WriteString(leverage);
  archive.WriteTime(byWhen);
  archive.WriteBool(hasDate);
  archive.WriteSpan(defaultDuration);
  archive.WriteInt(number);
  archive.WriteBool(must);
  archive.WriteFloat(amount);
  archive.WriteString(text);
  archive.WriteString(resources);
  schedule.Save(archive);
  archive.WriteBool(pFlag);
}

void CAction::Load(ArchiveReader& archive, int version, TimeSpan shift) {
  id = archive.ReadInt();
  if (version >= 120) ownerBlockId = archive.ReadInt();
  // Layout 100 has one more integer here; it is read and dropped so that the fields after it line
  // up.
  if (version == 100) archive.ReadInt();
  done = archive.ReadBool();
  leverage = velm::ReadText(archive, version);
  byWhen = archive.ReadTime();
  hasDate = archive.ReadBool();
  defaultDuration = archive.ReadSpan();
  number = archive.ReadInt();
  must = archive.ReadBool();
  amount = archive.ReadFloat();
  text = velm::ReadText(archive, version);
  if (version < 120) velm::SkipOldDayTimes(archive);
  resources = archive.ReadString();
  schedule.Load(archive, version, shift);
  if (version >= 146) pFlag = archive.ReadBool();
  // Only an action with a date moves with the shift; otherwise byWhen stays as stored.
  if (hasDate) byWhen += shift;
}
