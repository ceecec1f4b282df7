/*
 * Brings the planner and the Palm date book into step over a fixed window of days. It scans the
 * date book, collects the planner events missing there, adds the date book events missing from the
 * planner, and finally writes the collected ones to the file. Both directions compare events
 * through ComposeOnDay and SameEvent, so they agree on what counts as the same event.
 */
#include "palm/schedule_sync.h"

#include <algorithm>

namespace velm::palm {
namespace {

// Planner events carry a placeholder date; ComposeOnDay takes only their hour and minute.
constexpr int kPlannerEventYear = 1990;

Time WithoutSeconds(Time time) { return time - ToLocal(time).second; }

// Date book events written elsewhere may carry seconds; the planner keeps
// minutes, so events are compared to the minute.
bool SameEvent(const DatebookEvent& stored, const DatebookEvent& composed) {
  // Only the stored side is trimmed, because composed times are built from hour and minute alone.
  return WithoutSeconds(stored.start) == composed.start && WithoutSeconds(stored.end) == composed.end &&
         stored.description == composed.description;
}

Time OnPlannerDay(Time time) {
  const LocalTime local = ToLocal(time);
  return MakeLocalTime(kPlannerEventYear, 1, 1, local.hour, local.minute);
}

bool HasEvent(const std::vector<DatebookEvent>& events, const DatebookEvent& composed) {
  return std::any_of(events.begin(), events.end(),
                     [&](const DatebookEvent& stored) { return SameEvent(stored, composed); });
}

}  // namespace

DatebookEvent ComposeOnDay(Time day, const PlannerEvent& event) {
  const LocalTime date = ToLocal(day);
  const LocalTime start = ToLocal(event.start);
  const LocalTime end = ToLocal(event.end);
  DatebookEvent composed;
  composed.start = MakeLocalTime(date.year, date.month, date.day, start.hour, start.minute);
  composed.end = MakeLocalTime(date.year, date.month, date.day, end.hour, end.minute);
  // An event from 23:00 to 01:00 would end before it starts, so its end moves to the next day;
  // equal times stay as they are.
  if (composed.end < composed.start) composed.end = AddDays(composed.end, 1);
  composed.description = event.text;
  return composed;
}

bool SyncScheduleWithDatebook(ScheduleDays& days, const std::string& datebookPath, Time windowStart, Ui& ui) {
  // Days are calendar days, so a change of daylight saving time inside the
  // window moves no event to a neighbouring day.
  const Time windowEnd = AddDays(windowStart, kSyncWindowDays);
  const auto windowEvents = ScanPalmDatebook(datebookPath, windowStart, windowEnd, ui);
  // A failed scan returns before either side has been changed.
  if (!windowEvents) return false;

  std::vector<DatebookEvent> newEvents;
  for (int k = 0; k < kSyncWindowDays; ++k) {
    const Time day = AddDays(windowStart, k);
    for (const PlannerEvent& event : days.Events(day)) {
      const DatebookEvent composed = ComposeOnDay(day, event);
      if (!HasEvent(*windowEvents, composed)) newEvents.push_back(composed);
    }
  }

  if (!windowEvents->empty()) {
    for (int n = 0; n < kSyncWindowDays; ++n) {
      const Time day = AddDays(windowStart, n);
      const Time nextDay = AddDays(windowStart, n + 1);
      std::vector<PlannerEvent> dayEvents = days.Events(day);
      for (const DatebookEvent& stored : *windowEvents) {
        // The day includes its first moment but not that of the next day, so an event at midnight
        // belongs to one day only.
        if (stored.start < day || stored.start >= nextDay) continue;
        const bool known = std::any_of(dayEvents.begin(), dayEvents.end(), [&](const PlannerEvent& event) {
          return SameEvent(stored, ComposeOnDay(day, event));
        });
        if (known) continue;
        const PlannerEvent added{OnPlannerDay(stored.start), OnPlannerDay(stored.end), stored.description};
        days.AddEvent(day, added);
        // Extending the local list makes a second identical date book event count as known.
        dayEvents.push_back(added);
      }
    }
  }

  // Without new events the file is not rewritten. When the rewrite fails the result is false,
  // although the planner already holds its additions.
  return newEvents.empty() || RewritePalmDatebook(datebookPath, newEvents, ui);
}

}  // namespace velm::palm
