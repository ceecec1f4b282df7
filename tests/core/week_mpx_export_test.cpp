/*
 * Builds small weeks of blocks and actions, exports them as MPX text and compares the result line
 * by line. The weeks chosen contain a change of daylight saving, so that code counting in units of
 * 24 hours would give a wrong date or duration. The last test checks the quoting of names by
 * itself, without a plan or a file.
 */
#include "core/week_mpx_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/mpx_writer.h"
#include "core/plan.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "tests/core/mpx_test_lines.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using test::HeaderLines;
using test::Lines;
using testing::ElementsAreArray;

class WeekMpx : public testing::Test {
 protected:
  Time Day(int month, int day) const { return MakeLocalTime(2026, month, day); }

  // A block belongs to a week through that week's order list, so creating it in the store is not
  // enough for the export to find it.
  CVELMBlock& AddBlock(Time sunday, const std::string& outcome) {
    CVELMBlock& block = *plan_.blocks.NewBlock();
    block.outcome = outcome;
    plan_.weeks.FindOrCreateWeek(sunday).AppendOrderEntry(block.id);
    return block;
  }

  // An empty list of days leaves the action unscheduled, which is a case of its own in the export.
  CAction& AddAction(CVELMBlock& block, const std::string& text, std::initializer_list<Time> days) {
    CAction& action = *block.AddNewAction(plan_.actions);
    action.text = text;
    for (const Time day : days) action.schedule.SetDay(plan_, day, true, 3600, false);
    return action;
  }

  // A failed export and an empty file both give an empty string, so the test for a refused export
  // calls ExportWeekMpx directly.
  std::string Export(Time shownDate) {
    if (!ExportWeekMpx(plan_, shownDate, folder_.Path("week.mpx"), ui_)) return {};
    const auto bytes = folder_.Read("week.mpx");
    return {bytes.begin(), bytes.end()};
  }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 11, 4, 9)};
  test::TempFolder folder_;
  ScriptedUi ui_;
  Plan plan_;
};

// The week of 1 November 2026 ends daylight saving on its Sunday: its last
// day is 25 hours long, so 7 x 24 hours would end on Saturday.
TEST_F(WeekMpx, WritesTheWeekLineByLineAcrossTheEndOfDaylightSaving) {
  const Time sunday = Day(11, 1);
  CVELMBlock& first = AddBlock(sunday, "Say \"hi\", then go");
  first.schedule.SetDay(plan_, Day(11, 3), true, 3600, false);
  // From Monday the 2nd to Wednesday the 4th is written as 3d: the span counts, although nothing
  // is planned on Tuesday.
  AddAction(first, "Call Ann, Bob", {Day(11, 2), Day(11, 4)});
  AddAction(first, "Line one\r\nline two", {});
  AddBlock(sunday, "Rest");

  std::vector<std::string> expected = HeaderLines("Sun 11/01/2026", "Sun 11/08/2026");
  const std::string tail = ",0h,0h,0h,$0.00,$0.00,$0.00,$0.00,$0.00,1,Medium,";
  expected.push_back(
      "70,1,1,\"Say \"\"hi\"\", then go\",0d,No,1,0d,,Tue 11/03/2026,Tue 11/03/2026,Tue 11/03/2026,Tue "
      "11/03/2026,Tue 11/03/2026,Tue 11/03/2026,0d,0d,0ed,0%,NA,NA,NA,NA,Start No Earlier Than,Tue "
      "11/03/2026,NA,NA,NA,Sun 11/01/2026" +
      tail + "Yes,No,No,");
  expected.push_back(
      "70,2,2,\"Call Ann, Bob\",3d,No,1,0d,,Mon 11/02/2026,Wed 11/04/2026,Mon 11/02/2026,Wed 11/04/2026,Mon "
      "11/02/2026,Wed 11/04/2026,3d,3d,0ed,0%,NA,NA,NA,NA,Start No Earlier Than,Mon 11/02/2026,NA,NA,NA,Sun "
      "11/01/2026" +
      tail + "No,No,No,");
  // An action with no day is placed on the week's Sunday and lasts one day. Its line break has
  // become a single space.
  expected.push_back(
      "70,3,3,\"Line one line two\",1d,No,1,0d,,Sun 11/01/2026,Sun 11/01/2026,Sun 11/01/2026,Sun 11/01/2026,Sun "
      "11/01/2026,Sun 11/01/2026,1d,1d,0ed,0%,NA,NA,NA,NA,Start No Earlier Than,Sun 11/01/2026,NA,NA,NA,Sun "
      "11/01/2026" +
      tail + "No,No,No,");
  // The number 4 is skipped: one is left unused between the last action of a block and the next
  // block. Without a scheduled day, the block falls on the week's Sunday.
  expected.push_back(
      "70,5,5,\"Rest\",0d,No,1,0d,,Sun 11/01/2026,Sun 11/01/2026,Sun 11/01/2026,Sun 11/01/2026,Sun 11/01/2026,Sun "
      "11/01/2026,0d,0d,0ed,0%,NA,NA,NA,NA,Start No Earlier Than,Sun 11/01/2026,NA,NA,NA,Sun 11/01/2026" +
      tail + "Yes,No,No,");
  // The date passed is a Wednesday; the export has to find the week that began on Sunday the 1st.
  EXPECT_THAT(Lines(Export(Day(11, 4))), ElementsAreArray(expected));
}

