// Step 5's lists without a display: the zones' numbered activities and the
// More Time reports with their pop-up.
#include "opportunity/zone_summary_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/command_ids.h"

namespace velm::opportunity {
namespace {

using testing::ElementsAre;
using R = MoreTimeReportList;

// Plays the calculator dialog: RunCalculator returns whatever `answer` holds. It starts empty,
// which is how a cancelled dialog looks to the list, and a value set by a test stays in force
// until the next assignment.
class ScriptedCalculator : public MoreTimeCalculatorDialog {
 public:
  std::optional<MoreTimeFigures> RunCalculator(const CAssessment&) override { return answer; }
  std::optional<MoreTimeFigures> answer;
};

// No menu at all gives "(no menu)", while a menu without items gives an empty list, so a test can
// tell the two apart. Separators come out as "-".
std::vector<std::string> MenuTexts(const std::optional<PopupMenu>& menu) {
  std::vector<std::string> texts;
  if (!menu) return {"(no menu)"};
  for (const MenuItem& item : menu->items) texts.push_back(item.separator ? "-" : item.text);
  return texts;
}

// A cell is addressed as {0, column, row}, so the loop moves the middle number. A cell without a
// value shows as "-", which differs from a cell holding empty text.
std::vector<std::string> Row(const GridModel& model, int i, int columns) {
  std::vector<std::string> texts;
  for (int c = 0; c < columns; ++c) texts.push_back(model.Text({0, c, i}, false).value_or("-"));
  return texts;
}

TEST(ZoneSummaryLists, EveryActivityUnderItsNumberWithItsHours) {
  CAssessment assessment;
  CZoneItem& read = *assessment.NewZoneItem(kFulfillment);
  read.activity = "Read";
  read.hours = 2.5;
  CZoneItem& tapes = *assessment.NewZoneItem(kFulfillment);
  tapes.activity = "Tapes";
  tapes.hours = 1;
  tapes.net = true;
  ZoneSummaryList list(assessment, kFulfillment);
  EXPECT_EQ(list.ItemCount(0, 0, false), 2) << "NET activities too, and no empty row";
  EXPECT_THAT(Row(list, 0, 3), ElementsAre("1", "Read", "2.50"));
  EXPECT_THAT(Row(list, 1, 3), ElementsAre("2", "Tapes", "1.00"));
  // The activity's colour depends on `net`: row 0 gets the bright green, row 1 the dark one. The
  // hours of the net row stay white.
  EXPECT_EQ(list.Color({0, ZoneSummaryList::kActivity, 0}), 0x0000FF00u);
  EXPECT_EQ(list.Color({0, ZoneSummaryList::kActivity, 1}), 0x00008000u);
  EXPECT_EQ(list.Color({0, ZoneSummaryList::kHours, 1}), kPaletteWhite);
  EXPECT_FALSE(list.Enabled({0, ZoneSummaryList::kActivity, 0}));
}

TEST(MoreTimeReports, TheCalculatorAddsAReportAndTheMenuDeletesIt) {
  CAssessment assessment;
  ScriptedCalculator calculator;
  R list(assessment, calculator);
  EXPECT_EQ(list.ItemCount(0, 0, false), 1) << "one empty row";
  EXPECT_THAT(Row(list, 0, 4), ElementsAre("-", "-", "-", "-"));
  EXPECT_THAT(MenuTexts(list.ContextMenu({0, R::kWeek, 0})), ElementsAre("More Time Calculator..."));

  // `answer` is still empty here. The command asks for a full refresh even then, so the result
  // alone doesn't show whether a report was added.
  EXPECT_EQ(list.RunCommand({0, R::kActivity, 0}, command::kMoreTimeCalculator).refresh, Refresh::All);
  EXPECT_EQ(assessment.GetReportCount(), 0) << "Cancel adds nothing";
  calculator.answer = CalculateMoreTime("Reading", "5").figures;
  list.RunCommand({0, R::kActivity, 0}, command::kMoreTimeCalculator);
  calculator.answer = CalculateMoreTime("Walking", "2").figures;
  list.RunCommand({0, R::kActivity, 0}, command::kMoreTimeCalculator);
  ASSERT_EQ(list.ItemCount(0, 0, false), 2);
  // The month and year follow from the weekly hours: 5 * 52 = 260.00 a year and 260 / 12 = 21.67 a
  // month. For Walking it is 2 * 52 = 104.00 and 104 / 12 = 8.67.
  EXPECT_THAT(Row(list, 0, 4), ElementsAre("Reading", "5.00", "21.67", "260.00"));
  EXPECT_EQ(assessment.GetReport(0)->perWeek, 5);

  // Row 1 holds the second report, so Delete Report is offered. The empty row of an empty list had
  // the calculator alone.
  EXPECT_THAT(MenuTexts(list.ContextMenu({0, R::kYear, 1})),
              ElementsAre("More Time Calculator...", "-", "Delete Report"));
  EXPECT_THAT(MenuTexts(list.ContextMenu({0, R::kYear, 2})), ElementsAre("(no menu)")) << "past the reports";
  // Deleting row 0 moves Walking up to row 0. Row 1 then has no report, and the next delete must
  // change nothing.
  list.RunCommand({0, R::kYear, 0}, command::kDeleteReport);
  EXPECT_THAT(Row(list, 0, 4), ElementsAre("Walking", "2.00", "8.67", "104.00"));
  EXPECT_EQ(list.RunCommand({0, R::kYear, 1}, command::kDeleteReport).refresh, Refresh::None) << "no report there";
  EXPECT_EQ(assessment.GetReportCount(), 1);
}

}  // namespace
}  // namespace velm::opportunity
