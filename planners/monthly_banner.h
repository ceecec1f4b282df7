#pragma once

#include "planners/planner_banner.h"

// The monthly banner: the Monthly Calendar's picture.
class CMonthlyBanner : public CPlannerBanner {
 public:
  explicit CMonthlyBanner(QWidget* parent) : CPlannerBanner(group::kMonthly, {{3, 349}}, parent) {}
};
