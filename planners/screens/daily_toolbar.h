#pragma once

#include "planners/screens/planner_toolbar.h"

class CDayButton;
class CMonthButton;
class CYearButton;

// The daily bar: Capture, Create and Schedule, and the month, day and year
// choosers. The daily date follows every address but the home screen's.
class CDailyToolbar : public CPlannerToolbar {
  Q_OBJECT

 public:
  CDailyToolbar(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;

  CMonthButton* monthButton() const { return month_; }
  CDayButton* dayButton() const { return day_; }
  CYearButton* yearButton() const { return year_; }

 private:
  CMonthButton* month_;
  CDayButton* day_;
  CYearButton* year_;
};
