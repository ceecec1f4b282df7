/*
 * Checks how a day's events and free time are laid out as rows for the morning and the afternoon.
 * Tests add events to a day, and Shown turns the rows of one half into "time | event" strings for
 * comparison. Free rows stand on whole hours, or a minute after an event's end when that falls
 * inside an hour. Rows refer to events by index, so the text, time and height functions need the
 * same day the rows were made from.
 */
#include "planners/day_calendar.h"

#include <gtest/gtest.h>

#include "core/plan.h"
#include "tests/support/sample_plan.h"
#include "tests/support/scoped_time_zone.h"

namespace {

using velm::day_calendar::Half;
using velm::test::EventTime;
using Lines = std::vector<std::string>;

// Each row as "time | event".
Lines Shown(const CDayPlan& day, Half half) {
  Lines lines;
  for (const velm::day_calendar::Row& row : velm::day_calendar::Rows(day, half)) {
    lines.push_back(velm::day_calendar::TimeText(day, row) + " | " + velm::day_calendar::EventText(day, row));
  }
  return lines;
}

// Builds the expected free rows for hours from up to but not including to. Hours 0 and 12 both
// show as 12, and 13 shows as 01.
Lines FreeHours(int from, int to, const char* suffix) {
  Lines lines;
  for (int hour = from; hour < to; ++hour) {
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    lines.push_back((shown < 10 ? "0" : "") + std::to_string(shown) + ":00" + suffix + " | ");
  }
  return lines;
}

class DayCalendar : public testing::Test {
 protected:
  void Add(int sh, int sm, int eh, int em, const char* text) {
    day.AddEvent(EventTime(sh, sm), EventTime(eh, em), text, nullptr);
  }
  velm::test::ScopedTimeZone zone{velm::test::kNewYork};
  CDayPlan day{velm::MakeLocalTime(1999, 6, 15)};
};

TEST_F(DayCalendar, AnEmptyDayHasTwelveFreeHoursEachHalf) {
  Lines morning = FreeHours(0, 12, "AM");
  EXPECT_EQ(Shown(day, Half::Morning), morning);
  EXPECT_EQ(Shown(day, Half::Afternoon), FreeHours(12, 24, "PM"));
}

TEST_F(DayCalendar, AnEventStandsBetweenFreeRowsThatStartWhereItEnds) {
  Add(9, 30, 10, 15, "Stand-up");
  Lines expected = FreeHours(0, 9, "AM");
  // The 9:00 row stays because the event starts at 9:30. Free time resumes at 10:16, one minute
  // after the end, and then returns to whole hours.
  expected.insert(expected.end(), {"09:00AM | ", "09:30AM 10:15AM | Stand-up", "10:16AM | ", "11:00AM | "});
  EXPECT_EQ(Shown(day, Half::Morning), expected);
}

TEST_F(DayCalendar, AMorningEventPastNoonEndsTheMorningAndStartsTheAfternoonAfterIt) {
  Add(11, 0, 13, 30, "Lunch");
  const Lines morning = Shown(day, Half::Morning);
  EXPECT_EQ(morning.back(), "11:00AM 01:30PM | Lunch");
  const Lines afternoon = Shown(day, Half::Afternoon);
  // Lunch covers 12:00 to 13:30, so the afternoon opens at 1:31 and has no 12:00 row.
  EXPECT_EQ(afternoon.front(), "01:31PM | ");
  EXPECT_EQ(std::count(afternoon.begin(), afternoon.end(), "12:00PM | "), 0);
}

// The walk stops at a morning event running past noon; one starting inside
// it before noon still gets its row.
TEST_F(DayCalendar, AnEventInsideAMorningEventPastNoonStillHasARow) {
  Add(11, 0, 13, 30, "Lunch");
  Add(11, 30, 11, 45, "Call Ann");
  const Lines morning = Shown(day, Half::Morning);
  ASSERT_GE(morning.size(), 2u);
  EXPECT_EQ(morning[morning.size() - 2], "11:00AM 01:30PM | Lunch");
  EXPECT_EQ(morning.back(), "11:30AM 11:45AM | Call Ann");
  const std::vector<velm::day_calendar::Row> rows = velm::day_calendar::Rows(day, Half::Morning);
  // The row carries the event's index in the day: Lunch is 0 and the call is 1.
  EXPECT_EQ(rows.back().event, 1);
}

// Overlaps the user accepted: events in the order of their starts, free
// time only where no event runs.
TEST(DayCalendarOverlaps, EventsFollowTheirStartsAndFreeRowsFillOnlyTheGaps) {
  struct Event {
    int sh, sm, eh, em;
    const char* text;
  };
  const struct {
    const char* name;
    // Listed by start. In the first case B ends at 9:45 inside A, so free time resumes at 10:01,
    // after the later of the two ends, not at 9:46.
    std::vector<Event> events;
    // Rows from 8:00 on. The eight rows for 12AM to 7AM are skipped unchecked, so a case must not
    // start an event before 8:00.
    Lines afterEight;
  } cases[] = {
      {"inside an earlier event",
       {{9, 0, 10, 0, "A"}, {9, 30, 9, 45, "B"}},
       {"08:00AM | ", "09:00AM 10:00AM | A", "09:30AM 09:45AM | B", "10:01AM | ", "11:00AM | "}},
      {"running past an earlier event",
       {{9, 0, 9, 30, "A"}, {9, 15, 10, 15, "B"}},
       {"08:00AM | ", "09:00AM 09:30AM | A", "09:15AM 10:15AM | B", "10:16AM | ", "11:00AM | "}},
      {"a gap after two overlapping",
       {{8, 0, 9, 0, "A"}, {8, 30, 9, 30, "B"}, {10, 0, 10, 30, "C"}},
       {"08:00AM 09:00AM | A", "08:30AM 09:30AM | B", "09:31AM | ", "10:00AM 10:30AM | C", "10:31AM | ",
        "11:00AM | "}},
      {"touching, not overlapping",
       {{9, 0, 10, 0, "A"}, {10, 0, 10, 30, "B"}},
       {"08:00AM | ", "09:00AM 10:00AM | A", "10:00AM 10:30AM | B", "10:31AM | ", "11:00AM | "}},
  };
  const velm::test::ScopedTimeZone zone{velm::test::kNewYork};
  for (const auto& c : cases) {
    // Events add up on a day, so each case gets a fresh one.
    CDayPlan day{velm::MakeLocalTime(1999, 6, 15)};
    for (const Event& e : c.events) day.AddEvent(EventTime(e.sh, e.sm), EventTime(e.eh, e.em), e.text, nullptr);
    const Lines morning = Shown(day, Half::Morning);
    EXPECT_EQ(Lines(morning.begin() + 8, morning.end()), c.afterEight) << c.name;
  }
}

TEST_F(DayCalendar, EventRowsTakeALineForEachWholeHour) {
  Add(14, 0, 17, 0, "Workshop");
  Add(15, 30, 15, 30, "Reminder");
  const std::vector<velm::day_calendar::Row> rows = velm::day_calendar::Rows(day, Half::Afternoon);
  // Rows are found by event index, because free rows around the events shift their positions.
  const auto workshop = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.event == 0; });
  ASSERT_NE(workshop, rows.end());
  // From 14:00 to 17:00 is three whole hours, hence three lines.
  EXPECT_EQ(velm::day_calendar::MinimumLines(day, *workshop), 3);
  const auto reminder = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.event == 1; });
  ASSERT_NE(reminder, rows.end());
  EXPECT_EQ(velm::day_calendar::TimeText(day, *reminder), "03:30PM") << "no end for an event without length";
  EXPECT_EQ(velm::day_calendar::RowStart(day, velm::day_calendar::Rows(day, Half::Afternoon).front()),
            EventTime(12, 0));
}

}  // namespace
