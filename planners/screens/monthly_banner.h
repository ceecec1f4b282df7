#pragma once

#include "planners/screens/planner_banner.h"

// The monthly banner: the Monthly Calendar's picture.
class CMonthlyBanner : public CPlannerBanner {
 public:
  explicit CMonthlyBanner(QWidget* parent) : CPlannerBanner(group::kMonthly, {{screen::kMonthly, 349}}, parent) {}
};
