/*
 * Checks the monthly overview of one project's blocks, a grid of twelve columns that begins with
 * the current month. MonthColumnOf turns a due date into a column, and the grid uses the clock,
 * the plan and the nickname setting to fill its cells. Cells are copies taken when the grid is
 * built or the nickname command runs, so later changes to a block or to the month show only after
 * such a fill.
 */
#include "categories/key_results_monthly.h"

#include <gtest/gtest.h>

#include "core/command_ids.h"
#include "core/plan.h"
#include "platform/clock.h"
#include "projects/project.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scripted_menus.h"

namespace velm::test {
namespace {

TEST(MonthColumnOf, CountsTheTwelveMonthsFromTodays) {
  ScopedTimeZone zone(kNewYork);
  const Time today = MakeLocalTime(2027, 3, 10, 9);
  struct Case {
    const char* name;
    Time due;
    std::optional<int> column;
  };
  // The column is the distance in whole months and the day plays no part: January 2028 is 12 + 1 -
  // 3 = 10. Results below 0 or above 11 have no column, as for February 2027 with -1 and March
  // 2028 with 12.
  const Case cases[] = {
      {"this month", MakeLocalTime(2027, 3, 1), 0},
      {"May this year", MakeLocalTime(2027, 5, 10), 2},
      {"January next year", MakeLocalTime(2028, 1, 15), 10},
      {"February next year", MakeLocalTime(2028, 2, 28), 11},
      {"February this year", MakeLocalTime(2027, 2, 28), std::nullopt},
      {"March next year", MakeLocalTime(2028, 3, 1), std::nullopt},
      {"two years on", MakeLocalTime(2029, 1, 1), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(MonthColumnOf(c.due, today), c.column) << c.name;
}

// A project of March 2027 with dated blocks, some in the same month.
class KeyResultsMonthlyTest : public testing::Test {
 protected:
  KeyResultsMonthlyTest() {
    auto owned = std::make_unique<CVELMProject>();
    owned->id = 7;
    owned->name = "Expansion";
    // The plan takes ownership, and the returned pointer is kept for adding blocks.
    project_ = plan_.projects.Append(std::move(owned));
    Block("Lease signed", MakeLocalTime(2027, 5, 10));
    Block("No date", std::nullopt);
    Block("Staff hired", MakeLocalTime(2027, 5, 28))->accomplished = true;
    Block("Old goal", MakeLocalTime(2027, 2, 1));
    Block("Opened", MakeLocalTime(2028, 1, 15));
  }

  CVELMBlock* Block(const std::string& outcome, std::optional<Time> due) {
    CVELMBlock* block = project_->AddNewBlock(plan_.blocks, false);
    block->outcome = outcome;
    // The nickname is the first four characters, so "Lease signed" becomes "Leas".
    block->nickName = outcome.substr(0, 4);
    block->hasDate = due.has_value();
    // An undated block stores 0 here, so hasDate has to be asked before this value is used.
    block->byWhen = due.value_or(0);
    return block;
  }
  std::string Text(const KeyResultsMonthly& grid, int column, int i) {
    return grid.Text({0, column, i}, false).value_or("(none)");
  }

  // Declared before the clock, whose start is a local time and so depends on the zone.
  ScopedTimeZone zone_{kNewYork};
  ScopedClock clock_{MakeLocalTime(2027, 3, 10, 9)};
  Plan plan_;
  CVELMProject* project_ = nullptr;
  // The grid changes this setting through a reference, which lets the tests read the switch from
  // outside.
  std::int32_t nickNames_ = 0;
};

TEST_F(KeyResultsMonthlyTest, PutsEachDatedBlockInItsMonthInProjectOrder) {
  const KeyResultsMonthly grid(plan_, project_->id, nickNames_);
  EXPECT_EQ(grid.firstMonth(), 3);
  EXPECT_EQ(grid.project(), project_);
  // May is two months after March, so both May blocks share column 2, in the order they were
  // added.
  ASSERT_EQ(grid.ItemCount(0, 2, false), 2);
  EXPECT_EQ(Text(grid, 2, 0), "Lease signed");
  EXPECT_EQ(Text(grid, 2, 1), "Staff hired");
  EXPECT_EQ(grid.Color({0, 2, 0}), kPalettePaleYellow);
  EXPECT_EQ(grid.Color({0, 2, 1}), kPaletteGrey) << "accomplished";
  EXPECT_EQ(grid.Color({0, 2, 2}), kPaletteWhite) << "no such cell";
  EXPECT_EQ(Text(grid, 10, 0), "Opened");
  // Counting all columns also catches a block that landed in a wrong month.
  int shown = 0;
  for (int column = 0; column < 12; ++column) shown += grid.ItemCount(0, column, false);
  EXPECT_EQ(shown, 3) << "no date, and February of this year, are not shown";
}

TEST_F(KeyResultsMonthlyTest, WithoutAProjectItShowsNothing) {
  const KeyResultsMonthly grid(plan_, -1, nickNames_);
  EXPECT_EQ(grid.project(), nullptr);
  for (int column = 0; column < 12; ++column) EXPECT_EQ(grid.ItemCount(0, column, false), 0);
}

TEST_F(KeyResultsMonthlyTest, NickNamesAreTakenAgainWhenSwitched) {
  KeyResultsMonthly grid(plan_, project_->id, nickNames_);
  EXPECT_EQ(MenuLines(grid.RowsMenu({})->items), (std::vector<std::string>{"View Outcome by Nick Name"}));
  // The nickname was "Leas" until now, so the new text can only appear if the cells are filled
  // again.
  project_->GetBlock(plan_.blocks, 0, false)->nickName = "Lease";
  EXPECT_EQ(Text(grid, 2, 0), "Lease signed") << "cells keep what they took";
  EXPECT_EQ(grid.RunRowsCommand({}, command::kNickNames).refresh, Refresh::All);
  EXPECT_EQ(nickNames_, 1);
  EXPECT_EQ(Text(grid, 2, 0), "Lease");
  EXPECT_EQ(grid.ItemCount(0, 2, false), 2) << "filled afresh, not added to";
  EXPECT_EQ(grid.RowsMenu({})->items.front().text, "View Outcome by Full Text");
}

TEST_F(KeyResultsMonthlyTest, AFillInALaterMonthStartsFromThatMonth) {
  KeyResultsMonthly grid(plan_, project_->id, nickNames_);
  // Replaces the March clock after the grid was built; the grid itself moves on only with the
  // command below.
  const ScopedClock april(MakeLocalTime(2027, 4, 2, 9));
  grid.RunRowsCommand({}, command::kNickNames);
  EXPECT_EQ(grid.firstMonth(), 4);
  EXPECT_EQ(Text(grid, 1, 0), "Leas") << "May is now one month on";
}

}  // namespace
}  // namespace velm::test
