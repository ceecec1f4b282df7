#pragma once

#include <cstdint>
#include <unordered_map>

namespace velm {

// Calendar time in whole seconds since 1970-01-01 00:00:00 UTC, split into
// local time through the C library, so TZ governs it.
using Time = std::int64_t;
using TimeSpan = std::int64_t;

constexpr TimeSpan kSecondsPerHour = 3600;
constexpr TimeSpan kSecondsPerDay = 24 * kSecondsPerHour;

struct LocalTime {
  int year = 1970;
  int month = 1;      // 1..12
  int day = 1;        // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int dayOfWeek = 5;  // 1 = Sunday .. 7 = Saturday
};

LocalTime ToLocal(Time time);
// Normalises out-of-range fields as mktime does (day 32 is the next month's 1st).
// A clock time that comes twice, where the clocks go back, is its first
// coming; one that never comes, where they go forward, is the time after the gap.
Time MakeLocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// The day's local midnight; where a day has none, the time its clock begins.
Time StripTime(Time time);
Time GetToday();
// The local midnight of the Sunday that begins the date's week.
Time WeekKey(Time time);
// The 1st of the date's month at local midnight.
Time MonthKey(Time time);
// The same clock time `days` calendar days later, whatever daylight saving
// does in between; a day's key gives that day's key.
Time AddDays(Time time, int days);
// The number of days of a month (1..12) of a year.
int DaysInMonth(int year, int month);
// Day d (0 = Sunday .. 6 = Saturday) of the week that begins on `sunday`.
Time WeekdayDate(Time sunday, int d);
// Older files key weeks by 24-hour steps back from a day, an hour off the
// Sunday's midnight when a daylight-saving change lies between. A key less
// than half a day off a Sunday's midnight maps to it; any other time is
// returned as it is.
Time NormalizeWeekKey(Time storedKey);
bool IsSameWeekKey(Time storedKey, Time sunday);
// A plan written where daylight saving changes on other dates than here, or
// where the standard offset has changed since, keys its days and months
// hours off the local midnight once shifted (23:00 the day before, 02:00).
// A key less than half a day off maps to the nearest midnight or 1st of a
// month; any other time is returned as it is.
Time NormalizeDayKey(Time storedKey);
Time NormalizeMonthKey(Time storedKey);

// NormalizeWeekKey for the many keys of one file, which name a few hundred
// weeks between them: each distinct key goes through the C library once.
class WeekKeyNormalizer {
 public:
  Time operator()(Time storedKey);

 private:
  std::unordered_map<Time, Time> known_;
};

// Names the system's zone file in TZ when TZ is unset. Without it the C
// library looks at that file again on every local-time conversion, which
// makes loading a large plan many times slower.
void PinLocalTimeZone();

// Seconds west of UTC for standard time, as the platform gives it.
std::int32_t TimeZoneOffset();

}  // namespace velm
