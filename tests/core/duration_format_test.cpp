/*
 * Pins down two ways to write a time span: a short one with a single unit, and a long one that
 * splits the span into weeks, days, hours and minutes.
 */
#include "core/duration_format.h"

#include <gtest/gtest.h>

namespace velm {
namespace {

constexpr TimeSpan kMinute = 60;

TEST(DurationFormat, ShortFormChangesUnitAtOneHundred) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // Each unit is used up to 99 and always rounds down. So 100 minutes become 1h, 100 hours 4d, and
  // 120 days 17w with one day lost.
  for (const Case c :
       {Case{0, ""}, Case{59, ""}, Case{90 * kMinute, "90m"}, Case{99 * kMinute, "99m"}, Case{100 * kMinute, "1h"},
        Case{150 * kMinute, "2h"}, Case{99 * kSecondsPerHour, "99h"}, Case{100 * kSecondsPerHour, "4d"},
        Case{5 * kSecondsPerDay, "5d"}, Case{99 * kSecondsPerDay, "99d"}, Case{100 * kSecondsPerDay, "14w"},
        Case{120 * kSecondsPerDay, "17w"}}) {
    EXPECT_EQ(FormatShortDuration(c.span), c.text) << c.span;
  }
}

TEST(DurationFormat, LongFormAlwaysEndsInMinutes) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // Units that are zero are skipped, except the minutes. Left-over seconds are dropped, so 59 of
  // them still give 0m.
  for (const Case c : {Case{0, "0m"}, Case{90 * kMinute, "1h30m"},
                       Case{10 * kSecondsPerDay + 2 * kSecondsPerHour + 5 * kMinute, "1w3d2h5m"},
                       Case{7 * kSecondsPerDay, "1w0m"}, Case{3 * kSecondsPerDay + 59, "3d0m"}}) {
    EXPECT_EQ(FormatDurationParts(c.span), c.text) << c.span;
  }
}

}  // namespace
}  // namespace velm
