#pragma once

#include <string>
#include <vector>

#include "planners/day_calendar.h"

// The rows of one day column of the Weekly Schedule: the day from 05:00, then
// the night until 04:59 on the next day's plan; free time between events.
namespace velm::week_schedule {

using Row = day_calendar::Row;

// Every event has a row: also a night event that starts inside one running
// to 05:00 or later.
std::vector<Row> ColumnRows(const CDayPlan& day, const CDayPlan& next);

// The day plan a row belongs to: the next day's for the night.
const CDayPlan& PlanOf(const CDayPlan& day, const CDayPlan& next, const Row& row);
CDayPlan& PlanOf(CDayPlan& day, CDayPlan& next, const Row& row);
// "5:00AM" for free time; "9:15AM 9:45AM" (or only the start) and the
// event's text on the next line for an event.
std::string CellText(const CDayPlan& day, const CDayPlan& next, const Row& row);

}  // namespace velm::week_schedule
