/*
 * Checks the calendar arithmetic of a project's weeks and days, the cells of its timeline pages
 * and the codes that stand for printed pages. The fixture builds a short project by hand for the
 * first two; the codes are tried on a separate project of 40 weeks. Pages read the plan when
 * asked, so a schedule changed after a page was made still shows.
 */
#include "projects/commit_timeline.h"

#include <gtest/gtest.h>

#include "core/action.h"
#include "core/command_ids.h"
#include "core/plan.h"
#include "projects/project.h"
#include "projects/project_print_table.h"
#include "projects/timeline_pages.h"
#include "tests/support/scoped_time_zone.h"

namespace velm::test {
namespace {

// A project of 5 weeks from Sunday 10/20/2002, across the autumn change of
// the clocks, with one block of a must action and a plain one.
class CommitTimelineTest : public testing::Test {
 protected:
  CommitTimelineTest() {
    project_.weeks = 5;
    project_.start = MakeLocalTime(2002, 10, 20);
    block_ = project_.AddNewBlock(plan_.blocks, true);
    block_->numberedNickLabel = "(-) Ship it";
    for (const bool must : {true, false}) {
      CAction* action = block_->AddNewAction(plan_.actions);
      action->must = must;
      action->text = must ? "Must" : "Plain";
    }
  }

  ScopedTimeZone zone_{kNewYork};
  Plan plan_;
  CVELMProject project_;
  CVELMBlock* block_ = nullptr;
};

TEST_F(CommitTimelineTest, WeeksAndDaysAreCalendarSteps) {
  EXPECT_EQ(ProjectWeek(project_, 1), MakeLocalTime(2002, 10, 27));
  EXPECT_EQ(ProjectWeek(project_, 2), MakeLocalTime(2002, 11, 3));
  // Clocks go back on 10/27, so that day has 25 hours; adding 8 times 24 hours would land on 10/27
  // at 23:00.
  EXPECT_EQ(ProjectDay(project_, 8), MakeLocalTime(2002, 10, 28));
  EXPECT_EQ(WeekRangeTitle(project_, 1, "%#m/%#d"), "10/27 - 11/2");
}

// Section 0 is the dark band; the week-by-day page names the weekdays and
// lists every action whatever the action view.
TEST_F(CommitTimelineTest, TimelinePagesFollowTheActionViewButTheDayPagesShowAll) {
  using Layout = TimelinePage::Layout;
  const TimelinePage weeks(plan_, project_, Layout::FourWeeks, 1, command::kViewMustActions);
  const TimelinePage days(plan_, project_, Layout::WeekByDay, 0, command::kViewMustActions);
  EXPECT_EQ(weeks.SectionCount(true), 2);
  // The block and its must action; the day page below adds the plain action, which makes 3.
  EXPECT_EQ(weeks.ItemCount(1, 0, true), 2);
  EXPECT_EQ(days.ItemCount(1, 0, true), 3);
  EXPECT_EQ(weeks.Color({0, 0, 0}), kPaletteDarkGrey);
  EXPECT_EQ(days.Text({0, project_print::kPageFirstUnit, 0}, false), "Su");
  EXPECT_EQ(days.Text({0, project_print::kPageFirstUnit + 6, 0}, false), "S");
  EXPECT_EQ(weeks.Text({1, project_print::kPageOutcome, 0}, false), "(-) Ship it");

  // Week 5 (page 2, first column) as planned.
  block_->schedule.SetWeek(plan_, ProjectWeek(project_, 4), true, 0, false);
  // Week index 4 is column 0 of page index 1. The next column would be a sixth week, past the
  // project's end, and stays blank.
  EXPECT_EQ(weeks.Text({1, project_print::kPageFirstUnit, 0}, false), "****");
  EXPECT_EQ(weeks.Text({1, project_print::kPageFirstUnit + 1, 0}, false), "");
}

TEST_F(CommitTimelineTest, PagesOfLongProjectsHaveCodesOfTheirOwn) {
  using namespace project_print;
  CVELMProject forty;
  forty.weeks = 40;
  // Pages count from 1 here: 40 weeks fill 10 pages of four, so page 11 is not printed.
  EXPECT_EQ(FourWeekPage(FourWeekCode(10)), 10);
  EXPECT_EQ(WeekByDayPage(WeekByDayCode(40)), 40);
  EXPECT_EQ(FourWeekCode(7), 777);
  EXPECT_TRUE(IsPrinted(FourWeekCode(10), &forty));
  EXPECT_FALSE(IsPrinted(FourWeekCode(11), &forty));
  EXPECT_TRUE(IsPrinted(WeekByDayCode(40), &forty));
  EXPECT_FALSE(IsPrinted(WeekByDayCode(41), &forty));
  // 0 is no page number, so it tells that the code is not one of a four-week page.
  EXPECT_EQ(FourWeekPage(kTimeline), 0);
}

}  // namespace
}  // namespace velm::test
