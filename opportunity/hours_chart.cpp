/*
 * Works out the bar chart's heights and figures without drawing. StackOf turns a zone's activities
 * into one bar, StacksOf does so for all five, and the chart's height and the hours and share
 * texts derive from those stacks. Nothing is cached, so after an edit the stacks must be computed
 * again.
 */
#include "opportunity/hours_chart.h"

#include <algorithm>

#include "opportunity/assessment_rows.h"

namespace velm::opportunity {
namespace {

// The cast holds only while the first four bars have the same values as their zones.
int ZoneOf(ChartBar bar) { return bar == kNetBar ? kFulfillment : static_cast<int>(bar); }

bool OnBar(const CZoneItem& item, ChartBar bar) {
  if (bar == kFulfillmentBar) return !item.net;
  if (bar == kNetBar) return item.net;
  return true;
}

}  // namespace

const BarLook& LookOf(ChartBar bar) {
  static constexpr std::array<BarLook, kChartBarCount> kLooks{{
      {"Escape", 4}, {"Mad", 6}, {"Frustrated", 1}, {"Fulfillment", 0}, {"NET", 7},
  }};
  return kLooks[static_cast<std::size_t>(bar)];
}

ColorRef ColorOf(ChartBar bar) { return ActivityColor(ZoneOf(bar), bar == kNetBar); }

int RoundedHours(double hours) {
  int n = static_cast<int>(hours);
  // 2.5 stays 2, 2.6 gives 3 and 0.2 gives 1, while 0 stays 0.
  if (hours - n > 0.5 || (hours > 0 && hours < 1)) ++n;
  return n;
}

int HourStep(int k, int lineHeight) {
  const double falling = (1.0 / k) * lineHeight;
  const double rising = (lineHeight * 0.01) * k;
  // With a line height of 20, hours 1, 2 and 3 give 20, 10 and 7, each cut to a whole number, so a
  // 3-hour segment is 37 high.
  return static_cast<int>(falling + rising);
}

int SegmentHeight(double hours, int lineHeight) {
  int height = 0;
  for (int k = 1; k <= RoundedHours(hours); ++k) height += HourStep(k, lineHeight);
  return height;
}

BarStack StackOf(const CAssessment& assessment, ChartBar bar, int lineHeight) {
  const int zone = ZoneOf(bar);
  const int places = std::min(assessment.GetZoneItemCount(zone), kMostChartItems);
  BarStack stack;
  stack.marks.resize(static_cast<std::size_t>(places));
  for (int p = 0; p < places; ++p) {
    const CZoneItem& item = *assessment.GetZoneItem(p, zone);
    if (!OnBar(item, bar)) continue;
    // The exact hours are summed, before the test for an empty segment; rounding affects the
    // heights only.
    stack.hours += item.hours;
    const int segment = SegmentHeight(item.hours, lineHeight);
    if (segment == 0) continue;
    stack.height += segment;
    // The number comes from the place in the zone's list, so skipped activities leave gaps: with
    // 1, NET 2 and 2 hours at line height 20, Fulfillment's marks are {20, 1}, {0, 0} and {50, 3}.
    stack.marks[static_cast<std::size_t>(p)] = {stack.height, p + 1};
  }
  return stack;
}

std::array<BarStack, kChartBarCount> StacksOf(const CAssessment& assessment, int lineHeight) {
  std::array<BarStack, kChartBarCount> stacks;
  for (int bar = 0; bar < kChartBarCount; ++bar) {
    stacks[static_cast<std::size_t>(bar)] = StackOf(assessment, static_cast<ChartBar>(bar), lineHeight);
  }
  return stacks;
}

std::string BarHoursText(const BarStack& stack) { return FormatNumbers("Hrs: %.1f", stack.hours); }

int ChartHeight(const CAssessment& assessment, int lineHeight, int visible) {
  int tallest = 0;
  for (const BarStack& stack : StacksOf(assessment, lineHeight)) tallest = std::max(tallest, stack.height);
  return std::max(tallest + 5 * lineHeight, visible);
}

std::array<std::string, kChartBarCount> ShareTexts(const std::array<BarStack, kChartBarCount>& stacks) {
  double total = 0;
  for (const ChartBar bar : {kNetBar, kFulfillmentBar, kMadBar, kFrustratedBar, kEscapeBar}) {
    total += stacks[static_cast<std::size_t>(bar)].hours;
  }
  std::array<std::string, kChartBarCount> shares;
  for (std::size_t bar = 0; bar < shares.size(); ++bar) {
    // The test avoids dividing by zero. Each share is rounded alone, so three equal bars show
    // 33.3% each, 99.9% together.
    shares[bar] = FormatNumbers("%.1f", total == 0 ? 0.0 : stacks[bar].hours / total * 100) + "%";
  }
  return shares;
}

}  // namespace velm::opportunity
