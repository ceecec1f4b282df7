/*
 * Checks the month grid: which dates its 42 cells hold, what text a cell shows on screen and in
 * print, and how a height is divided among its six rows. The date tests run over months chosen for
 * their first weekday, their length or a clock change. The text tests fill a plan's journal and
 * day plans, then ask for a cell's text by date. All dates are local midnights, so the fixtures
 * set the New York zone before any date is made.
 */
#include "planners/month_grid_cells.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/plan.h"
#include "tests/support/sample_plan.h"
#include "tests/support/scoped_time_zone.h"

namespace {

using velm::MakeLocalTime;
using velm::Time;
using velm::test::EventTime;

// Names for the printed argument of CellText, so that calls read clearly.
constexpr bool kScreen = false;
constexpr bool kPrinted = true;

struct MonthCase {
  const char* name;
  int year, month;
  int firstYear, firstMonth, firstDay;
  // Position of the 1st among the cells, counted from 0: a month beginning on a Tuesday has 2,
  // after Sunday and Monday.
  int indexOfThe1st;
  int lastYear, lastMonth, lastDay;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const MonthCase& c, std::ostream* out) { *out << c.name; }

class GridDates : public testing::TestWithParam<MonthCase> {
 protected:
  velm::test::ScopedTimeZone zone{velm::test::kNewYork};
};

// Whatever the shown day and hour, six whole weeks of local midnights, one
// calendar day apart, Sunday first.
TEST_P(GridDates, SixWeeksOfMidnightsFromTheSundayBeforeThe1st) {
  const MonthCase& c = GetParam();
  const auto cells = velm::month_grid::CellDates(MakeLocalTime(c.year, c.month, 15, 17, 45));
  EXPECT_EQ(cells.front(), MakeLocalTime(c.firstYear, c.firstMonth, c.firstDay));
  EXPECT_EQ(cells[c.indexOfThe1st], MakeLocalTime(c.year, c.month, 1));
  EXPECT_EQ(cells.back(), MakeLocalTime(c.lastYear, c.lastMonth, c.lastDay));
  for (int k = 0; k < velm::month_grid::kCells; ++k) {
    EXPECT_EQ(velm::StripTime(cells[k]), cells[k]) << k;
    // Weekdays count from 1 for Sunday, so cell 0 must give 1 and cell 6 must give 7.
    EXPECT_EQ(velm::ToLocal(cells[k]).dayOfWeek, k % 7 + 1) << k;
    if (k > 0) {
      // AddDays steps by calendar day. Neighbouring midnights are 23 or 25 hours apart at a clock
      // change, so adding a fixed 24 hours would miss one.
      EXPECT_EQ(velm::AddDays(cells[k - 1], 1), cells[k]) << k;
    }
  }
}

// June 1999 runs from 30 May, with the 1st at index 2, to 10 July, 41 days on. A month beginning
// on a Sunday still gets a full week before it: August 1999 starts at 25 July, with the 1st at
// index 7.
INSTANTIATE_TEST_SUITE_P(
    Months, GridDates,
    testing::Values(MonthCase{"June1999BeginsOnATuesday", 1999, 6, 1999, 5, 30, 2, 1999, 7, 10},
                    MonthCase{"August1999BeginsOnASundayAWeekIn", 1999, 8, 1999, 7, 25, 7, 1999, 9, 4},
                    MonthCase{"February2009ShortAndBeginningOnASunday", 2009, 2, 2009, 1, 25, 7, 2009, 3, 7},
                    MonthCase{"March2024ClocksGoForward", 2024, 3, 2024, 2, 25, 5, 2024, 4, 6},
                    MonthCase{"November2024ClocksGoBack", 2024, 11, 2024, 10, 27, 5, 2024, 12, 7}),
    [](const auto& info) { return std::string(info.param.name); });

class CellTexts : public testing::Test {
 protected:
  void AddEvent(Time date, int hour, int minute, const char* text) {
    // Start and end are the same, as the cell shows start times alone.
    plan.dayPlans.FindOrCreateDay(date).AddEvent(EventTime(hour, minute), EventTime(hour, minute), text,
                                                         nullptr);
  }
  std::string Text(Time date, bool printed) {
    return velm::month_grid::CellText(plan.journal, plan.dayPlans, date, printed);
  }

