/*
 * Checks that day, week and month keys, which are moments of local midnight, come out right where
 * days are not 24 hours long. Each fixture sets a time zone for its tests: New York, where the
 * change falls after midnight, and Havana, where it falls on midnight itself. Expected moments
 * mostly come from MakeLocalTime, which is itself checked against fixed UTC seconds in the Havana
 * tests. Keys stored some hours off are then put through the normalizing functions, which must
 * bring them back to the proper key or leave them alone.
 */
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
  // A member rather than a local, so the zone is in force before the test's body makes its first
  // time.
  ScopedTimeZone zone_{test::kNewYork};
};

TEST_F(NewYorkDates, StripTimeAndTodayGiveLocalMidnight) {
  // On this day 15:30 comes only 14 and a half hours after midnight. Taking 15:30 off as seconds
  // would land at 23:00 on the 7th.
  const Time afternoon = MakeLocalTime(2026, 3, 8, 15, 30);
  EXPECT_EQ(StripTime(afternoon), MakeLocalTime(2026, 3, 8));
  // Sets the present that GetToday sees, so the result does not depend on the day the test runs.
  const ScopedClock clock(afternoon);
  EXPECT_EQ(GetToday(), MakeLocalTime(2026, 3, 8));
  EXPECT_EQ(ToLocal(GetToday()).hour, 0);
}

TEST_F(NewYorkDates, WeekKeyIsTheSundaysMidnightAcrossDaylightSavingChanges) {
  struct Case {
    int month, day;
    int sundayMonth, sundayDay;
  };
  // Covers the Sunday itself, days after each clock change, the Saturday that closes a week, and 1
  // January, whose week began on 28 December of the year before.
  for (const Case c : {Case{3, 8, 3, 8}, Case{3, 10, 3, 8}, Case{3, 14, 3, 8}, Case{11, 3, 11, 1},
                       Case{11, 7, 11, 1}, Case{12, 17, 12, 13}, Case{1, 1, 12, 28}}) {
    const int sundayYear = c.sundayMonth == 12 && c.month == 1 ? 2025 : 2026;
    const Time key = WeekKey(MakeLocalTime(2026, c.month, c.day, 13));
    EXPECT_EQ(key, MakeLocalTime(sundayYear, c.sundayMonth, c.sundayDay)) << c.month << "/" << c.day;
    // Days of the week count from 1 for Sunday.
    EXPECT_EQ(ToLocal(key).dayOfWeek, 1);
    EXPECT_EQ(ToLocal(key).hour, 0);
  }
}

TEST_F(NewYorkDates, OldHourOffWeekKeysMapToTheirSunday) {
  const Time springSunday = MakeLocalTime(2026, 3, 8);
  const Time fallSunday = MakeLocalTime(2026, 11, 1);
  // Keys made by stepping 24 hours back from a later weekday.
  const Time springOldKey = MakeLocalTime(2026, 3, 10) - 2 * kSecondsPerDay;  // Saturday 23:00
  // 8 March has 23 hours and 1 November 25. Going 48 hours back from Tuesday's midnight therefore
  // goes an hour too far in spring and stops an hour short in fall.
  const Time fallOldKey = MakeLocalTime(2026, 11, 3) - 2 * kSecondsPerDay;    // Sunday 01:00
  EXPECT_EQ(ToLocal(springOldKey).hour, 23);
  EXPECT_EQ(ToLocal(fallOldKey).hour, 1);
  EXPECT_EQ(NormalizeWeekKey(springOldKey), springSunday);
  EXPECT_EQ(NormalizeWeekKey(fallOldKey), fallSunday);
  EXPECT_TRUE(IsSameWeekKey(springOldKey, springSunday));
  EXPECT_TRUE(IsSameWeekKey(fallSunday, fallSunday));
  EXPECT_FALSE(IsSameWeekKey(springSunday + 12 * kSecondsPerHour, springSunday)) << "half a day off: no key";
  EXPECT_FALSE(IsSameWeekKey(MakeLocalTime(2026, 3, 15), springSunday));
}

