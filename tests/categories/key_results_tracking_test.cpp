/*
 * Checks how the key results of a plan become a list, a run of week columns and the texts in the
 * week cells. Each test fills the fixture's plan through Project and Block, then builds the list
 * or the weeks from it. KeyResultWeekRange comes first for everything about weeks: its result
 * feeds the titles, the header columns, the width and the grid. The current time is passed in and
 * the time zone is fixed, so the expected dates do not depend on the machine.
 */
#include "categories/key_results_tracking.h"

#include <gtest/gtest.h>

#include "core/plan.h"
#include "projects/project.h"
#include "tests/support/scoped_time_zone.h"

namespace velm::test {
namespace {

using List = KeyResultList;

// Projects of 2026 in New York, whose clocks go forward on March 8 and
// back on November 1.
class KeyResultsTrackingTest : public testing::Test {
 protected:
  // The plan owns the project and the reference points into it, so a test can go on changing what
  // the plan holds. Ids count up from 1 in each test, because the fixture is built anew each time.
  CVELMProject& Project(const std::string& name, Time start, int weeks) {
    auto owned = std::make_unique<CVELMProject>();
    owned->id = ++lastId_;
    owned->name = name;
    owned->start = start;
    owned->weeks = weeks;
    return *plan_.projects.Append(std::move(owned));
  }
  CVELMBlock& Block(CVELMProject& project, const std::string& title, bool must, bool keyResult) {
    CVELMBlock& block = *project.AddNewBlock(plan_.blocks, must);
    block.numberedNickLabel = title;
    block.keyResult = keyResult;
    return block;
  }
  std::vector<std::string> Titles(Time now) const {
    const KeyResultWeeks weeks = KeyResultWeekRange(plan_, now);
    std::vector<std::string> titles;
    for (int k = 0; k < weeks.count; ++k) titles.push_back(weeks.Title(k));
    return titles;
  }

