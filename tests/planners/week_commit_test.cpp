/*
 * Checks the text, colours and day totals worked out for a week's table of committed time. A
 * block's row 0 is the block itself and the rows below are its actions; columns 0 and 1 hold
 * number and text, and day d stands in column d + 2. The tests change schedules through the plan,
 * rebuild the week's index and then ask for cells, so a change of schedule must be followed by a
 * rebuild before it is read.
 */
#include "planners/week_commit.h"

#include <gtest/gtest.h>

#include "core/plan.h"
#include "core/planned_item.h"
#include "tests/support/scoped_time_zone.h"

namespace {

using velm::MakeLocalTime;
constexpr velm::TimeSpan kMinute = 60;

class WeekCommit : public testing::Test {
 protected:
  WeekCommit() {
    block = week().AddNewBlock(plan);
    block->outcome = "Ship v2";
    action = block->AddNewAction(plan.actions);
    action->text = "Write the notes";
    week().RebuildIndex(plan);
  }
  CWeekPage& week() { return plan.weeks.IndexedWeek(sunday, plan); }
  void Commit(CAction& item, int day, velm::TimeSpan minutes) {
    // Zero minutes takes the commitment away, as the flag passed before the length becomes false.
    item.schedule.SetDay(plan, velm::week_commit::DayDate(week(), day), minutes != 0, minutes * kMinute, false);
    week().RebuildIndex(plan);
  }

  velm::test::ScopedTimeZone zone{velm::test::kNewYork};
  Plan plan;
  const velm::Time sunday = MakeLocalTime(2024, 11, 3);
  CVELMBlock* block = nullptr;
  CAction* action = nullptr;
};

TEST_F(WeekCommit, DayCellsShowTheTimeCommittedAndDaysFallOnTheirCalendarDates) {
  // The Sunday is the day New York's clocks go back and lasts 25 hours. Adding 24 hours to its
  // midnight would give 11:00PM on the same day, so the dates have to be counted by calendar.
  for (int d = 0; d < 7; ++d) EXPECT_EQ(velm::week_commit::DayDate(week(), d), MakeLocalTime(2024, 11, 3 + d)) << d;
  Commit(*action, 2, 60);
  // Day 2 is column 4. Column 3, day 1, stays blank.
  EXPECT_EQ(velm::week_commit::CellText(week(), 0, 4, 1), "60m");
  EXPECT_EQ(velm::week_commit::CellText(week(), 0, 3, 1), "");
  EXPECT_EQ(velm::week_commit::CellText(week(), 0, 1, 0), "Ship v2");
  EXPECT_EQ(velm::week_commit::CellText(week(), 0, 1, 1), "Write the notes");
  EXPECT_EQ(velm::week_commit::CellText(week(), 0, 0, 0), "1");
  EXPECT_EQ(velm::week_commit::DayTotals(week())[2], 60 * kMinute);
  Commit(*action, 2, 0);
  EXPECT_EQ(velm::week_commit::CellText(week(), 0, 4, 1), "");
}

TEST_F(WeekCommit, ADaysTotalAddsTheBlockAndItsActions) {
  // No rebuild is needed here, since Commit makes one right after. The total is then 30 + 45 = 75
  // minutes.
  block->schedule.SetDay(plan, velm::week_commit::DayDate(week(), 1), true, 30 * kMinute, false);
  Commit(*action, 1, 45);
  EXPECT_EQ(velm::week_commit::DayTotals(week())[1], 75 * kMinute);
  EXPECT_EQ(velm::week_commit::DayTotals(week())[0], 0);
}

TEST_F(WeekCommit, RowsAreColouredByBlockAndDoneState) {
  EXPECT_EQ(velm::week_commit::CellColor(week(), 0, 1, 0), kPalettePaleYellow);
  EXPECT_EQ(velm::week_commit::CellColor(week(), 0, 1, 1), kPaletteWhite);
  EXPECT_EQ(velm::week_commit::CellColor(week(), 0, 5, 1), kPaletteWhite);
  action->done = true;
  EXPECT_EQ(velm::week_commit::CellColor(week(), 0, 1, 1), kPaletteGrey);
  block->accomplished = true;
  EXPECT_EQ(velm::week_commit::CellColor(week(), 0, 0, 0), kPaletteGrey);
}

}  // namespace
