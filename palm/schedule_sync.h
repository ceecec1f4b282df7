#pragma once

#include <string>
#include <vector>

#include "palm/datebook.h"
#include "platform/dates.h"
#include "platform/ui.h"

namespace velm::palm {

inline constexpr int kSyncWindowDays = 28;

// A day event of the planner: only the local hour and minute of its start
// and end count (the planner keeps them on 1990-01-01).
struct PlannerEvent {
  Time start = 0;
  Time end = 0;
  std::string text;
};

// The planner's days as the synchronisation sees them.
class ScheduleDays {
 public:
  virtual ~ScheduleDays() = default;
  // The events of the day that begins at `day` (its local midnight); the day
  // record is created when the plan has none.
  virtual std::vector<PlannerEvent> Events(Time day) = 0;
  virtual void AddEvent(Time day, const PlannerEvent& event) = 0;
};

// The date book start and end of a planner event on the day that begins at
// `day`; an end before the start lies on the next day.
DatebookEvent ComposeOnDay(Time day, const PlannerEvent& event);

// Merges the 28 days from `windowStart` (a local midnight) both ways: date
// book events the planner lacks are added to its days, planner events the
// date book lacks are appended to the date book. False after a failure has
// been shown; on true the caller refreshes and shows "Synchronization Complete.".
bool SyncScheduleWithDatebook(ScheduleDays& days, const std::string& datebookPath, Time windowStart, Ui& ui);

}  // namespace velm::palm
