#include "planners/day_calendar.h"

#include <algorithm>

#include "platform/date_format.h"

namespace velm::day_calendar {
namespace {

constexpr int kNoon = 12;
constexpr int kMidnight = 24;

struct Clock {
  int hour = 0;
  int minute = 0;
  // A minute of 60 is the next hour.
  int Minutes() const { return hour * 60 + minute; }
};

Clock ClockOf(Time time) {
  const LocalTime local = ToLocal(time);
  return {local.hour, local.minute};
}

Clock Later(const Clock& a, const Clock& b) { return a.Minutes() >= b.Minutes() ? a : b; }

// Walks the events from `first` on from the cursor until the cursor reaches
// `toHour`; the index of the first event it did not reach. Each event has a
// row in the order of their starts; free rows fill only the time that no
// event before covers, so an event that starts inside an earlier one (an
// overlap the user accepted) follows it without free time between.
int Walk(const CDayPlan& day, Clock cursor, int first, int toHour, std::vector<Row>& rows) {
  int k = first;
  for (; k < day.GetEventCount(); ++k) {
    const CDayEvent& event = *day.GetEvent(k);
    const Clock start = ClockOf(event.start);
    if (start.Minutes() >= cursor.Minutes()) {
      while (cursor.hour < start.hour) {
        rows.push_back({cursor.hour, cursor.minute});
        cursor = {cursor.hour + 1, 0};
        if (cursor.hour >= toHour) return k;
      }
      if (cursor.minute < start.minute) rows.push_back({cursor.hour, cursor.minute});
    }
    rows.push_back({start.hour, start.minute, k});
    const Clock end = ClockOf(event.end);
    cursor = Later(cursor, {end.hour, end.minute + 1});
    if (cursor.hour >= toHour) return k + 1;
  }
  rows.push_back({cursor.hour, cursor.minute});
  for (int hour = cursor.hour + 1; hour < toHour; ++hour) rows.push_back({hour, 0});
  return k;
}

}  // namespace

std::vector<Row> PartRows(const CDayPlan& day, int fromHour, int toHour) {
  const int count = day.GetEventCount();
  Clock cursor{fromHour, 0};
  int first = 0;
  for (; first < count && ClockOf(day.GetEvent(first)->start).hour < fromHour; ++first) {
    const Clock ends = ClockOf(day.GetEvent(first)->end);
    if (ends.Minutes() > cursor.Minutes()) cursor = {ends.hour, ends.minute + 1};
  }
  std::vector<Row> rows;
  for (int k = Walk(day, cursor, first, toHour, rows); k < count; ++k) {
    const Clock start = ClockOf(day.GetEvent(k)->start);
    if (start.hour < toHour) rows.push_back({start.hour, start.minute, k});
  }
  return rows;
}

std::vector<Row> Rows(const CDayPlan& day, Half half) {
  return half == Half::Morning ? PartRows(day, 0, kNoon) : PartRows(day, kNoon, kMidnight);
}

Time RowStart(const CDayPlan& day, const Row& row) {
  if (!row.IsFree()) return day.GetEvent(row.event)->start;
  return MakeLocalTime(1990, 1, 1, row.hour, row.minute);
}

std::string TimeText(const CDayPlan& day, const Row& row, const char* clockFormat) {
  const auto clock = [clockFormat](Time time) { return FormatLocalTime(time, clockFormat); };
  if (row.IsFree()) return clock(RowStart(day, row));
  const CDayEvent& event = *day.GetEvent(row.event);
  if (event.start == event.end) return clock(event.start);
  return clock(event.start) + " " + clock(event.end);
}

std::string EventText(const CDayPlan& day, const Row& row) {
  return row.IsFree() ? std::string() : day.GetEvent(row.event)->text;
}

int MinimumLines(const CDayPlan& day, const Row& row) {
  if (row.IsFree()) return 1;
  const CDayEvent& event = *day.GetEvent(row.event);
  return std::max(1, ClockOf(event.end).hour - ClockOf(event.start).hour);
}

bool EditRow(CDayPlan& day, const Row& row, ScheduleEventDialog& ask) {
  if (row.IsFree()) {
    const Time start = RowStart(day, row);
    return day.AddEvent(start, start, "", &ask);
  }
  CDayEvent& event = *day.GetEvent(row.event);
  const std::optional<CDayEvent> chosen = ask.AskEvent(event, day, &event);
  if (!chosen) return false;
  event = *chosen;
  day.SortEvents(-1);
  return true;
}

}  // namespace velm::day_calendar
