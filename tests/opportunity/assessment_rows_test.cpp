// The Windows of Opportunity grids over an assessment, without a display:
// what they show, what they accept and what they refuse.
#include "opportunity/assessment_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "opportunity/quadrant_marks.h"
#include "tests/opportunity/column_texts.h"

namespace velm::opportunity {
namespace {

using testing::ElementsAre;

// Appends a desire to the assessment directly, past the grids' own checks, so a test can start
// from whatever state it needs. The reference points at the desire the assessment holds, not at a
// copy.
CDesire& Desire(CAssessment& assessment, const char* name, double hours, bool checked) {
  CDesire& desire = *assessment.NewDesire();
  desire.name = name;
  desire.hours = hours;
  desire.checked = checked;
  return desire;
}

TEST(DesireGrids, ANameTypedOrClearedReachesAllThreeQuestions) {
  CAssessment assessment;
  Desire(assessment, "Paint", 100, true);
  Desire(assessment, "Sail", 60, true);
  DesireList list(assessment);
  DesireChoice choice(assessment);
  DesireHours hours(assessment);

  // Row 2 comes right after the two desires, so it is the empty row, and a name typed there adds a
  // desire. The three grids were built on the same assessment before the edit and still show it
  // afterwards.
  EXPECT_EQ(list.EndEdit({0, DesireList::kName, 2}, "Write a book").refresh, Refresh::All);
  EXPECT_THAT(Column(list, DesireList::kName), ElementsAre("Paint", "Sail", "Write a book", "-"));
  EXPECT_THAT(Column(choice, DesireChoice::kName), ElementsAre("Paint", "Sail", "Write a book"));
  // The added desire starts unchecked, which is why the choice grid lists it while the hours grid
  // below keeps to Paint and Sail.
  EXPECT_FALSE(choice.Check({0, DesireChoice::kCheck, 2}));
  EXPECT_THAT(Column(hours, DesireHours::kName), ElementsAre("Paint", "Sail", "Total Hours per Week:"));
  // The last row is the total of the checked desires, 100 + 60 = 160. It carries no number, so
  // that column gives "-" there.
  EXPECT_THAT(Column(hours, DesireHours::kHours), ElementsAre("100.00", "60.00", "160.00"));
  EXPECT_THAT(Column(hours, DesireHours::kNumber), ElementsAre("1", "2", "-"));

  // Clearing a name deletes the desire with its 100 hours. Sail moves up to row 0, and the second
  // "60.00" is the total, not another desire.
  list.EndEdit({0, DesireList::kName, 0}, "");
  EXPECT_THAT(Column(list, DesireList::kName), ElementsAre("Sail", "Write a book", "-"));
  EXPECT_THAT(Column(hours, DesireHours::kHours), ElementsAre("60.00", "60.00")) << "the total drops by its hours";
  // With two desires left, row 2 is the empty row again, so clearing it has nothing to delete.
  EXPECT_EQ(list.EndEdit({0, DesireList::kName, 2}, "").refresh, Refresh::None) << "an empty new row adds nothing";
  EXPECT_EQ(assessment.GetDesireCount(), 2);
}

TEST(DesireGrids, AtMostThreeAreCheckedAndUncheckingKeepsTheHours) {
  CAssessment assessment;
  // Three checked desires fill the limit, so D at index 3 is the fourth and must start unchecked.
  // Its 7 hours differ from the others' 5, so the sums below show who is counted.
  for (const char* name : {"A", "B", "C"}) Desire(assessment, name, 5, true);
  Desire(assessment, "D", 7, false);
  DesireChoice choice(assessment);
  DesireHours hours(assessment);

  EXPECT_EQ(choice.Toggle({0, DesireChoice::kCheck, 3}).message,
            "The maximum number of checked items may not exceed 3.");
  EXPECT_FALSE(assessment.GetDesire(3, false)->checked);
  // Unticking A brings the count down to two, which is what lets D be ticked two lines on. The
  // hours grid then holds B, C and D: 5 + 5 + 7 = 17.
  choice.Toggle({0, DesireChoice::kCheck, 0});
  EXPECT_FALSE(assessment.GetDesire(0, false)->checked) << "unticking always works";
  EXPECT_TRUE(choice.Toggle({0, DesireChoice::kCheck, 3}).message.empty());
  EXPECT_THAT(Column(hours, DesireHours::kHours), ElementsAre("5.00", "5.00", "7.00", "17.00"));
  // D has to go before A can come back, or the limit of three would refuse A. A returns with the 5
  // hours it had before it was unticked, giving 5 + 5 + 5 = 15.
  choice.Toggle({0, DesireChoice::kCheck, 3});
  choice.Toggle({0, DesireChoice::kCheck, 0});
  EXPECT_THAT(Column(hours, DesireHours::kHours), ElementsAre("5.00", "5.00", "5.00", "15.00"));

  for (int i = 0; i < 4; ++i) assessment.GetDesire(i, false)->checked = false;
  // The total row disappears together with the last checked desire, so the count is 0 and not 1.
  EXPECT_EQ(hours.ItemCount(0, DesireHours::kHours, false), 0) << "no total without a checked desire";
}

// The limit of 168 applies to the typed hours plus those of the other checked desire. With Sail at
// 60, Paint may have 108 but not 109; with Paint at 100, Sail may have 68 but not 69.
TEST(DesireGrids, HoursAreReadAndCheckedAgainstTheWeek) {
  struct Case {
    const char* name;
    // Counts checked desires only, as the hours grid does.
    int row;
    const char* typed;
    const char* message;  // empty: accepted
    // The hours held after the edit: the new number when it was accepted, the earlier 100 or 60
    // when it was refused.
    double stored;
  };
  // A number followed by letters is read up to the letters, so "12abc" gives 12. Text without a
  // number would also read as zero, yet only the typed "0" is accepted here; "abc", an empty text
  // and "-0" are refused and leave the hours alone.
  const Case cases[] = {
      {"up to 168 together", 0, "108", "", 108},
      {"past 168 together", 0, "109", "Total Hours will exceed 168. Please enter a smaller number.", 100},
      {"the other past 168", 1, "69", "Total Hours will exceed 168. Please enter a smaller number.", 60},
      {"the other up to 168", 1, "68", "", 68},
      {"zero typed as 0", 0, "0", "", 0},
      {"a number then letters", 0, "12abc", "", 12},
      {"letters", 0, "abc", "Please enter a number between 0 and 168.", 100},
      {"nothing", 0, "", "Please enter a number between 0 and 168.", 100},
      {"a signed zero", 0, "-0", "Please enter a number between 0 and 168.", 100},
  };
  for (const Case& c : cases) {
    CAssessment assessment;
    Desire(assessment, "Paint", 100, true);
    // An unchecked desire between the two checked ones separates the two ways of counting: Sail is
    // row 1 of the hours grid but index 2 in the assessment. Its 3 hours must stay out of the sum,
    // or 108 + 60 + 3 = 171 would be refused.
    Desire(assessment, "Other", 3, false);
    Desire(assessment, "Sail", 60, true);
    DesireHours hours(assessment);
    const GridResult result = hours.EndEdit({0, DesireHours::kHours, c.row}, c.typed);
    EXPECT_EQ(result.message, c.message) << c.name;
    EXPECT_EQ(assessment.GetDesire(c.row, true)->hours, c.stored) << c.name;
    // Two checked desires take rows 0 and 1, so row 2 is the total.
    EXPECT_FALSE(hours.Enabled({0, DesireHours::kHours, 2})) << "the total is not typed";
    EXPECT_FALSE(hours.Enabled({0, DesireHours::kName, 0}));
  }
}

// The same number can be valid in one zone or column and refused in another: -3 is refused as
// Escape's enjoyment, which runs from 0 to 10, and accepted as its value, which runs from -10 to
// 0.
TEST(ZoneGrid, ScoresAndHoursAreCheckedByTheZonesRanges) {
  struct Case {
    const char* name;
    int zone;
    int column;
    const char* typed;
    const char* message;  // empty: accepted
    // The cell's text after the edit. The item is new in each case, so a refused number leaves a
    // score at "0" and the hours at "0.00".
    const char* shown;
  };
  using Z = ZoneActivities;
  // Scores are cut to whole numbers, not rounded: "7.9" becomes 7. Zero depends on how it is
  // typed, as "0" is accepted for Mad's enjoyment and " 0" is refused.
  const Case cases[] = {
      {"Escape enjoyment 7", kEscape, Z::kEnjoyment, "7", "", "7"},
      {"Escape enjoyment -3", kEscape, Z::kEnjoyment, "-3", "Please enter a number between 0 and 10.", "0"},
      {"Escape value -3", kEscape, Z::kValue, "-3", "", "-3"},
      {"Escape value 3", kEscape, Z::kValue, "3", "Please enter a number between -10 and 0.", "0"},
      {"Mad enjoyment -10", kMad, Z::kEnjoyment, "-10", "", "-10"},
      {"Mad enjoyment 0", kMad, Z::kEnjoyment, "0", "", "0"},
      {"Mad enjoyment blank then 0", kMad, Z::kEnjoyment, " 0", "Please enter a number between -10 and 0.", "0"},
      {"Frustrated value 11", kFrustrated, Z::kValue, "11", "Please enter a number between 0 and 10.", "0"},
      {"Fulfillment enjoyment 7.9", kFulfillment, Z::kEnjoyment, "7.9", "", "7"},
      {"hours then letters", kEscape, Z::kHours, "5 hours", "", "5.00"},
      {"hours 168", kMad, Z::kHours, "168", "", "168.00"},
      {"hours 168.01", kMad, Z::kHours, "168.01", "Please enter a number between 0 and 168.", "0.00"},
      {"beliefs", kFulfillment, Z::kBeliefs, "It matters", "", "It matters"},
  };
  for (const Case& c : cases) {
    CAssessment assessment;
    ZoneActivities grid(assessment, c.zone);
    // The activity must come first, since the empty row refuses other columns until it has one.
    // This edit creates the item that the next edit changes at row 0.
    grid.EndEdit({0, Z::kActivity, 0}, "Walk");
    EXPECT_EQ(grid.EndEdit({0, c.column, 0}, c.typed).message, c.message) << c.name;
    EXPECT_EQ(grid.Text({0, c.column, 0}, false), c.shown) << c.name;
  }
}

TEST(ZoneGrid, TheEmptyRowTakesAnActivityFirstAndAClearedActivityGoes) {
  CAssessment assessment;
  ZoneActivities grid(assessment, kFrustrated);
  using Z = ZoneActivities;
  // The refusal must also leave no half-made item behind, which the count checks.
  EXPECT_EQ(grid.EndEdit({0, Z::kBeliefs, 0}, "I must").message, "Please enter an Activity first.");
  EXPECT_EQ(assessment.GetZoneItemCount(kFrustrated), 0);
  // Naming the activity turns the empty row into an item with 0 hours, and a new empty row follows
  // below it.
  grid.EndEdit({0, Z::kActivity, 0}, "Tax forms");
  EXPECT_THAT(Column(grid, Z::kActivity), ElementsAre("Tax forms", "-"));
  EXPECT_EQ(grid.Text({0, Z::kHours, 0}, false), "0.00");
  // The zone's colour belongs to the activity cell; the beliefs cell on the same row stays white.
  EXPECT_EQ(grid.Color({0, Z::kActivity, 0}), 0x0000FFFFu);
  EXPECT_EQ(grid.Color({0, Z::kBeliefs, 0}), kPaletteWhite);
  grid.EndEdit({0, Z::kHours, 0}, "4");
  // The item goes although it still holds 4 hours: an empty activity deletes the row whatever its
  // other cells contain.
  grid.EndEdit({0, Z::kActivity, 0}, "");
  EXPECT_EQ(assessment.GetZoneItemCount(kFrustrated), 0) << "the whole row goes";
  // The last argument asks for the printed form. On screen the column would still have one row,
  // the empty one.
  EXPECT_EQ(grid.ItemCount(0, Z::kActivity, true), 0) << "the empty row does not print";
}

// Adds an item with its two scores set directly, past the grid's range checks. The zone must be a
// valid one, because the new item is dereferenced unchecked.
CZoneItem& Item(CAssessment& assessment, int zone, int enjoyment, int value) {
  CZoneItem& item = *assessment.NewZoneItem(zone);
  item.enjoyment = enjoyment;
  item.value = value;
  return item;
}

// An item's number is its place in its own zone, from 1. Mad's first and third items share a point
// and become "*1,3", while Escape and Fulfillment each start again at 1. ElementsAre also fixes
// the order of the marks: Mad, then Escape, then Fulfillment.
TEST(QuadrantChart, ItemsAreMarkedAtTheirPointsAndSharedPointsShareAMark) {
  CAssessment assessment;
  // The axes cross at (210, 160). Right and lower halves count from there: Escape's (10, -10)
  // lands at 210 + 10 * 19, 160 + 10 * 14. Left and upper halves count from the outer edge:
  // enjoyment -2 lies at (10 - 2) * 19 = 152, and Fulfillment's value 0 at 10 * 14 = 140, which is
  // 20 above the axis.
  const ChartSize size{420, 320, 20};  // ux = (210 - 20) / 10 = 19, uy = (160 - 20) / 10 = 14
  Item(assessment, kEscape, 0, 0);
  Item(assessment, kFulfillment, 0, 0);
  Item(assessment, kEscape, 10, -10);
  for (const auto& [e, v] : {std::pair{-5, -5}, {-2, -8}, {-5, -5}}) Item(assessment, kMad, e, v);
  EXPECT_THAT(QuadrantMarks(assessment, size),
              ElementsAre(QuadrantMark{kMad, 5 * 19, 160 + 5 * 14, "*1,3"}, QuadrantMark{kMad, 8 * 19, 160 + 8 * 14, "*2"},
                          QuadrantMark{kEscape, 210, 160, "*1"}, QuadrantMark{kEscape, 210 + 190, 160 + 140, "*2"},
                          QuadrantMark{kFulfillment, 210, 140, "*1"}));
}

TEST(QuadrantChart, OnlyAZonesFirstFiftyItemsAreMarked) {
  CAssessment assessment;
  // The remainder by 11 puts the 51 items on just 11 points, so many share a mark. Item 51 (n =
  // 50) falls on (-6, 6), where earlier items lie too; the number of marks alone could not show
  // that it was left out.
  for (int n = 0; n < 51; ++n) Item(assessment, kFrustrated, -(n % 11), n % 11);
  const std::vector<QuadrantMark> marks = QuadrantMarks(assessment, {400, 400, 10});
  std::string all;
  // Marks start with "*" and separate their numbers with commas, so joining the texts cannot form
  // a "50" or "51" out of two neighbouring numbers.
  for (const QuadrantMark& mark : marks) all += mark.text;
  EXPECT_NE(all.find("50"), std::string::npos);
  EXPECT_EQ(all.find("51"), std::string::npos);
  EXPECT_EQ(marks.size(), 11u);
}

}  // namespace
}  // namespace velm::opportunity
