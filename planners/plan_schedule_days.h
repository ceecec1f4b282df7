#pragma once

#include "core/day_plan_list.h"
#include "palm/schedule_sync.h"

namespace velm {

// The plan's days as the date-book synchronisation reads and adds to them;
// a missing day is created, and added events go in without the dialog.
class PlanScheduleDays : public palm::ScheduleDays {
 public:
  explicit PlanScheduleDays(CDayPlanList& days) : days_(days) {}

  std::vector<palm::PlannerEvent> Events(Time day) override;
  void AddEvent(Time day, const palm::PlannerEvent& event) override;

 private:
  CDayPlanList& days_;
};

}  // namespace velm
