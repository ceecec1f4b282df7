#include "platform/dates.h"

#include <cstdlib>
#include <ctime>

#include "platform/clock.h"

namespace velm {

LocalTime ToLocal(Time time) {
  const auto t = static_cast<std::time_t>(time);
  std::tm parts{};
  localtime_r(&t, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
          parts.tm_min,         parts.tm_sec,     parts.tm_wday + 1};
}

Time MakeLocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  parts.tm_isdst = -1;
  return static_cast<Time>(std::mktime(&parts));
}

Time StripTime(Time time) {
  const LocalTime local = ToLocal(time);
  return MakeLocalTime(local.year, local.month, local.day);
}

Time GetToday() { return StripTime(Now()); }

Time WeekKey(Time time) {
  const LocalTime local = ToLocal(time);
  return MakeLocalTime(local.year, local.month, local.day - (local.dayOfWeek - 1));
}

Time MonthKey(Time time) {
  const LocalTime local = ToLocal(time);
  return MakeLocalTime(local.year, local.month, 1);
}

// Day 0 of the next month is the last day of this one.
int DaysInMonth(int year, int month) { return ToLocal(MakeLocalTime(year, month + 1, 0)).day; }

Time AddDays(Time time, int days) {
  const LocalTime local = ToLocal(time);
  return MakeLocalTime(local.year, local.month, local.day + days, local.hour, local.minute, local.second);
}

Time WeekdayDate(Time sunday, int d) { return AddDays(sunday, d); }

namespace {

// A stored key within an hour of the key that `keyOf` gives around it is
// that key; any other time stays as it is.
Time SnapToKey(Time storedKey, Time (*keyOf)(Time)) {
  const Time candidate = keyOf(storedKey + kSecondsPerHour);
  const TimeSpan distance = storedKey > candidate ? storedKey - candidate : candidate - storedKey;
  return distance <= kSecondsPerHour ? candidate : storedKey;
}

}  // namespace

Time NormalizeWeekKey(Time storedKey) { return SnapToKey(storedKey, WeekKey); }
Time NormalizeDayKey(Time storedKey) { return SnapToKey(storedKey, StripTime); }
Time NormalizeMonthKey(Time storedKey) { return SnapToKey(storedKey, MonthKey); }

bool IsSameWeekKey(Time storedKey, Time sunday) { return NormalizeWeekKey(storedKey) == sunday; }

Time WeekKeyNormalizer::operator()(Time storedKey) {
  const auto [entry, added] = known_.try_emplace(storedKey);
  if (added) entry->second = NormalizeWeekKey(storedKey);
  return entry->second;
}

void PinLocalTimeZone() {
  if (std::getenv("TZ") == nullptr) setenv("TZ", ":/etc/localtime", 0);
  tzset();
}

std::int32_t TimeZoneOffset() {
  tzset();
  return static_cast<std::int32_t>(timezone);
}

}  // namespace velm
