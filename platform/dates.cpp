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

namespace {

bool SameClock(const std::tm& a, const std::tm& b) {
  return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour &&
         a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

// The longest the clocks go back.
constexpr TimeSpan kLongestFold = 2 * kSecondsPerHour;

// Where the clocks go back, a clock time comes twice and the C library picks
// either, by what it was asked before; the first keeps a day's key the same
// whatever was asked before, and before every other time of the day.
Time EarliestOccurrence(Time found, const std::tm& clock) {
  const auto before = static_cast<std::time_t>(found - kLongestFold);
  std::tm earlier{};
  localtime_r(&before, &earlier);
  const TimeSpan fold = earlier.tm_gmtoff - clock.tm_gmtoff;
  if (fold <= 0) return found;
  const auto candidate = static_cast<std::time_t>(found - fold);
  localtime_r(&candidate, &earlier);
  return SameClock(earlier, clock) ? found - fold : found;
}

}  // namespace

Time MakeLocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  parts.tm_isdst = -1;
  return EarliestOccurrence(static_cast<Time>(std::mktime(&parts)), parts);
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

// A day's key goes to the other day's key, also where the clocks skip
// midnight and the key is 01:00.
Time AddDays(Time time, int days) {
  const LocalTime local = ToLocal(time);
  if (time == MakeLocalTime(local.year, local.month, local.day)) {
    return MakeLocalTime(local.year, local.month, local.day + days);
  }
  return MakeLocalTime(local.year, local.month, local.day + days, local.hour, local.minute, local.second);
}

Time WeekdayDate(Time sunday, int d) { return AddDays(sunday, d); }

namespace {

// A stored key is the nearest key that `keyOf` gives around it. Keys are
// shifted by the difference of standard offsets only, which misses summer
// time and any change of a zone's standard offset since the plan was
// written (hours, never half a day).
Time SnapToKey(Time storedKey, Time (*keyOf)(Time)) {
  constexpr TimeSpan kHalfDay = 12 * kSecondsPerHour;
  const Time candidate = keyOf(storedKey + kHalfDay);
  const TimeSpan distance = storedKey > candidate ? storedKey - candidate : candidate - storedKey;
  return distance < kHalfDay ? candidate : storedKey;
}

}  // namespace

Time NormalizeWeekKey(Time storedKey) { return SnapToKey(storedKey, WeekKey); }
namespace {

// A midnight that no clock going back before it makes come twice: its own
// day's key. Told apart with two conversions to local time, where working
// the key out again takes a conversion back as well, which costs most.
bool IsSureMidnight(Time time) {
  const auto at = static_cast<std::time_t>(time);
  std::tm clock{};
  localtime_r(&at, &clock);
  if (clock.tm_hour != 0 || clock.tm_min != 0 || clock.tm_sec != 0) return false;
  const auto before = static_cast<std::time_t>(time - kLongestFold);
  std::tm earlier{};
  localtime_r(&before, &earlier);
  return earlier.tm_gmtoff <= clock.tm_gmtoff;
}

}  // namespace

// A plan keys thousands of days and journal entries, nearly all as they
// should be.
Time NormalizeDayKey(Time storedKey) {
  return IsSureMidnight(storedKey) ? storedKey : SnapToKey(storedKey, StripTime);
}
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
