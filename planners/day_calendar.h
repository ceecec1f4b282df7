#pragma once

#include <string>
#include <vector>

#include "core/day_plan.h"

// The rows of a day's events between free rows, as the calendars lay them
// out: the Daily Calendar's morning (midnight to noon) and afternoon (noon to
// midnight), and the Weekly Schedule's day and night.
namespace velm::day_calendar {

enum class Half { Morning, Afternoon };

struct Row {
  int hour = 0;  // where the row starts; a minute of 60 is the next hour
  int minute = 0;
  int event = -1;      // the day's event on the row, -1 for free time
  bool night = false;  // on the Weekly Schedule: the row is the next day's
  bool IsFree() const { return event < 0; }
};

// The rows from `fromHour` o'clock until `toHour`. Free time before the next
// event comes in rows that start on the hour, or where the last event ended;
// each event that starts in the span has a row of its own, in the order of
// their starts, also one that starts inside an earlier event (no free row
// between them). An earlier event that runs into the span moves its first
// row after its end.
std::vector<Row> PartRows(const CDayPlan& day, int fromHour, int toHour);
std::vector<Row> Rows(const CDayPlan& day, Half half);

// The row's start on the event day 1990-01-01.
Time RowStart(const CDayPlan& day, const Row& row);
// The row's start for free time and events without length, else the event's
// start and end, on the clock of `clockFormat`: "09:00AM", "09:30AM 10:15AM".
std::string TimeText(const CDayPlan& day, const Row& row, const char* clockFormat = "%I:%M%p");
std::string EventText(const CDayPlan& day, const Row& row);
// The lines an event row takes at least: its whole hours, at least one.
int MinimumLines(const CDayPlan& day, const Row& row);

// A click on a row, through the Schedule an Event dialog: an event row's
// event takes the dialog's times and text and the day sorts its events
// again; free time gets a new event from the row's start. True when the day
// changed, false on Cancel.
bool EditRow(CDayPlan& day, const Row& row, ScheduleEventDialog& ask);

}  // namespace velm::day_calendar