  ScopedTimeZone zone_{kNewYork};
  Plan plan_;
  std::int32_t lastId_ = 0;
};

// Four sections are expected from four projects with seven blocks' worth of conditions: Alpha's
// heading, its two must key results, and Delta's heading. Gamma has no key result and is left out
// whole. Delta's key result is not a must outcome, so it earns the heading but no row of its own.
TEST_F(KeyResultsTrackingTest, ListsEachProjectWithKeyResultsAndItsMustKeyResults) {
  CVELMProject& alpha = Project("Alpha", MakeLocalTime(2026, 3, 1), 4);
  CVELMBlock& first = Block(alpha, "(3/20-JD) Plan", true, true);
  first.number = 1;
  first.must = true;
  Block(alpha, "not a key result", true, false);
  CVELMBlock& done = Block(alpha, "(-) Done", true, true);
  done.accomplished = true;
  done.number = -1;
  Block(Project("Gamma", MakeLocalTime(2026, 3, 1), 4), "none", true, false);
  Block(Project("Delta", MakeLocalTime(2026, 3, 1), 4), "not a must outcome", false, true);

  const List list(plan_);
  ASSERT_EQ(list.SectionCount(false), 4);
  // A heading has no number at all, while the accomplished block with number -1 has an empty one.
  // Number 1 on a must block reads "1*".
  const std::vector<std::pair<std::string, std::string>> rows{
      {"(none)", "Alpha"}, {"1*", "(3/20-JD) Plan"}, {"", "(-) Done"}, {"(none)", "Delta"}};
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(list.Text({s, List::kNumber, 0}, false).value_or("(none)"), rows[s].first) << s;
    EXPECT_EQ(list.Text({s, List::kKeyResult, 0}, false).value_or("(none)"), rows[s].second) << s;
  }
  const ColorRef colours[] = {kPaletteLightBlue, kPalettePaleYellow, kPaletteGrey, kPaletteLightBlue};
  for (int s = 0; s < 4; ++s) {
    for (const int column : {List::kNumber, List::kKeyResult}) EXPECT_EQ(list.Color({s, column, 0}), colours[s]) << s;
    EXPECT_FALSE(list.Enabled({s, List::kKeyResult, 0}));
  }
}

// Alpha covers 3/1 to 3/28 and Beta 3/15 to 4/11, which together give six weeks. The third project
// starts in January and would stretch the range if projects without key results counted.
TEST_F(KeyResultsTrackingTest, WeeksRunFromTheFirstStartToTheLastEndWholeAcrossTheSpringChange) {
  Block(Project("Alpha", MakeLocalTime(2026, 3, 1), 4), "a", true, true);
  Block(Project("Beta", MakeLocalTime(2026, 3, 15), 4), "b", true, true);
  Project("No key results", MakeLocalTime(2026, 1, 4), 30);
  EXPECT_EQ(Titles(MakeLocalTime(2026, 4, 1, 10)),
            (std::vector<std::string>{"3/1 - 3/7", "3/8 - 3/14", "3/15 - 3/21", "3/22 - 3/28", "3/29 - 4/4",
                                      "4/5 - 4/11"}));
  const KeyResultWeeks weeks = KeyResultWeekRange(plan_, MakeLocalTime(2026, 4, 1, 10));
  // March 8 has 23 hours, so two weeks counted as 336 hours from March 1 would land on 1:00 on
  // March 15. The weeks have to be stepped by calendar days.
  EXPECT_EQ(weeks.WeekStart(2), MakeLocalTime(2026, 3, 15)) << "a Sunday's midnight after the change";
  const std::vector<GridColumn> header = KeyResultWeekColumns(weeks, true);
  ASSERT_EQ(header.size(), 7U);
  EXPECT_EQ(header.back().title, "");
  EXPECT_EQ(KeyResultWeekColumns(weeks, false).size(), 6U);
  EXPECT_EQ(KeyResultWeeksWidth(weeks), 6 * 80 + 150);
}

// November 1 has 25 hours. Seven times 24 hours from its midnight would end at 23:00 on November
// 7, and the following titles would all be a day early.
TEST_F(KeyResultsTrackingTest, AWeekAcrossTheAutumnChangeStillRunsSundayToSaturday) {
  Block(Project("Fall", MakeLocalTime(2026, 10, 25), 3), "f", true, true);
  EXPECT_EQ(Titles(MakeLocalTime(2026, 11, 20, 10)),
            (std::vector<std::string>{"10/25 - 10/31", "11/1 - 11/7", "11/8 - 11/14"}));
  // The week of 11/15 ends with Saturday the 21st. At 23:00 that day it is still left out, and at
  // midnight on the 22nd it becomes the fourth week.
  EXPECT_EQ(KeyResultWeekRange(plan_, MakeLocalTime(2026, 11, 21, 23)).count, 3) << "a week not fully passed";
  EXPECT_EQ(KeyResultWeekRange(plan_, MakeLocalTime(2026, 11, 22)).count, 4);
}

// The project itself ends on January 17, but the weeks go on up to now. From January 4 to March 28
// there are 84 days, so 12 weeks; the week of 3/29 is still running on April 1.
TEST_F(KeyResultsTrackingTest, APastProjectRunsToTheLastWeekThatHasFullyPassed) {
  Block(Project("Old", MakeLocalTime(2026, 1, 4), 2), "o", true, true);
  const std::vector<std::string> titles = Titles(MakeLocalTime(2026, 4, 1, 10));
  ASSERT_EQ(titles.size(), 12U);
  EXPECT_EQ(titles.back(), "3/22 - 3/28");
  EXPECT_EQ(KeyResultWeekRange(Plan{}, MakeLocalTime(2026, 4, 1)).count, 0) << "no key results, no weeks";
}

// Section 0 is the project's row and section 1 its block, with the week's index as the column.
// March 1 and 15 are Sundays and open weeks 0 and 2, while March 11 lies inside week 1 and so
// leaves its cell empty. Durations are given in seconds: 90 * 60 reads "90m".
TEST_F(KeyResultsTrackingTest, ACellShowsTheTimeScheduledOnItsWeeksFirstDay) {
  CVELMProject& alpha = Project("Alpha", MakeLocalTime(2026, 3, 1), 4);
  CVELMBlock& block = Block(alpha, "a", true, true);
  block.schedule.SetDay(plan_, MakeLocalTime(2026, 3, 1), true, 90 * 60, false);
  block.schedule.SetDay(plan_, MakeLocalTime(2026, 3, 11), true, 3600, false);
  block.schedule.SetDay(plan_, MakeLocalTime(2026, 3, 15), true, 0, false);
  const KeyResultWeekGrid grid(plan_, KeyResultWeekRange(plan_, MakeLocalTime(2026, 3, 20)));
  auto text = [&grid](int s, int week) { return grid.Text({s, week, 0}, false).value_or("(none)"); };
  EXPECT_EQ(text(1, 0), "90m");
  EXPECT_EQ(text(1, 1), "") << "a Wednesday only";
  EXPECT_EQ(text(1, 2), "****") << "scheduled without a duration";
  EXPECT_EQ(text(0, 0), "(none)") << "the project's row";
}

}  // namespace
}  // namespace velm::test
