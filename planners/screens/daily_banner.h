#pragma once

#include "planners/screens/planner_banner.h"

// The daily banner: the picture of Daily Capture, Daily Calendar or the
// Master Plan, by the shown screen.
class CDailyBanner : public CPlannerBanner {
 public:
  explicit CDailyBanner(QWidget* parent)
      : CPlannerBanner(group::kDaily,
                       {{screen::kDailyCapture, 345}, {screen::kDailyCalendar, 347}, {screen::kDailyCreate, 346}},
                       parent) {}
};