TEST_F(NewYorkDates, DayAndMonthKeysHoursOffMapToTheNearestMidnight) {
  const Time day = MakeLocalTime(2026, 1, 15);
  const Time month = MakeLocalTime(2026, 1, 1);
  // off is added to both keys; day and month are what normalizing must then give.
  const struct {
    const char* name;
    TimeSpan off;
    Time day, month;
  } cases[] = {
      {"on the key", 0, day, month},
      {"an hour before", -kSecondsPerHour, day, month},
      {"an hour after", kSecondsPerHour, day, month},
      {"two hours after (a standard offset changed)", 2 * kSecondsPerHour, day, month},
      {"three hours before", -3 * kSecondsPerHour, day, month},
      {"eleven hours after", 11 * kSecondsPerHour, day, month},
      {"half a day after: no key's", 12 * kSecondsPerHour, day + 12 * kSecondsPerHour,
       month + 12 * kSecondsPerHour},
  };
  for (const auto& c : cases) {
    // An hour before the month's key is 23:00 on 31 December, so normalizing has to round to the
    // nearest midnight; cutting off the time would give the day, or the month, before.
    EXPECT_EQ(NormalizeDayKey(day + c.off), c.day) << c.name;
    EXPECT_EQ(NormalizeMonthKey(month + c.off), c.month) << c.name;
  }
  // A valid day key, but too far from the first of a month to stand for one, so it comes back
  // unchanged.
  EXPECT_EQ(NormalizeMonthKey(day), day) << "mid-month: not a month's key";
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
  // One object takes the whole list, so a result it kept from an earlier key of the same day would
  // show if given for another. The fourth key is the same moment as the second: 49 hours lie
  // between the two midnights, and 48 are taken off.
  WeekKeyNormalizer normalize;
  for (const Time key : keys) EXPECT_EQ(normalize(key), NormalizeWeekKey(key)) << key;
}

TEST_F(NewYorkDates, StepsByCalendarDays) {
  const Time fallSunday = MakeLocalTime(2026, 11, 1);
  // The first step crosses the 25-hour Sunday, so adding 24 hours for each day would give 23:00 of
  // the day before from Monday on.
  for (int d = 0; d < 7; ++d) {
    const Time day = WeekdayDate(fallSunday, d);
    EXPECT_EQ(day, MakeLocalTime(2026, 11, 1 + d));
    EXPECT_EQ(ToLocal(day).dayOfWeek, d + 1);
  }
  // Nine o'clock stays nine o'clock although only 23 hours pass; 24 hours would give ten.
  EXPECT_EQ(AddDays(MakeLocalTime(2026, 3, 7, 9), 1), MakeLocalTime(2026, 3, 8, 9));
  EXPECT_EQ(AddDays(MakeLocalTime(2026, 3, 1), 7), MakeLocalTime(2026, 3, 8));
  EXPECT_EQ(AddDays(MakeLocalTime(2026, 1, 1), -1), MakeLocalTime(2025, 12, 31));
}

TEST_F(NewYorkDates, AKeysCalendarStepsGiveKeys) {
  const Time spring = MakeLocalTime(2024, 3, 10);
  const Time fall = MakeLocalTime(2024, 11, 3);
  EXPECT_EQ(AddDays(fall, 7), MakeLocalTime(2024, 11, 10));
  EXPECT_EQ(AddDays(MakeLocalTime(2024, 3, 17), -7), spring);
  EXPECT_EQ(AddDays(spring, 1), MakeLocalTime(2024, 3, 11));
  EXPECT_EQ(AddDays(fall, -1), MakeLocalTime(2024, 11, 2));
}

TEST_F(NewYorkDates, MonthKeyIsTheFirstAtMidnight) {
  // The last minute of November is in standard time while the month's first midnight was still in
  // summer time, so the offset at the given time is not the one the key needs.
  EXPECT_EQ(MonthKey(MakeLocalTime(2026, 11, 30, 23, 59)), MakeLocalTime(2026, 11, 1));
}

// Havana moves its clocks at midnight: in 2020 Sunday 8 March had no
// midnight (00:00 was 01:00) and Sunday 1 November had two.
class HavanaDates : public testing::Test {
 protected:
  ScopedTimeZone zone_{"America/Havana"};
  static constexpr Time kFirstNovemberMidnight = 1604203200;  // 04:00 UTC, summer time
  static constexpr Time kEighthMarchStart = 1583643600;       // 05:00 UTC, 01:00 summer time
};

