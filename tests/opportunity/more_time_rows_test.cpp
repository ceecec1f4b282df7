// Step 4's grids without a display: the zones' hours, their totals, NET time
// and the hours the week has left.
#include "opportunity/more_time_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "opportunity/assessment_rows.h"
#include "tests/opportunity/column_texts.h"

namespace velm::opportunity {
namespace {

using testing::ElementsAre;
using L = ZoneHoursList;

// Adds an activity with its hours set directly, past the grid's checks, so tests can fill more
// than the week.
CZoneItem& Activity(CAssessment& assessment, int zone, const char* name, double hours) {
  CZoneItem& item = *assessment.NewZoneItem(zone);
  item.activity = name;
  item.hours = hours;
  return item;
}

TEST(MoreTimeGrids, AnEmptyAssessmentHasTheWholeWeekAndZeroTotals) {
  CAssessment assessment;
  AvailableHoursCell available(assessment);
  EXPECT_EQ(available.Text({}, false), "168.00  Available Hours.");
  EXPECT_EQ(available.Color({}), kPaletteWhite);
  // Stops before Fulfillment, which has one row more than the other three zones: the total of its
  // NET hours. An empty zone shows the row for a new activity and then its totals.
  for (int zone = kEscape; zone < kFulfillment; ++zone) {
    L list(assessment, zone);
    EXPECT_THAT(Column(list, L::kActivity), ElementsAre("-", "Total Hours:")) << zone;
    EXPECT_THAT(Column(list, L::kHours), ElementsAre("-", "0.00")) << zone;
    // The cell can be entered although hours without an activity are refused; that refusal comes
    // when the edit ends.
    EXPECT_TRUE(list.Enabled({0, L::kHours, 0})) << "the new activity's row";
    EXPECT_FALSE(list.Enabled({0, L::kHours, 1})) << "the total";
  }
  L fulfillment(assessment, kFulfillment);
  EXPECT_THAT(Column(fulfillment, L::kActivity), ElementsAre("-", "Total Hours:", "Total Net Hours:"));
  EXPECT_THAT(Column(fulfillment, L::kHours), ElementsAre("-", "0.00", "0.00"));
}

TEST(MoreTimeGrids, NetTimeLeavesTheWeekAndMovesToItsOwnTotal) {
  CAssessment assessment;
  Activity(assessment, kFulfillment, "Read", 80);
  Activity(assessment, kFulfillment, "Language tapes", 20);
  Activity(assessment, kEscape, "Television", 80);
  AvailableHoursCell available(assessment);
  L fulfillment(assessment, kFulfillment);
  // 168 - (80 + 20 + 80) = -12: the hours left may go below zero, and the cell turns red instead
  // of stopping at 0.
  EXPECT_EQ(available.Text({}, false), "-12.00  Available Hours.");
  EXPECT_EQ(available.Color({}), 0x000000FFu) << "red";
  // Rows 0 and 1 are the activities, row 2 is the empty row, row 3 the total and row 4 the NET
  // total. The checks below use these places.
  EXPECT_THAT(Column(fulfillment, L::kHours), ElementsAre("80.00", "20.00", "-", "100.00", "0.00"));

  // NET time does not use up the week. The 20 hours move from the total (100 to 80) to the NET
  // total (0 to 20), and the week has 168 - 160 = 8 left.
  const GridResult ticked = fulfillment.Toggle({0, L::kNet, 1});
  EXPECT_EQ(ticked.refresh, Refresh::All);
  // The Available Hours lie in another grid, so refreshing this one is not enough; pageChanged
  // reports that the rest of the page is affected.
  EXPECT_TRUE(ticked.pageChanged) << "the Available Hours follow";
  EXPECT_EQ(available.Text({}, false), "8.00  Available Hours.");
  EXPECT_EQ(available.Color({}), kPaletteWhite);
  EXPECT_THAT(Column(fulfillment, L::kHours), ElementsAre("80.00", "20.00", "-", "80.00", "20.00"));
  EXPECT_TRUE(fulfillment.Check({0, L::kNet, 1}));
  EXPECT_FALSE(fulfillment.Check({0, L::kNet, 0}));
  // NET colours just the activity's cell; its hours cell stays white, as checked further down.
  EXPECT_EQ(fulfillment.Color({0, L::kActivity, 1}), kNetColor);
  EXPECT_EQ(fulfillment.Color({0, L::kActivity, 0}), 0x0000FF00u);
  EXPECT_EQ(fulfillment.Color({0, L::kActivity, 2}), 0x0000FF00u) << "the new activity's row as without NET";
  EXPECT_EQ(fulfillment.Color({0, L::kHours, 1}), kPaletteWhite);
  // The empty row has no item to carry the flag, so ticking it changes nothing and asks for no
  // refresh.
  EXPECT_EQ(fulfillment.Toggle({0, L::kNet, 2}).refresh, Refresh::None) << "no activity on the new row";
  EXPECT_FALSE(fulfillment.Enabled({0, L::kNet, 3})) << "the totals cannot be ticked";
  EXPECT_EQ(available.Color({}), kPaletteWhite);
}

TEST(MoreTimeGrids, TypedHoursAreReadOrRefused) {
  struct Case {
    const char* name;
    const char* text;
    const char* shown;  // nullptr: refused, the hours stay at 3.00
  };
  // Zero is accepted here when the text starts with the digit 0, as in "0", "0.00" and "00"; "-0",
  // ".0" and " 0" are refused. A leading blank does no harm to other numbers, so " 12" is read as
  // 12.
  const Case cases[] = {
      {"zero", "0", "0.00"},          {"zero with decimals", "0.00", "0.00"}, {"two zeros", "00", "0.00"},
      {"the whole week", "168", "168.00"}, {"a leading blank", " 12", "12.00"}, {"a fraction", "7.5", "7.50"},
      {"empty", "", nullptr},         {"no digits", "lots", nullptr},         {"a leading point", ".0", nullptr},
      {"minus zero", "-0", nullptr},  {"a blank before zero", " 0", nullptr}, {"past the week", "168.5", nullptr},
      {"negative", "-1", nullptr},
  };
  for (const Case& c : cases) {
    CAssessment assessment;
    Activity(assessment, kMad, "Worry", 3);
    L list(assessment, kMad);
    const GridResult result = list.EndEdit({0, L::kHours, 0}, c.text);
    // A refresh is asked for after a refusal too, while the cell goes back to the stored 3.00.
    EXPECT_EQ(result.refresh, Refresh::All) << c.name;
    EXPECT_EQ(list.Text({0, L::kHours, 0}, false), c.shown ? c.shown : "3.00") << c.name;
    EXPECT_EQ(result.message, c.shown ? "" : "Please enter a number between 0 and 168.") << c.name;
  }
}

TEST(MoreTimeGrids, ActivitiesAreAddedRenamedAndClearedAway) {
  CAssessment assessment;
  Activity(assessment, kFrustrated, "Commute", 10);
  L list(assessment, kFrustrated);
  AvailableHoursCell available(assessment);

  // Row 1 is the empty row below Commute. The refused hours must not create an item without a
  // name, so the count stays at 1.
  EXPECT_EQ(list.EndEdit({0, L::kHours, 1}, "4").message, "Please enter an Activity first.");
  EXPECT_EQ(assessment.GetZoneItemCount(kFrustrated), 1);
  // The named row becomes an item with 0 hours, and the empty row moves on to row 2.
  EXPECT_EQ(list.EndEdit({0, L::kActivity, 1}, "Taxes").refresh, Refresh::All);
  EXPECT_THAT(Column(list, L::kActivity), ElementsAre("Commute", "Taxes", "-", "Total Hours:"));
  EXPECT_THAT(Column(list, L::kHours), ElementsAre("10.00", "0.00", "-", "10.00"));
  list.EndEdit({0, L::kActivity, 2}, "");
  EXPECT_EQ(assessment.GetZoneItemCount(kFrustrated), 2) << "an empty new row adds nothing";

  // Row 1 is an existing activity now, so typing renames it instead of adding another one.
  list.EndEdit({0, L::kActivity, 1}, "Paperwork");
  EXPECT_EQ(assessment.GetZoneItem(1, kFrustrated)->activity, "Paperwork");
  // Only Commute has hours: 168 - 10 = 158.
  EXPECT_EQ(available.Text({}, false), "158.00  Available Hours.");
  // An empty name deletes Commute with its 10 hours, so Paperwork moves up and the week is whole
  // again. The page must follow, as the Available Hours lie outside this grid.
  EXPECT_TRUE(list.EndEdit({0, L::kActivity, 0}, "").pageChanged);
  EXPECT_THAT(Column(list, L::kActivity), ElementsAre("Paperwork", "-", "Total Hours:"));
  EXPECT_EQ(available.Text({}, false), "168.00  Available Hours.") << "the cleared activity's hours come back";
}

}  // namespace
}  // namespace velm::opportunity
