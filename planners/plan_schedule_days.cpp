#include "planners/plan_schedule_days.h"

std::vector<velm::palm::PlannerEvent> PlanScheduleDays::Events(velm::Time day) {
  const CDayPlan& plan = days_.FindOrCreateDay(day);
  std::vector<velm::palm::PlannerEvent> events;
  for (int i = 0; i < plan.GetEventCount(); ++i) {
    const CDayEvent& event = *plan.GetEvent(i);
    events.push_back({event.start, event.end, event.text});
  }
  return events;
}

void PlanScheduleDays::AddEvent(velm::Time day, const velm::palm::PlannerEvent& event) {
  days_.FindOrCreateDay(day).AddEvent(event.start, event.end, event.text, nullptr);
}
