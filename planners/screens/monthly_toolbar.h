#pragma once

#include "planners/screens/planner_toolbar.h"

class CMonthButton;
class CYearButton;

// The monthly bar: the month and year choosers at its right edge.
class CMonthlyToolbar : public CPlannerToolbar {
  Q_OBJECT

 public:
  CMonthlyToolbar(ScreenContext& context, QWidget* parent);

  CMonthButton* monthButton() const { return month_; }
  CYearButton* yearButton() const { return year_; }

 private:
  CMonthButton* month_;
  CYearButton* year_;
};