  velm::test::ScopedTimeZone zone{velm::test::kNewYork};
  Plan plan;
  const Time june15 = MakeLocalTime(1999, 6, 15);
};

TEST_F(CellTexts, ScreenShowsStartTimesAndPrintAddsEachEventsText) {
  plan.journal.GetEntry(june15, true)->text = "Saw the dentist at last.";
  AddEvent(june15, 9, 0, "Dentist");
  // An event without text leaves no line in either form, so 2:30 PM is missing from both expected
  // texts.
  AddEvent(june15, 14, 30, "");
  AddEvent(june15, 16, 0, "Gym");
  EXPECT_EQ(Text(june15, kScreen), "15 (J)\n09:00 AM\n04:00 PM");
  EXPECT_EQ(Text(june15, kPrinted), "15 (J)\n09:00 AM Dentist\n04:00 PM Gym");
  EXPECT_EQ(Text(MakeLocalTime(1999, 6, 16), kScreen), "16") << "a day without plan or entry";
}

TEST_F(CellTexts, TheScreenMarksOnlyEntriesWithTextPrintedPagesEveryEntry) {
  struct Case {
    const char* name;
    const char* text;
    bool markedOnScreen;
  };
  const Case cases[] = {{"plain text", "Notes", true},
                        {"empty text", "", false},
                        {"rich text with words", "{\\rtf1\\ansi Notes\\par}", true},
                        {"rich text without words", "{\\rtf1\\ansi }", false}};
  for (const Case& c : cases) {
    // Every case rewrites the text of the same entry, so the entry exists throughout, even when
    // its text is empty.
    plan.journal.GetEntry(june15, true)->text = c.text;
    EXPECT_EQ(Text(june15, kScreen), c.markedOnScreen ? "15 (J)" : "15") << c.name;
    EXPECT_EQ(Text(june15, kPrinted), "15 (J)") << c.name;
    // Goes by the entry's existence, as print does, and not by whether it has words, as the screen
    // does.
    EXPECT_TRUE(velm::month_grid::HasJournalEntry(plan.journal, june15)) << c.name;
  }
  EXPECT_FALSE(velm::month_grid::HasJournalEntry(plan.journal, MakeLocalTime(1999, 6, 16)));
}

// Each day's marks stay in its own cell across the clock changes.
TEST_F(CellTexts, MarksStayOnTheirDaysAcrossClockChanges) {
  // In 2024 New York's clocks go forward on 10 March and back on 3 November, so these days have 23
  // and 25 hours.
  for (const auto& [year, month, day] : {std::tuple{2024, 3, 10}, std::tuple{2024, 11, 3}}) {
    const Time changeover = MakeLocalTime(year, month, day);
    const Time after = MakeLocalTime(year, month, day + 1);
    plan.journal.GetEntry(changeover, true)->text = "Clocks changed";
    AddEvent(after, 8, 15, "Breakfast");
    const auto cells = velm::month_grid::CellDates(changeover);
    for (int k = 0; k < velm::month_grid::kCells; ++k) {
      const std::string text = Text(cells[k], kPrinted);
      // The text begins with the day number, and stoi stops at the first character that is not a
      // digit.
      EXPECT_EQ(std::stoi(text), velm::ToLocal(cells[k]).day) << k;
      // Comparing two conditions checks both ways: the mark is on its own day and missing from the
      // other 41 cells.
      EXPECT_EQ(text.find(" (J)") != std::string::npos, cells[k] == changeover) << text;
      EXPECT_EQ(text.find("08:15 AM Breakfast") != std::string::npos, cells[k] == after) << text;
    }
  }
}

TEST(RowShare, TheSixRowsFillTheHeightExactly) {
  // 605 is six times 100 with 5 left over; the first row takes 100 and the other five one more
  // each.
  const int screenShares[] = {100, 101, 101, 101, 101, 101};
  for (int r = 0; r < velm::month_grid::kRows; ++r) EXPECT_EQ(velm::month_grid::RowShare(605, r), screenShares[r]) << r;
  // Row -1 gets the plain quotient without a part of the remainder.
  EXPECT_EQ(velm::month_grid::RowShare(605, -1), 100);
  // Printed heights run downwards as negative numbers.
  int printed = 0;
  // Six equal shares of -1331 would reach just -7986, so the sum shows that the remaining -5 is
  // handed out as well.
  for (int r = 0; r < velm::month_grid::kRows; ++r) printed += velm::month_grid::RowShare(-7991, r);
  EXPECT_EQ(printed, -7991);
}

}  // namespace
