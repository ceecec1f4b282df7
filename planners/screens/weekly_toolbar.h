#pragma once

#include "planners/screens/planner_toolbar.h"

class CMonthButton;
class CWeekButton;
class CYearButton;

// The weekly bar: the five steps of the weekly process, and the month, week
// and year choosers. The bar keeps the week's Sunday, and the weekly date
// follows every address but the home screen's.
class CWeeklyToolbar : public CPlannerToolbar {
  Q_OBJECT

 public:
  CWeeklyToolbar(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;

  CMonthButton* monthButton() const { return month_; }
  CWeekButton* weekButton() const { return week_; }
  CYearButton* yearButton() const { return year_; }

 protected:
  velm::Time BarDate(velm::Time date) const override { return velm::WeekKey(date); }

 private:
  CMonthButton* month_;
  CWeekButton* week_;
  CYearButton* year_;
};
