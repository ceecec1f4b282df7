#pragma once

#include <string>
#include <vector>

#include "core/day_plan.h"

// The rows of one day column of the Weekly Schedule: the day from 05:00, then
// the night until 04:59 on the next day's plan; free time between events.
namespace week_schedule {

struct Row {
  int hour = 0;  // where the row starts; a minute of 60 is the next hour
  int minute = 0;
  int event = -1;      // the event on the row, -1 for free time
  bool night = false;  // the row belongs to the next day's plan
  bool IsFree() const { return event < 0; }
};

// Every event has a row: also a night event that starts inside one running
// to 05:00 or later.
std::vector<Row> ColumnRows(const CDayPlan& day, const CDayPlan& next);

// The day plan a row belongs to.
const CDayPlan& PlanOf(const CDayPlan& day, const CDayPlan& next, const Row& row);
// The row's time on the event day 1990-01-01.
velm::Time RowTime(const CDayPlan& day, const CDayPlan& next, const Row& row);
// "5:00AM" for free time; "9:15AM 9:45AM" (or only the start) and the
// event's text on the next line for an event.
std::string CellText(const CDayPlan& day, const CDayPlan& next, const Row& row);
// The lines an event row takes at least: its whole hours, at least one.
int MinimumLines(const CDayPlan& day, const CDayPlan& next, const Row& row);

}  // namespace week_schedule