// 8 March 2026 is 23 hours long: an action from that Sunday to Monday spans two days.
TEST_F(WeekMpx, CountsCalendarDaysAcrossTheStartOfDaylightSaving) {
  CVELMBlock& block = AddBlock(Day(3, 8), "Plant");
  AddAction(block, "Dig", {Day(3, 8), Day(3, 9)});
  const auto lines = Lines(Export(Day(3, 10)));
  // Seventeen header lines, one for the block and one for the action make 19, so the action is at
  // index 18.
  ASSERT_EQ(lines.size(), 19u);
  // The two midnights are 23 hours apart. Whole units of 24 hours would give 0, and so a span of
  // 1d instead of 2d.
  EXPECT_THAT(lines[18], testing::StartsWith("70,2,2,\"Dig\",2d,No,1,0d,,Sun 03/08/2026,Mon 03/09/2026,"));
  EXPECT_THAT(lines[12], testing::HasSubstr(",Sun 03/08/2026,Sun 03/15/2026,0,Sun 03/08/2026,"));
}

TEST_F(WeekMpx, AnEmptyWeekHasTheHeaderOnlyAndAnUnopenedWeekNoFile) {
  plan_.weeks.FindOrCreateWeek(Day(11, 1));
  EXPECT_THAT(Lines(Export(Day(11, 1))), ElementsAreArray(HeaderLines("Sun 11/01/2026", "Sun 11/08/2026")));

  // Nothing has created the week of the 8th, so the export refuses and must not leave a file
  // behind.
  EXPECT_FALSE(ExportWeekMpx(plan_, Day(11, 8), folder_.Path("never.mpx"), ui_));
  EXPECT_THAT(folder_.Names(), testing::Not(testing::Contains("never.mpx")));
}

TEST(MpxName, QuotesSoThatAReaderSeesOneField) {
  // Quotes are doubled, and a CR LF pair becomes one space, as does either character alone. The
  // last case turns UTF-8 into single bytes of Windows-1252, with a question mark for a character
  // that has no place there.
  const struct {
    const char* text;
    const char* quoted;
  } cases[] = {
      {"plain", "\"plain\""},
      {"a, b", "\"a, b\""},
      {"say \"x\"", "\"say \"\"x\"\"\""},
      {"a\r\nb\nc\rd", "\"a b c d\""},
      {"caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD", "\"caf\xE9 \x80 ?\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteMpxName(c.text), c.quoted) << c.text;
}

}  // namespace
}  // namespace velm
