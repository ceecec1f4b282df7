#include "planners/week_schedule.h"

#include <algorithm>

#include "platform/date_format.h"

namespace week_schedule {
namespace {

constexpr int kMorning = 5;
constexpr int kMidnight = 24;

struct Clock {
  int hour = 0;
  int minute = 0;
  bool operator<(const Clock& other) const {
    return hour < other.hour || (hour == other.hour && minute < other.minute);
  }
};

Clock ClockOf(velm::Time time) {
  const velm::LocalTime local = velm::ToLocal(time);
  return {local.hour, local.minute};
}

// Walks the events first.. of one part from the cursor until the part's end
// hour; the index of the first event it did not reach.
int WalkPart(const CDayPlan& plan, Clock cursor, int first, int endHour, bool night, std::vector<Row>& rows) {
  int k = first;
  for (; k < plan.GetEventCount(); ++k) {
    const CDayEvent& event = *plan.GetEvent(k);
    const Clock start = ClockOf(event.start);
    while (cursor.hour < start.hour) {
      rows.push_back({cursor.hour, cursor.minute, -1, night});
      cursor = {cursor.hour + 1, 0};
      if (cursor.hour >= endHour) return k;
    }
    if (cursor.minute < start.minute) {
      rows.push_back({cursor.hour, cursor.minute, -1, night});
      cursor.minute = start.minute;
    }
    rows.push_back({start.hour, start.minute, k, night});
    const Clock end = ClockOf(event.end);
    cursor = {end.hour, end.minute + 1};
    if (cursor.hour >= endHour) return k + 1;
  }
  rows.push_back({cursor.hour, cursor.minute, -1, night});
  for (int hour = cursor.hour + 1; hour < endHour; ++hour) rows.push_back({hour, 0, -1, night});
  return k;
}

}  // namespace

std::vector<Row> ColumnRows(const CDayPlan& day, const CDayPlan& next) {
  std::vector<Row> rows;
  // The day's events before 05:00 belong to the night of the day before; one
  // that runs past 05:00 moves the start of the day.
  Clock cursor{kMorning, 0};
  int first = 0;
  for (; first < day.GetEventCount() && ClockOf(day.GetEvent(first)->start).hour < kMorning; ++first) {
    const Clock end = ClockOf(day.GetEvent(first)->end);
    const Clock after{end.hour, end.minute + 1};
    if (end.hour >= kMorning && cursor < after) cursor = after;
  }
  WalkPart(day, cursor, first, kMidnight, false, rows);
  int k = WalkPart(next, {0, 0}, 0, kMorning, true, rows);
  // The night ended inside an event that runs to 05:00 or later: the night
  // events that start inside it still get their rows.
  for (; k < next.GetEventCount(); ++k) {
    const Clock start = ClockOf(next.GetEvent(k)->start);
    if (start.hour < kMorning) rows.push_back({start.hour, start.minute, k, true});
  }
  return rows;
}

const CDayPlan& PlanOf(const CDayPlan& day, const CDayPlan& next, const Row& row) { return row.night ? next : day; }

velm::Time RowTime(const CDayPlan& day, const CDayPlan& next, const Row& row) {
  if (!row.IsFree()) return PlanOf(day, next, row).GetEvent(row.event)->start;
  return velm::MakeLocalTime(1990, 1, 1, row.hour, row.minute);
}

std::string CellText(const CDayPlan& day, const CDayPlan& next, const Row& row) {
  const auto clock = [](velm::Time time) { return velm::FormatLocalTime(time, "%#I:%M%p"); };
  if (row.IsFree()) return clock(RowTime(day, next, row));
  const CDayEvent& event = *PlanOf(day, next, row).GetEvent(row.event);
  const std::string times = event.start == event.end ? clock(event.start) : clock(event.start) + " " + clock(event.end);
  return times + "\n" + event.text;
}

int MinimumLines(const CDayPlan& day, const CDayPlan& next, const Row& row) {
  if (row.IsFree()) return 1;
  const CDayEvent& event = *PlanOf(day, next, row).GetEvent(row.event);
  return std::max(1, ClockOf(event.end).hour - ClockOf(event.start).hour);
}

}  // namespace week_schedule
