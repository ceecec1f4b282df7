// The rules of the hours bar chart: rounding, steps, stacking, room and shares.
#include "opportunity/hours_chart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velm::opportunity {
namespace {

using testing::ElementsAre;
using Mark = BarStack::Mark;
// The height of a text line, from which the heights of the bars are worked out.
constexpr int kLine = 16;

// Adds an activity with its hours set directly. An activity with 0 hours still takes a place in
// its zone and so a number.
void Add(CAssessment& assessment, int zone, double hours, bool net = false) {
  CZoneItem& item = *assessment.NewZoneItem(zone);
  item.hours = hours;
  item.net = net;
}

// A half goes down, so 2.5 gives 2 while 2.51 gives 3. Zero stays zero, but 0.2 already counts as
// a full hour, so a short activity does not vanish from the chart.
TEST(HoursChart, HoursRoundHalfDownAndAnyTimeUnderAnHourIsOne) {
  const std::pair<double, int> cases[] = {{0, 0},   {0.2, 1}, {0.99, 1}, {1, 1},    {1.5, 1},
                                          {1.6, 2}, {2.5, 2}, {2.51, 3}, {168, 168}};
  for (const auto& [hours, rounded] : cases) EXPECT_EQ(RoundedHours(hours), rounded) << hours;
}

TEST(HoursChart, StepsFallThenGrowAgain) {
  std::vector<int> steps;
  for (int k = 1; k <= 20; ++k) steps.push_back(HourStep(k, kLine));
  // Each value is the height that the k-th hour adds. A segment is the sum of its steps: two hours
  // give 16 + 8 = 24, ten give 16 + 8 + 5 + 4 + 4 + 5 * 3 = 52.
  EXPECT_THAT(steps, ElementsAre(16, 8, 5, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4));
  EXPECT_EQ(SegmentHeight(1, kLine), 16);
  EXPECT_EQ(SegmentHeight(2, kLine), 24);
  EXPECT_EQ(SegmentHeight(10, kLine), 52);
  EXPECT_EQ(SegmentHeight(0.2, kLine), 16) << "a full first step";
  EXPECT_EQ(SegmentHeight(0, kLine), 0);
}

TEST(HoursChart, ActivitiesStackWithTheirNumbersAtTheirTops) {
  CAssessment assessment;
  Add(assessment, kEscape, 2.5);
  Add(assessment, kEscape, 0);
  Add(assessment, kEscape, 2.51);
  const BarStack escape = StackOf(assessment, kEscapeBar, kLine);
  // A mark holds the top of its segment and the activity's number. 2.5 hours round to 2 and reach
  // 24; 2.51 round to 3, add 16 + 8 + 5 = 29 and reach 53. The activity without hours has an empty
  // mark but keeps number 2, so the next one is 3.
  EXPECT_THAT(escape.marks, ElementsAre(Mark{24, 1}, Mark{0, 0}, Mark{53, 3})) << "no segment for 0 hours";
  EXPECT_EQ(escape.height, 53);
  // The text sums the hours as entered, 2.5 + 2.51, not the rounded ones that shape the bar.
  EXPECT_EQ(BarHoursText(escape), "Hrs: 5.0") << "one decimal of 5.01";

  Add(assessment, kFulfillment, 1);
  Add(assessment, kFulfillment, 2, true);
  Add(assessment, kFulfillment, 1);
  // Both bars read the Fulfillment zone and divide its activities by their net flag. Whatever
  // belongs to the other bar leaves an empty mark, so the numbers agree with the list.
  const BarStack fulfillment = StackOf(assessment, kFulfillmentBar, kLine);
  const BarStack net = StackOf(assessment, kNetBar, kLine);
  EXPECT_THAT(fulfillment.marks, ElementsAre(Mark{16, 1}, Mark{0, 0}, Mark{32, 3}));
  EXPECT_THAT(net.marks, ElementsAre(Mark{0, 0}, Mark{24, 2}, Mark{0, 0})) << "numbered as in the zone's list";
  EXPECT_EQ(fulfillment.hours, 2);
  EXPECT_EQ(net.hours, 2);
  EXPECT_EQ(ColorOf(kNetBar), 0x00008000u);
  EXPECT_EQ(ColorOf(kFulfillmentBar), 0x0000FF00u);
  EXPECT_EQ(ColorOf(kMadBar), 0x02F5C3FFu);
}

TEST(HoursChart, SharesOfTheWeekAndNoDivisionByZero) {
  CAssessment assessment;
  EXPECT_THAT(ShareTexts(StacksOf(assessment, kLine)), ElementsAre("0.0%", "0.0%", "0.0%", "0.0%", "0.0%"));
  Add(assessment, kMad, 0);
  EXPECT_THAT(ShareTexts(StacksOf(assessment, kLine)), ElementsAre("0.0%", "0.0%", "0.0%", "0.0%", "0.0%"))
      << "activities without hours";
  Add(assessment, kEscape, 1);
  EXPECT_THAT(ShareTexts(StacksOf(assessment, kLine)), ElementsAre("100.0%", "0.0%", "0.0%", "0.0%", "0.0%"));
  Add(assessment, kFulfillment, 3, true);
  Add(assessment, kFrustrated, 4);
  // Shares are parts of the hours entered, not of 168: 1 + 3 + 4 = 8, so Escape has 1/8,
  // Frustrated 4/8 and NET 3/8. The order is Escape, Mad, Frustrated, Fulfillment, NET.
  EXPECT_THAT(ShareTexts(StacksOf(assessment, kLine)), ElementsAre("12.5%", "0.0%", "50.0%", "0.0%", "37.5%"));
}

TEST(HoursChart, FiftyActivitiesAreDrawnSummedAndGivenRoom) {
  CAssessment assessment;
  // One hour is one full first step, so each activity adds exactly kLine. The chart needs five
  // lines more than its tallest bar.
  for (int i = 0; i < 40; ++i) Add(assessment, kEscape, 1);
  EXPECT_EQ(ChartHeight(assessment, kLine, 0), 40 * kLine + 5 * kLine) << "room for every segment drawn";
  EXPECT_EQ(ChartHeight(assessment, kLine, 2000), 2000) << "at least the room shown";
  // Now there are 60 activities, but the bar stops at 50. Its hours stop there too, giving 50 and
  // not 60, and the chart's height is 50 + 5 lines.
  for (int i = 0; i < 20; ++i) Add(assessment, kEscape, 1);
  const BarStack escape = StackOf(assessment, kEscapeBar, kLine);
  EXPECT_EQ(escape.marks.size(), 50u);
  EXPECT_EQ(escape.marks.back(), (Mark{50 * kLine, 50}));
  EXPECT_EQ(escape.hours, 50);
  EXPECT_EQ(ChartHeight(assessment, kLine, 0), 55 * kLine);
}

}  // namespace
}  // namespace velm::opportunity
