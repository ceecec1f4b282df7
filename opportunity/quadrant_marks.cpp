/*
 * Turns scored items into text marks at pixel positions on the chart. Each zone's items first
 * become grid steps within their quadrant, items on the same step are merged into one label, and
 * the quadrant's offset is added last.
 */
#include "opportunity/quadrant_marks.h"

#include <algorithm>

namespace velm::opportunity {
namespace {

constexpr int kMarkedItems = 50;

struct Step {
  int gx;
  int gy;
  friend bool operator==(const Step&, const Step&) = default;
};

// Steps count right and down from the quadrant's top-left corner, so value is negated: a
// Frustrated item with enjoyment -4 and value 7 gives {6, 3}.
Step StepOf(const CZoneItem& item, int zone) {
  switch (zone) {
    case kFrustrated: return {item.enjoyment + 10, 10 - item.value};
    case kMad: return {item.enjoyment + 10, -item.value};
    case kEscape: return {item.enjoyment, -item.value};
    default: return {item.enjoyment, 10 - item.value};
  }
}

}  // namespace

std::vector<QuadrantMark> QuadrantMarks(const CAssessment& assessment, const ChartSize& size) {
  std::vector<QuadrantMark> marks;
  const int ux = size.UnitX();
  const int uy = size.UnitY();
  for (const int zone : {kFrustrated, kMad, kEscape, kFulfillment}) {
    const int count = std::min(assessment.GetZoneItemCount(zone), kMarkedItems);
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) steps.push_back(StepOf(*assessment.GetZoneItem(i, zone), zone));
    std::vector<bool> drawn(steps.size(), false);
    const bool right = zone == kEscape || zone == kFulfillment;
    const bool bottom = zone == kEscape || zone == kMad;
    // Numbers are index + 1 within the zone. If items 1 and 3 share a step, item 1 yields "*1,3"
    // and `drawn` keeps item 3 from starting a mark of its own.
    for (std::size_t j = 0; j < steps.size(); ++j) {
      if (drawn[j]) continue;
      std::string text = "*" + std::to_string(j + 1);
      for (std::size_t k = j + 1; k < steps.size(); ++k) {
        if (drawn[k] || steps[k] != steps[j]) continue;
        text += "," + std::to_string(k + 1);
        drawn[k] = true;
      }
      marks.push_back({zone, (right ? size.width / 2 : 0) + steps[j].gx * ux,
                       (bottom ? size.height / 2 : 0) + steps[j].gy * uy, std::move(text)});
    }
  }
  return marks;
}

}  // namespace velm::opportunity
