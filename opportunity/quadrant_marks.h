#pragma once

#include <string>
#include <vector>

#include "opportunity/assessment.h"

namespace velm::opportunity {

// The Big Picture's chart in pixels: W x H with the quadrants meeting at its
// centre, and one line of the chart's font.
struct ChartSize {
  int width = 0;
  int height = 0;
  int lineHeight = 0;
  // Pixels of one step of enjoyment and of value; ten steps leave a line
  // free at a quadrant's far edges.
  int UnitX() const { return (width / 2 - lineHeight) / 10; }
  int UnitY() const { return (height / 2 - lineHeight) / 10; }
};

// A mark on the chart: "*n" for the first item at a point, ",m" for each
// later one of its zone at the same point; its top-left corner at x, y.
struct QuadrantMark {
  int zone = 0;
  int x = 0;
  int y = 0;
  std::string text;
  friend bool operator==(const QuadrantMark&, const QuadrantMark&) = default;
};

// The marks of every zone's first 50 items, zone by zone (Frustrated, Mad,
// Escape, Fulfillment). Scores outside a zone's range are placed where they
// fall, unclamped.
std::vector<QuadrantMark> QuadrantMarks(const CAssessment& assessment, const ChartSize& size);

}  // namespace velm::opportunity
