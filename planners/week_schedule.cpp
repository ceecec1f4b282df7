/*
 * Puts together one day column from two day plans, the day's own and the next day's. ColumnRows
 * marks the rows taken from the second plan as night, and PlanOf and CellText rely on that mark,
 * so they must be given the same pair of plans.
 */
#include "planners/week_schedule.h"

namespace velm::week_schedule {
namespace {

constexpr int kMorning = 5;
constexpr int kMidnight = 24;

}  // namespace

std::vector<Row> ColumnRows(const CDayPlan& day, const CDayPlan& next) {
  // The day's events before 05:00 belong to the night of the day before.
  std::vector<Row> rows = day_calendar::PartRows(day, kMorning, kMidnight);
  for (Row row : day_calendar::PartRows(next, 0, kMorning)) {
    // Without the mark a 02:00 row would be looked up in the wrong day's plan.
    row.night = true;
    rows.push_back(row);
  }
  return rows;
}

const CDayPlan& PlanOf(const CDayPlan& day, const CDayPlan& next, const Row& row) { return row.night ? next : day; }
CDayPlan& PlanOf(CDayPlan& day, CDayPlan& next, const Row& row) { return row.night ? next : day; }

std::string CellText(const CDayPlan& day, const CDayPlan& next, const Row& row) {
  const CDayPlan& plan = PlanOf(day, next, row);
  const std::string times = day_calendar::TimeText(plan, row, "%#I:%M%p");
  return row.IsFree() ? times : times + "\n" + day_calendar::EventText(plan, row);
}

}  // namespace velm::week_schedule
