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
Time MakeLocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// The day's local midnight.
Time StripTime(Time time);
Time GetToday();
// The local midnight of the Sunday that begins the date's week.
Time WeekKey(Time time);
// The 1st of the date's month at local midnight.
Time MonthKey(Time time);
// The same clock time `days` calendar days later, whatever daylight saving does in between.
Time AddDays(Time time, int days);
// The number of days of a month (1..12) of a year.
int DaysInMonth(int year, int month);
// Day d (0 = Sunday .. 6 = Saturday) of the week that begins on `sunday`.
Time WeekdayDate(Time sunday, int d);
// Older files key weeks by 24-hour steps back from a day, an hour off the
// Sunday's midnight when a daylight-saving change lies between. Such a key
// maps to its Sunday's midnight; any other time is returned as it is.
Time NormalizeWeekKey(Time storedKey);
bool IsSameWeekKey(Time storedKey, Time sunday);
// A plan written where daylight saving changes on other dates than here
// keys its days and months an hour off the local midnight (23:00 the day
// before, or 01:00). Such a key maps to its day's midnight or its month's
// 1st; any other time is returned as it is.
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
