#pragma once

#include "planners/screens/planner_toolbar.h"

class CDayButton;
class CMonthButton;
class CYearButton;

// A bar of dated steps with the month, day and year choosers at its right
// edge, which move the shown screen to another day.
class CDayChoosersToolbar : public CPlannerToolbar {
  Q_OBJECT

 public:
  CMonthButton* monthButton() const { return month_; }
  CDayButton* dayButton() const { return day_; }
  CYearButton* yearButton() const { return year_; }

 protected:
  CDayChoosersToolbar(ScreenContext& context, int group, const std::vector<Step>& steps, QWidget* parent);
  // The three shown or hidden together.
  void ShowChoosers(bool shown);

 private:
  CMonthButton* month_;
  CDayButton* day_;
  CYearButton* year_;
};
