#pragma once

#include "core/day_plan.h"
#include "planners/master_plan.h"

// The daily Master Plan: the day's blocks, with "(S) " before the items put
// on the day's calendar with "Schedule", which leads its menu.
class DailyMasterPlan : public MasterPlan {
 public:
  DailyMasterPlan(Plan& plan, CDayPlan& day) : MasterPlan(plan, day), day_(day) {}

  // Command 2300: the row's outcome or action on the calendar, through the
  // Schedule an Event dialog preset to 9:00 AM; linked when it is added.
  bool ScheduleItem(int s, int i, velm::ScheduleEventDialog& dialog);

 protected:
  bool IsLinked(int s, int j) const override { return day_.IsLinked(s, j); }
  void AddLeadingEntries(std::vector<velm::MenuItem>& items, int i) const override;

 private:
  CDayPlan& day_;
};
