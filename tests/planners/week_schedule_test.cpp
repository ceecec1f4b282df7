/*
 * Checks the rows that make up one day's column in the week's schedule. ColumnRows takes two
 * plans: the day's own, which fills the part from 5:00AM to midnight, and the next day's, which
 * fills the night up to 4:00AM. It mixes events with free rows, and CellText turns a row into its
 * times and text. A row has to be read with the same two plans it was made from.
 */
#include "planners/week_schedule.h"

#include <gtest/gtest.h>

#include "tests/support/sample_plan.h"
#include "tests/support/scoped_time_zone.h"

namespace {

using velm::test::EventTime;
using Lines = std::vector<std::string>;

class WeekSchedule : public testing::Test {
 protected:
  // Builds the rows anew on each call, so a test can add an event and ask again.
  Lines Shown() const {
    Lines lines;
    for (const velm::week_schedule::Row& row : velm::week_schedule::ColumnRows(day, next)) {
      lines.push_back(velm::week_schedule::CellText(day, next, row));
    }
    return lines;
  }
  static void Add(CDayPlan& plan, int sh, int sm, int eh, int em, const char* text) {
    plan.AddEvent(EventTime(sh, sm), EventTime(eh, em), text, nullptr);
  }

  velm::test::ScopedTimeZone zone{velm::test::kNewYork};
  CDayPlan day{velm::MakeLocalTime(2024, 3, 11)};
  CDayPlan next{velm::MakeLocalTime(2024, 3, 12)};
};

TEST_F(WeekSchedule, AnEmptyDayRunsFromFiveInTheMorningToFourTheNextMorning) {
  const Lines rows = Shown();
  // Rows 0 to 18 are the hours from 5:00AM to 11:00PM and rows 19 to 23 those from midnight to
  // 4:00AM, 19 + 5 = 24.
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_EQ(rows.front(), "5:00AM");
  EXPECT_EQ(rows[18], "11:00PM");
  EXPECT_EQ(rows[19], "12:00AM");
  EXPECT_EQ(rows.back(), "4:00AM");
}

TEST_F(WeekSchedule, AnEventStandsBetweenFreeRowsWithItsTextUnderItsTimes) {
  Add(day, 9, 15, 9, 45, "Standup");
  const Lines rows = Shown();
  // The event adds two rows to the 24: its own, and a free one at 9:46AM for the rest of the hour.
  // Row 3 is 8:00AM, as the column starts at five, so the event is row 5.
  ASSERT_EQ(rows.size(), 26u);
  EXPECT_EQ((Lines(rows.begin() + 3, rows.begin() + 8)),
            (Lines{"8:00AM", "9:00AM", "9:15AM 9:45AM\nStandup", "9:46AM", "10:00AM"}));
  const velm::week_schedule::Row event = velm::week_schedule::ColumnRows(day, next)[5];
  EXPECT_EQ(velm::day_calendar::MinimumLines(day, event), 1);
}

TEST_F(WeekSchedule, AnEventInsideAnEarlierOneFollowsItWithoutFreeTimeBetween) {
  Add(day, 19, 30, 21, 0, "Choir rehearsal");
  // The call ends at 8:15PM, but the rehearsal lasts until nine. Free time goes on a minute after
  // the later end, at 9:01PM and not at 8:16PM.
  Add(day, 20, 0, 20, 15, "Call");
  const Lines rows = Shown();
  const auto choir = std::find(rows.begin(), rows.end(), "7:30PM 9:00PM\nChoir rehearsal");
  ASSERT_NE(choir, rows.end());
  EXPECT_EQ((Lines(choir - 1, choir + 5)),
            (Lines{"7:00PM", "7:30PM 9:00PM\nChoir rehearsal", "8:00PM 8:15PM\nCall", "9:01PM", "10:00PM", "11:00PM"}));
}

TEST_F(WeekSchedule, AnEventToMidnightIsFollowedByItsMinuteAfterAndTheNight) {
  Add(day, 23, 0, 23, 59, "Late call");
  const Lines rows = Shown();
  const auto late = std::find(rows.begin(), rows.end(), "11:00PM 11:59PM\nLate call");
  ASSERT_NE(late, rows.end());
  // The minute after 11:59PM is midnight, and the night part starts with its own midnight row, so
  // the same label comes twice.
  EXPECT_EQ(*(late + 1), "12:00AM");
  EXPECT_EQ(*(late + 2), "12:00AM");
}

TEST_F(WeekSchedule, TheNightBelongsToTheNextDaysPlan) {
  Add(next, 4, 30, 4, 45, "Early flight");
  // This shift starts before five in the day's own plan, so it has no row here, but its end at
  // 6:00 moves the first free row to 6:01AM.
  Add(day, 4, 0, 6, 0, "Night shift");
  const std::vector<velm::week_schedule::Row> rows = velm::week_schedule::ColumnRows(day, next);
  EXPECT_EQ(velm::week_schedule::CellText(day, next, rows.front()), "6:01AM") << "the day begins after the shift";
  // The flight is followed by one more row, so it is second from the end.
  const velm::week_schedule::Row& flight = rows[rows.size() - 2];
  EXPECT_TRUE(flight.night);
  EXPECT_EQ(velm::week_schedule::CellText(day, next, flight), "4:30AM 4:45AM\nEarly flight");
  // Compares addresses, since the row has to lead back to the very plan that holds the event.
  EXPECT_EQ(&velm::week_schedule::PlanOf(day, next, flight), &next);
}

// As on the Daily Calendar after a morning event that ends at noon: the
// part begins after an earlier event only when that ends later than its start.
TEST_F(WeekSchedule, ANightEventEndingAtFiveLeavesTheDayToBeginAtFive) {
  Add(day, 4, 0, 5, 0, "Night shift");
  EXPECT_EQ(Shown().front(), "5:00AM");
  // An end at 5:00 does not pass the start of the day, so the first row stayed at five. This end
  // at 5:10 does, and the first row becomes 5:11AM.
  Add(day, 4, 30, 5, 10, "Early flight");
  EXPECT_EQ(Shown().front(), "5:11AM");
}

// A night event that starts inside one running past five keeps a row.
TEST_F(WeekSchedule, ANightEventInsideOneRunningPastFiveStillHasARow) {
  Add(next, 4, 0, 6, 0, "Night shift");
  Add(next, 4, 30, 4, 45, "Early flight");
  const Lines rows = Shown();
  // Guards the next line: size() is unsigned, and size() - 2 would wrap round for a shorter list.
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[rows.size() - 2], "4:00AM 6:00AM\nNight shift");
  EXPECT_EQ(rows.back(), "4:30AM 4:45AM\nEarly flight");
  Add(day, 9, 0, 12, 0, "Workshop");
  const std::vector<velm::week_schedule::Row> all = velm::week_schedule::ColumnRows(day, next);
  // Event numbers start from 0 in each plan, so number 0 alone could also be the night shift of
  // the next day. The night flag tells them apart.
  const auto workshop = std::find_if(all.begin(), all.end(), [](const auto& row) { return row.event == 0 && !row.night; });
  ASSERT_NE(workshop, all.end());
  // Three hours need at least three lines, where the half hour of the standup needed one.
  EXPECT_EQ(velm::day_calendar::MinimumLines(day, *workshop), 3);
}

}  // namespace
