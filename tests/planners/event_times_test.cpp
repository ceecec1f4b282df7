/*
 * Checks the rules behind the event time fields: conversion to and from the twelve hour clock,
 * limits on typed values, spin steps, and the verdict given when an event is confirmed. Check
 * takes the day, the event being edited, the new start and end, and the text. The first calls pass
 * no day and test the input by itself; later ones add a day with two events to test overlaps.
 */
#include "planners/event_times.h"

#include <gtest/gtest.h>

#include "tests/support/sample_plan.h"
#include "tests/support/scoped_time_zone.h"

namespace {

using velm::test::EventTime;

TEST(EventTimes, TimesShowOnTheTwelveHourClockAndComeBack) {
  const velm::test::ScopedTimeZone zone(velm::test::kNewYork);
  const struct {
    int hour, minute, shownHour;
    // Midnight shows as 12 with pm false and noon as 12 with pm true; 13:30 shows as 1:30 with pm
    // true.
    bool pm;
  } cases[] = {{0, 0, 12, false}, {9, 5, 9, false}, {11, 59, 11, false}, {12, 0, 12, true}, {13, 30, 1, true},
               {23, 45, 11, true}};
  for (const auto& c : cases) {
    const velm::event_times::ClockFields fields = velm::event_times::ToFields(EventTime(c.hour, c.minute));
    EXPECT_EQ(fields.hour, c.shownHour) << c.hour;
    EXPECT_EQ(fields.minute, c.minute) << c.hour;
    EXPECT_EQ(fields.pm, c.pm) << c.hour;
    EXPECT_EQ(velm::event_times::FromFields(fields), EventTime(c.hour, c.minute)) << c.hour;
  }
}

TEST(EventTimes, FieldsClampAndSpinsWrap) {
  EXPECT_EQ(velm::event_times::ClampHour(0), 1);
  EXPECT_EQ(velm::event_times::ClampHour(75), 12);
  EXPECT_EQ(velm::event_times::ClampMinute(75), 59);
  EXPECT_EQ(velm::event_times::ClampMinute(-3), 0);
  EXPECT_EQ(velm::event_times::SpinHour(11, 1), 12);
  EXPECT_EQ(velm::event_times::SpinHour(12, 1), 1);
  EXPECT_EQ(velm::event_times::SpinHour(1, -1), 12);
  EXPECT_EQ(velm::event_times::SpinHour(12, -1), 11);
  // A step goes to the next quarter mark, not fifteen minutes on: 7 goes up to 15 or down to 0.
  // Past either end it wraps, so 59 up gives 0 and 0 down gives 45.
  const struct {
    int minute, step, expected;
  } quarters[] = {{7, 1, 15}, {45, 1, 0}, {7, -1, 0}, {15, -1, 0}, {0, -1, 45}, {59, 1, 0}};
  for (const auto& q : quarters) {
    EXPECT_EQ(velm::event_times::SpinMinute(q.minute, q.step), q.expected) << q.minute << " " << q.step;
  }
}

TEST(EventTimes, OkRefusesAnEndBeforeTheStartAndABlankTextAndWarnsOfOverlaps) {
  const velm::test::ScopedTimeZone zone(velm::test::kNewYork);
  using velm::event_times::Verdict;
  EXPECT_EQ(velm::event_times::Check(nullptr, nullptr, EventTime(17, 0), EventTime(16, 0), "Gym"), Verdict::Invalid);
  EXPECT_EQ(velm::event_times::Check(nullptr, nullptr, EventTime(9, 0), EventTime(9, 0), " \r\n "), Verdict::Invalid);
  // An end equal to the start is allowed; an earlier one is not.
  EXPECT_EQ(velm::event_times::Check(nullptr, nullptr, EventTime(9, 0), EventTime(9, 0), "Gym"), Verdict::Accept);

  CDayPlan day(velm::MakeLocalTime(2024, 3, 12));
  day.AddEvent(EventTime(9, 30), EventTime(9, 45), "Call", nullptr);
  day.AddEvent(EventTime(11, 0), EventTime(12, 0), "Lunch", nullptr);
  const struct {
    int startHour, endHour;
    // Touching is no overlap: 10 to 11 ends as Lunch starts, and 12 to 13 starts as Lunch ends. 9
    // to 10 encloses the call.
    Verdict expected;
  } cases[] = {{9, 10, Verdict::Overlaps}, {10, 11, Verdict::Accept}, {8, 9, Verdict::Accept},
               {10, 12, Verdict::Overlaps}, {12, 13, Verdict::Accept}};
  for (const auto& c : cases) {
    EXPECT_EQ(velm::event_times::Check(&day, nullptr, EventTime(c.startHour, 0), EventTime(c.endHour, 0), "New"),
              c.expected)
        << c.startHour << "-" << c.endHour;
  }
  // The same hours gave Overlaps in the first case above; naming the call as the edited event
  // leaves it out of the comparison.
  EXPECT_EQ(velm::event_times::Check(&day, day.GetEvent(0), EventTime(9, 0), EventTime(10, 0), "Call"), Verdict::Accept)
      << "the event being edited does not overlap itself";
}

}  // namespace
