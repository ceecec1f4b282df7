#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/palette_colors.h"
#include "opportunity/assessment.h"

// The rules of step 5's bar chart: each zone's weekly hours as a bar of
// stacked segments, one per activity, with the bars' totals and shares.
namespace velm::opportunity {

// The bars from left to right; the Fulfillment zone gives two, its
// activities without NET and those with NET.
enum ChartBar : int { kEscapeBar, kMadBar, kFrustratedBar, kFulfillmentBar, kNetBar };
inline constexpr int kChartBarCount = 5;
// A bar draws, sums and is given room for its zone's first 50 activities.
inline constexpr int kMostChartItems = 50;

struct BarLook {
  const char* title;
  // How far right of the bar's left edge its texts start.
  int textOffset;
};
const BarLook& LookOf(ChartBar bar);
// The colour of the bar's activities on the chart and in the lists.
ColorRef ColorOf(ChartBar bar);

// The hours rounded to whole hours, half an hour rounding down, and any
// time under an hour counting as one.
int RoundedHours(double hours);
// The height of an activity's k-th hour (k from 1): the first hours weigh
// most, and a small linear term makes long activities grow again.
int HourStep(int k, int lineHeight);
// An activity's segment: the steps of its rounded hours.
int SegmentHeight(double hours, int lineHeight);

// A bar's activities stacked in list order.
struct BarStack {
  // Per place among the zone's first activities: the top of that
  // activity's segment above the bar's foot and its number, both 0 where
  // the place gives no segment (no activity, the other kind of Fulfillment
  // activity, or no rounded hours).
  struct Mark {
    int top = 0;
    int number = 0;
    friend bool operator==(const Mark&, const Mark&) = default;
  };
  std::vector<Mark> marks;
  int height = 0;
  double hours = 0;
};
BarStack StackOf(const CAssessment& assessment, ChartBar bar, int lineHeight);
std::array<BarStack, kChartBarCount> StacksOf(const CAssessment& assessment, int lineHeight);

// "Hrs: 12.5" under the bar.
std::string BarHoursText(const BarStack& stack);

// The room the chart takes: its tallest bar and five lines for the texts
// under the bars, at least the `visible` room.
int ChartHeight(const CAssessment& assessment, int lineHeight, int visible);

// Each bar's share of the hours of all five, "12.5%"; "0.0%" for all while
// there are no hours at all.
std::array<std::string, kChartBarCount> ShareTexts(const std::array<BarStack, kChartBarCount>& stacks);

}  // namespace velm::opportunity
