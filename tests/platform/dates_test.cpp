#include "platform/dates.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using test::ScopedTimeZone;

// In New York, 2026 daylight saving begins on Sunday 8 March and ends on Sunday 1 November.
class NewYorkDates : public testing::Test {
 protected:
  ScopedTimeZone zone_{test::kNewYork};
};

TEST_F(NewYorkDates, StripTimeAndTodayGiveLocalMidnight) {
  const Time afternoon = MakeLocalTime(2026, 3, 8, 15, 30);
  EXPECT_EQ(StripTime(afternoon), MakeLocalTime(2026, 3, 8));
  const ScopedClock clock(afternoon);
  EXPECT_EQ(GetToday(), MakeLocalTime(2026, 3, 8));
  EXPECT_EQ(ToLocal(GetToday()).hour, 0);
}

TEST_F(NewYorkDates, WeekKeyIsTheSundaysMidnightAcrossDaylightSavingChanges) {
  struct Case {
    int month, day;
    int sundayMonth, sundayDay;
  };
  for (const Case c : {Case{3, 8, 3, 8}, Case{3, 10, 3, 8}, Case{3, 14, 3, 8}, Case{11, 3, 11, 1},
                       Case{11, 7, 11, 1}, Case{12, 17, 12, 13}, Case{1, 1, 12, 28}}) {
    const int sundayYear = c.sundayMonth == 12 && c.month == 1 ? 2025 : 2026;
    const Time key = WeekKey(MakeLocalTime(2026, c.month, c.day, 13));
    EXPECT_EQ(key, MakeLocalTime(sundayYear, c.sundayMonth, c.sundayDay)) << c.month << "/" << c.day;
    EXPECT_EQ(ToLocal(key).dayOfWeek, 1);
    EXPECT_EQ(ToLocal(key).hour, 0);
  }
}

TEST_F(NewYorkDates, OldHourOffWeekKeysMapToTheirSunday) {
  const Time springSunday = MakeLocalTime(2026, 3, 8);
  const Time fallSunday = MakeLocalTime(2026, 11, 1);
  // Keys made by stepping 24 hours back from a later weekday.
  const Time springOldKey = MakeLocalTime(2026, 3, 10) - 2 * kSecondsPerDay;  // Saturday 23:00
  const Time fallOldKey = MakeLocalTime(2026, 11, 3) - 2 * kSecondsPerDay;    // Sunday 01:00
  EXPECT_EQ(ToLocal(springOldKey).hour, 23);
  EXPECT_EQ(ToLocal(fallOldKey).hour, 1);
  EXPECT_EQ(NormalizeWeekKey(springOldKey), springSunday);
  EXPECT_EQ(NormalizeWeekKey(fallOldKey), fallSunday);
  EXPECT_TRUE(IsSameWeekKey(springOldKey, springSunday));
  EXPECT_TRUE(IsSameWeekKey(fallSunday, fallSunday));
  EXPECT_FALSE(IsSameWeekKey(springSunday + 3 * kSecondsPerHour, springSunday));
  EXPECT_FALSE(IsSameWeekKey(MakeLocalTime(2026, 3, 15), springSunday));
}

TEST_F(NewYorkDates, DayAndMonthKeysAnHourOffMapToTheirMidnight) {
  const Time day = MakeLocalTime(2026, 1, 15);
  const Time month = MakeLocalTime(2026, 1, 1);
  EXPECT_EQ(NormalizeDayKey(day - kSecondsPerHour), day) << "23:00 the day before";
  EXPECT_EQ(NormalizeDayKey(day + kSecondsPerHour), day);
  EXPECT_EQ(NormalizeDayKey(day), day);
  EXPECT_EQ(NormalizeDayKey(day + 2 * kSecondsPerHour), day + 2 * kSecondsPerHour) << "not a key: left alone";
  EXPECT_EQ(NormalizeMonthKey(month - kSecondsPerHour), month) << "31 December, 23:00";
  EXPECT_EQ(NormalizeMonthKey(month + kSecondsPerHour), month);
  EXPECT_EQ(NormalizeMonthKey(day), day);
}

TEST_F(NewYorkDates, AFilesWeekKeysNormalizeAsEachAlone) {
  const Time fallSunday = MakeLocalTime(2026, 11, 1);
  // Keys of one day that normalize differently, each seen more than once.
  const Time keys[] = {fallSunday,
                       fallSunday + kSecondsPerHour,
                       fallSunday + 3 * kSecondsPerHour,
                       MakeLocalTime(2026, 11, 3) - 2 * kSecondsPerDay,
                       MakeLocalTime(2026, 3, 10) - 2 * kSecondsPerDay,
                       fallSunday + kSecondsPerHour,
                       fallSunday,
                       fallSunday + 3 * kSecondsPerHour};
  WeekKeyNormalizer normalize;
  for (const Time key : keys) EXPECT_EQ(normalize(key), NormalizeWeekKey(key)) << key;
}

TEST_F(NewYorkDates, StepsByCalendarDays) {
  const Time fallSunday = MakeLocalTime(2026, 11, 1);
  for (int d = 0; d < 7; ++d) {
    const Time day = WeekdayDate(fallSunday, d);
    EXPECT_EQ(day, MakeLocalTime(2026, 11, 1 + d));
    EXPECT_EQ(ToLocal(day).dayOfWeek, d + 1);
  }
  EXPECT_EQ(AddDays(MakeLocalTime(2026, 3, 7, 9), 1), MakeLocalTime(2026, 3, 8, 9));
  EXPECT_EQ(AddDays(MakeLocalTime(2026, 3, 1), 7), MakeLocalTime(2026, 3, 8));
  EXPECT_EQ(AddDays(MakeLocalTime(2026, 1, 1), -1), MakeLocalTime(2025, 12, 31));
}

TEST_F(NewYorkDates, MonthKeyIsTheFirstAtMidnight) {
  EXPECT_EQ(MonthKey(MakeLocalTime(2026, 11, 30, 23, 59)), MakeLocalTime(2026, 11, 1));
}

TEST(TimeZoneOffset, IsSecondsWestOfUtcForStandardTime) {
  {
    const ScopedTimeZone zone(test::kNewYork);
    EXPECT_EQ(TimeZoneOffset(), 18000);
  }
  {
    const ScopedTimeZone zone(test::kBerlin);
    EXPECT_EQ(TimeZoneOffset(), -3600);
  }
}

}  // namespace
}  // namespace velm
