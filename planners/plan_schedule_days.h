#pragma once

#include "core/day_plan_list.h"
#include "palm/schedule_sync.h"

// The plan's days as the date-book synchronisation reads and adds to them;
// a missing day is created, and added events go in without the dialog.
class PlanScheduleDays : public velm::palm::ScheduleDays {
 public:
  explicit PlanScheduleDays(CDayPlanList& days) : days_(days) {}

  std::vector<velm::palm::PlannerEvent> Events(velm::Time day) override;
  void AddEvent(velm::Time day, const velm::palm::PlannerEvent& event) override;

 private:
  CDayPlanList& days_;
};
