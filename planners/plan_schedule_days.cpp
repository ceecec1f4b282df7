/*
 * Lets the date-book synchronisation read and extend the plan's days, copying start, end and text
 * between the two event types. Both directions use FindOrCreateDay, so merely reading a day's
 * events can add that day to the plan.
 */
#include "planners/plan_schedule_days.h"

namespace velm {

std::vector<palm::PlannerEvent> PlanScheduleDays::Events(Time day) {
  const CDayPlan& plan = days_.FindOrCreateDay(day);
  std::vector<palm::PlannerEvent> events;
  for (int i = 0; i < plan.GetEventCount(); ++i) {
    const CDayEvent& event = *plan.GetEvent(i);
    events.push_back({event.start, event.end, event.text});
  }
  return events;
}

void PlanScheduleDays::AddEvent(Time day, const palm::PlannerEvent& event) {
  days_.FindOrCreateDay(day).AddEvent(event.start, event.end, event.text, nullptr);
}

}  // namespace velm
