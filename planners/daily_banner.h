#pragma once

#include "planners/planner_banner.h"

// The daily banner: the picture of Daily Capture, Daily Calendar or the
// Master Plan, by the shown screen.
class CDailyBanner : public CPlannerBanner {
 public:
  explicit CDailyBanner(QWidget* parent) : CPlannerBanner(group::kDaily, {{101, 345}, {103, 347}, {102, 346}}, parent) {}
};
