#include "planners/day_calendar.h"

#include <algorithm>

#include "platform/date_format.h"

namespace day_calendar {
namespace {

constexpr int kNoon = 12;
constexpr int kMidnight = 24;

struct Clock {
  int hour = 0;
  int minute = 0;
};

Clock ClockOf(velm::Time time) {
  const velm::LocalTime local = velm::ToLocal(time);
  return {local.hour, local.minute};
}

// Walks from (hour, minute) through events first..end until the cursor reaches
// `stop`, as the calendar has always laid its rows out.
void Walk(const CDayPlan& day, Clock cursor, int first, int end, int stop, bool morning, std::vector<Row>& rows) {
  int k = first;
  while (true) {
    const CDayEvent* event = k < end ? day.GetEvent(k) : nullptr;
    const Clock start = event ? ClockOf(event->start) : Clock{};
    if (event && (!morning || start.hour < kNoon) && cursor.hour >= start.hour) {
      if (cursor.minute < start.minute) {
        rows.push_back({cursor.hour, cursor.minute, -1});
        cursor.minute = start.minute;
        continue;
      }
      rows.push_back({start.hour, start.minute, k});
      const Clock ends = ClockOf(event->end);
      cursor = {ends.hour, ends.minute + 1};
      ++k;
      if (cursor.hour >= stop) break;
    } else {
      rows.push_back({cursor.hour, cursor.minute, -1});
      cursor = {cursor.hour + 1, 0};
      if (cursor.hour >= stop) break;
    }
  }
  // A morning event running past noon ends the morning; events that start
  // inside it still get their rows.
  if (!morning) return;
  for (; k < end; ++k) {
    const Clock start = ClockOf(day.GetEvent(k)->start);
    if (start.hour < kNoon) rows.push_back({start.hour, start.minute, k});
  }
}

std::string Format12(velm::Time time) { return velm::FormatLocalTime(time, "%I:%M%p"); }

}  // namespace

std::vector<Row> Rows(const CDayPlan& day, Half half) {
  const int count = day.GetEventCount();
  std::vector<Row> rows;
  if (half == Half::Morning) {
    Walk(day, {0, 0}, 0, count, kNoon, true, rows);
    return rows;
  }
  // The afternoon begins after the end of morning events that run past noon.
  Clock cursor{kNoon, 0};
  int first = 0;
  for (; first < count && ClockOf(day.GetEvent(first)->start).hour < kNoon; ++first) {
    const Clock ends = ClockOf(day.GetEvent(first)->end);
    if (ends.hour < kNoon) continue;
    if (ends.hour > cursor.hour) {
      cursor = {ends.hour, ends.minute + 1};
    } else if (ends.hour == cursor.hour && ends.minute > cursor.minute) {
      cursor.minute = ends.minute + 1;
    }
  }
  Walk(day, cursor, first, count, kMidnight, false, rows);
  return rows;
}

velm::Time RowStart(const CDayPlan& day, const Row& row) {
  if (!row.IsFree()) return day.GetEvent(row.event)->start;
  return velm::MakeLocalTime(1990, 1, 1, row.hour, row.minute);
}

std::string TimeText(const CDayPlan& day, const Row& row) {
  const velm::Time start = RowStart(day, row);
  if (row.IsFree()) return Format12(start);
  const CDayEvent& event = *day.GetEvent(row.event);
  if (event.start == event.end) return Format12(start);
  return Format12(event.start) + " " + Format12(event.end);
}

std::string EventText(const CDayPlan& day, const Row& row) {
  return row.IsFree() ? std::string() : day.GetEvent(row.event)->text;
}

int MinimumLines(const CDayPlan& day, const Row& row) {
  if (row.IsFree()) return 1;
  const CDayEvent& event = *day.GetEvent(row.event);
  return std::max(1, ClockOf(event.end).hour - ClockOf(event.start).hour);
}

}  // namespace day_calendar
