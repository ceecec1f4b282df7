#pragma once

#include <string>
#include <vector>

#include "core/day_plan.h"

// The rows of the Daily Calendar: the day's events between free rows, the
// morning (midnight to noon) and the afternoon (noon to midnight) apart.
namespace day_calendar {

enum class Half { Morning, Afternoon };

struct Row {
  int hour = 0;  // where the row starts; a minute of 60 is the next hour
  int minute = 0;
  int event = -1;  // the day's event on the row, -1 for free time
  bool IsFree() const { return event < 0; }
};

// Free time before the next event comes in rows that start on the hour, or
// where the last event ended; each event has a row of its own, also one
// that starts inside a morning event running past noon.
std::vector<Row> Rows(const CDayPlan& day, Half half);

// The row's start on the event day 1990-01-01.
velm::Time RowStart(const CDayPlan& day, const Row& row);
// "09:00AM" for free time and events without length, else "09:30AM 10:15AM".
std::string TimeText(const CDayPlan& day, const Row& row);
std::string EventText(const CDayPlan& day, const Row& row);
// The lines an event row takes at least: its whole hours, at least one.
int MinimumLines(const CDayPlan& day, const Row& row);

}  // namespace day_calendar
