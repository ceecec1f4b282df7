/*
 * Checks the table that decides which project pages print and how their columns are titled. The
 * first test asks IsPrinted and SectionsOf about page codes, with and without a project. The
 * second builds a project with a fixed start date and compares the titles from PageColumns with
 * literal dates.
 */
#include "projects/project_print_table.h"

#include <gtest/gtest.h>

#include "core/screen_ids.h"
#include "projects/project.h"
#include "tests/support/scoped_time_zone.h"

namespace velm::test {
namespace {

using namespace project_print;

std::vector<std::string> Titles(const std::vector<GridColumn>& columns) {
  std::vector<std::string> titles;
  for (const GridColumn& column : columns) titles.push_back(column.title);
  return titles;
}

// A commit page prints when the project reaches its first week. With five weeks, 111 (weeks 1 to
// 4) and 222 (from week 5) print but 333 (from week 9) does not; 5550 prints for week 5 and 6660
// does not. With no project these pages stay out.
TEST(ProjectPrintTable, TheCommitPagesPrintAsFarAsTheProjectReaches) {
  CVELMProject fiveWeeks;
  fiveWeeks.weeks = 5;
  CVELMProject fortyWeeks;
  fortyWeeks.weeks = 40;
  const struct {
    int code;
    const CVELMProject* project;
    bool printed;
  } cases[] = {
      {kTimeline, nullptr, true},        {kMustOutcomeGrid, nullptr, true}, {111, nullptr, false},
      {1110, nullptr, false},            {111, &fiveWeeks, true},           {222, &fiveWeeks, true},
      {333, &fiveWeeks, false},          {777, &fortyWeeks, true},          {5550, &fiveWeeks, true},
      {6660, &fiveWeeks, false},         {9222, &fortyWeeks, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsPrinted(c.code, c.project), c.printed) << c.code << " weeks " << (c.project ? c.project->weeks : 0);
  }
  EXPECT_EQ(SectionsOf(print_kind::kProjectCommitDays).size(), 157u)
      << "the timeline, then a page for each week of the longest project";
  EXPECT_EQ(SectionsOf(print_kind::kProjectCommitDays).front(), kTimeline) << "the Commit > Weeks timeline first";
  EXPECT_EQ(SectionsOf(print_kind::kProjectMustOutcome), (std::vector<int>{64, 11}));
  EXPECT_TRUE(SectionsOf(99).empty());
}

// Titles count calendar days from the start, across the change of the clocks.
TEST(ProjectPrintTable, WeekAndDayColumnsAreTitledWithTheirDates) {
  ScopedTimeZone zone(kNewYork);
  CVELMProject project;
  project.weeks = 5;
  project.start = MakeLocalTime(2024, 3, 3);
  EXPECT_EQ(Titles(PageColumns(111, project)), (std::vector<std::string>{"Pri", "Outcomes / Actions",
                                                                          "Mar 03 - Mar 09", "Mar 10 - Mar 16",
                                                                          "Mar 17 - Mar 23", "Mar 24 - Mar 30"}));
  // Week 5 starts 28 days after Mar 03, on Mar 31. The page keeps its other three week columns
  // with empty titles, so the layout stays the same for a short project.
  EXPECT_EQ(Titles(PageColumns(222, project)),
            (std::vector<std::string>{"Pri", "Outcomes / Actions", "Mar 31 - Apr 06", "", "", ""}));
  // 2220 is week 2 by days. It opens on Mar 10, the day New York's clocks go forward.
  const std::vector<GridColumn> days = PageColumns(2220, project);
  EXPECT_EQ(Titles(days), (std::vector<std::string>{"Pri", "Outcomes / Actions", "Mar 10", "Mar 11", "Mar 12",
                                                    "Mar 13", "Mar 14", "Mar 15", "Mar 16"}));
  EXPECT_EQ(days[0].click, CellClick::Menu);
  EXPECT_TRUE(PageColumns(kCreateGrid, project).empty());
}

}  // namespace
}  // namespace velm::test