TEST_F(HavanaDates, AMidnightThatComesTwiceIsTheFirstWhateverWasAskedBefore) {
  // The C library's guess follows the month it was last asked about.
  for (const int monthAskedBefore : {7, 12}) {
    // Called only for its effect on the C library, so the result is dropped. July leaves it in
    // summer time and December in standard time. It is repeated before each check because the
    // check before it has asked about other months.
    const auto askFirst = [monthAskedBefore] { MakeLocalTime(2020, monthAskedBefore, 1); };
    askFirst();
    EXPECT_EQ(MakeLocalTime(2020, 11, 1), kFirstNovemberMidnight) << monthAskedBefore;
    askFirst();
    // The clock goes back from 01:00 to 00:00, so 90 minutes after the first midnight it shows
    // 00:30 for the second time. The day still starts at the first midnight.
    EXPECT_EQ(StripTime(kFirstNovemberMidnight + 90 * 60), kFirstNovemberMidnight) << monthAskedBefore;
    askFirst();
    EXPECT_EQ(WeekKey(MakeLocalTime(2020, 11, 4, 12)), kFirstNovemberMidnight) << monthAskedBefore;
    askFirst();
    EXPECT_EQ(MonthKey(MakeLocalTime(2020, 11, 20)), kFirstNovemberMidnight) << monthAskedBefore;
  }
  // Half past midnight also comes twice, and again the first is meant.
  EXPECT_EQ(MakeLocalTime(2020, 11, 1, 0, 30), kFirstNovemberMidnight + 30 * 60);
}

TEST_F(HavanaDates, StoredDayKeysNormalizeToTheDaysKey) {
  // The summer-time hour from 00:00 to 01:00 lies between the two midnights.
  const Time secondMidnight = kFirstNovemberMidnight + kSecondsPerHour;
  EXPECT_EQ(NormalizeDayKey(kFirstNovemberMidnight), kFirstNovemberMidnight) << "the first midnight";
  EXPECT_EQ(NormalizeDayKey(secondMidnight), kFirstNovemberMidnight) << "the second midnight";
  EXPECT_EQ(NormalizeDayKey(kEighthMarchStart), kEighthMarchStart) << "no midnight: where the clock begins";
  // This moment reads 23:00 on the 7th, yet the nearest start of a day is the 8th's.
  EXPECT_EQ(NormalizeDayKey(kEighthMarchStart - kSecondsPerHour), kEighthMarchStart) << "an hour before it";
  EXPECT_EQ(NormalizeDayKey(MakeLocalTime(2020, 11, 2)), MakeLocalTime(2020, 11, 2)) << "the day after";
}

TEST_F(HavanaDates, ADayWithoutMidnightIsKeyedWhereItsClockBegins) {
  EXPECT_EQ(MakeLocalTime(2020, 3, 8), kEighthMarchStart);
  EXPECT_EQ(StripTime(MakeLocalTime(2020, 3, 8, 15)), kEighthMarchStart);
  EXPECT_EQ(WeekKey(MakeLocalTime(2020, 3, 12)), kEighthMarchStart);
  EXPECT_EQ(AddDays(MakeLocalTime(2020, 3, 7), 1), kEighthMarchStart);
  for (int d = 1; d < 7; ++d) {
    // The key stands at 01:00 on the clock, but the days stepped to have a midnight and must be
    // keyed there, not at 01:00.
    const Time day = WeekdayDate(kEighthMarchStart, d);
    EXPECT_EQ(day, StripTime(day)) << d;
    EXPECT_EQ(ToLocal(day).day, 8 + d) << d;
    EXPECT_EQ(ToLocal(day).hour, 0) << d;
  }
  // From a key the steps lead to other keys, so the 01:00 it starts from is not carried over to
  // days that have a midnight.
  EXPECT_EQ(AddDays(kEighthMarchStart, 7), MakeLocalTime(2020, 3, 15));
  EXPECT_EQ(AddDays(kEighthMarchStart, -7), MakeLocalTime(2020, 3, 1));
  EXPECT_EQ(AddDays(MakeLocalTime(2020, 3, 7, 9), 1), MakeLocalTime(2020, 3, 8, 9)) << "a clock time keeps its clock";
}

TEST(TimeZoneOffset, IsSecondsWestOfUtcForStandardTime) {
  {
    const ScopedTimeZone zone(test::kNewYork);
    // Positive to the west: New York's five hours behind give 5 * 3600, and Berlin's one hour
    // ahead gives -3600.
    EXPECT_EQ(TimeZoneOffset(), 18000);
  }
  {
    const ScopedTimeZone zone(test::kBerlin);
    EXPECT_EQ(TimeZoneOffset(), -3600);
  }
}

}  // namespace
}  // namespace velm
