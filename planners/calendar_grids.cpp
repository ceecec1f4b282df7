/*
 * Turns day plans into the rows of the daily and weekly calendars and acts on clicks in them.
 * CalendarGrid holds the shared handling: it asks the derived grid's RowAt for a row and its day
 * plan, changes that plan, then calls Refill. DayCalendar walks its two halves at once, while
 * WeekSchedule only marks its columns stale and fetches the days at the next read. The rows are
 * kept between reads, so a change to the events has to be followed by Refill.
 */
#include "planners/calendar_grids.h"

#include "core/command_ids.h"
#include "core/grid_services.h"
#include "core/plan.h"
#include "palm/palm_messages.h"
#include "palm/schedule_sync.h"
#include "planners/plan_schedule_days.h"
#include "planners/week_schedule.h"

namespace velm {
namespace {

constexpr int kWeekDays = 7;

bool IsMorning(int c) { return c == 0 || c == 1; }
bool IsTimeColumn(int c) { return c == 0 || c == 2; }

}  // namespace

GridResult CalendarGrid::ClickDialog(const GridCell& cell) {
  const auto placed = RowAt(cell);
  if (!placed || !day_calendar::EditRow(*placed->day, placed->row, services_.ScheduleEvent())) return {};
  Refill();
  return {Refresh::All, false, {}, 0, {}, true};
}

std::optional<PopupMenu> CalendarGrid::ContextMenu(const GridCell& cell) const {
  const auto placed = RowAt(cell);
  if (!placed && !MenuWithoutRow()) return std::nullopt;
  PopupMenu menu;
  if (placed && !placed->row.IsFree()) {
    menu.items.push_back(MenuItem::Command("Delete Event", command::kDeleteEvent));
    menu.items.push_back(MenuItem::Separator());
  }
  if (services_.Palm().available) {
    menu.items.push_back(MenuItem::Command("Sync Schedule with Palm III(TM) Organizer", command::kSyncWithPalm));
  }
  if (menu.items.empty()) return std::nullopt;
  return menu;
}

GridResult CalendarGrid::RunCommand(const GridCell& cell, int command) {
  // The sync is taken before the row is looked up, since it can be chosen on a cell that has none.
  if (command == command::kSyncWithPalm) return SyncWithPalm();
  const auto placed = RowAt(cell);
  // The command comes back with a cell only, so the row is looked up again and a free one refused:
  // it has no event to delete.
  if (command != command::kDeleteEvent || !placed || placed->row.IsFree()) return {};
  placed->day->DeleteEvent(placed->row.event);
  Refill();
  return {Refresh::All, false, {}, 0, {}, true};
}

GridResult CalendarGrid::SyncWithPalm() {
  PlanScheduleDays days(plan_.dayPlans);
  if (!palm::SyncScheduleWithDatebook(days, services_.Palm().dateBook, SyncStart(), services_.Messages())) return {};
  Refill();
  return {Refresh::All, false, palm::kSynchronizationComplete};
}

DayCalendar::DayCalendar(Plan& plan, CDayPlan& day, GridServices& services) : CalendarGrid(plan, services), day_(day) {
  // Called here because the base constructor cannot reach a derived Refill, and the rows must be
  // there before the first ItemCount.
  Refill();
}

const std::vector<GridColumn>& DayCalendar::Columns() {
  static const std::vector<GridColumn> columns = [] {
    const GridColumn time{0, "Time", ColumnWidth::Fixed(60), CellKind::Text, CellClick::Dialog, "", 0.1f};
    const GridColumn event{1, "Event", ColumnWidth::Share(50), CellKind::Text, CellClick::Dialog, "", 0.4f};
    // The second pair copies the first and then gets its own ids, so that the list runs 0, 1, 2, 3
    // like the column numbers RowsOf and Text go by.
    std::vector<GridColumn> list{time, event, time, event};
    list[2].id = 2;
    list[3].id = 3;
    return list;
  }();
  return columns;
}

void DayCalendar::Refill() {
  rows_[0] = day_calendar::Rows(day_, day_calendar::Half::Morning);
  rows_[1] = day_calendar::Rows(day_, day_calendar::Half::Afternoon);
}

const std::vector<day_calendar::Row>& DayCalendar::RowsOf(int column) const { return rows_[IsMorning(column) ? 0 : 1]; }

// Both cells of a line give the same row: columns 2 and 3 at i = 4 both read rows_[1][4]. The row
// is copied, so it outlives a Refill.
std::optional<CalendarGrid::PlacedRow> DayCalendar::RowAt(const GridCell& cell) const {
  if (cell.column < 0 || cell.column >= 4) return std::nullopt;
  const auto& rows = RowsOf(cell.column);
  if (cell.i < 0 || cell.i >= static_cast<int>(rows.size())) return std::nullopt;
  return PlacedRow{&day_, rows[cell.i]};
}

int DayCalendar::ItemCount(int, int column, bool) const {
  return column >= 0 && column < 4 ? static_cast<int>(RowsOf(column).size()) : 0;
}

std::optional<std::string> DayCalendar::Text(const GridCell& cell, bool) const {
  const auto placed = RowAt(cell);
  if (!placed) return std::nullopt;
  return IsTimeColumn(cell.column) ? day_calendar::TimeText(day_, placed->row)
                                   : day_calendar::EventText(day_, placed->row);
}

int DayCalendar::MinLines(const GridCell& cell) const {
  const auto placed = RowAt(cell);
  return placed ? day_calendar::MinimumLines(day_, placed->row) : 1;
}

const std::vector<GridColumn>& WeekSchedule::Columns() {
  static const std::vector<GridColumn> columns = [] {
    constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::vector<GridColumn> list;
    for (const char* day : kDays) {
      // The id is the list's size before the push, Sunday 0 to Saturday 6, which is also the
      // number of days ColumnAt adds to weekStart_. The titles fit only if weekStart_ is a Sunday.
      list.push_back({static_cast<int>(list.size()), day, ColumnWidth::Share(14), CellKind::Text, CellClick::Dialog, "",
                      0.14285f});
    }
    return list;
  }();
  return columns;
}

// The days are the document's: fetched again whenever the rows are walked.
const WeekSchedule::Column* WeekSchedule::ColumnAt(int c) const {
  if (c < 0 || c >= kWeekDays) return nullptr;
  if (!filled_) {
    for (int d = 0; d < kWeekDays; ++d) {
      Column& column = columns_[d];
      column.day = &plan_.dayPlans.IndexedDay(AddDays(weekStart_, d), plan_);
      // A column runs on into the next morning and so needs the following day too: Saturday (d =
      // 6) takes weekStart_ + 7, a day outside the week.
      column.next = &plan_.dayPlans.IndexedDay(AddDays(weekStart_, d + 1), plan_);
      column.rows = week_schedule::ColumnRows(*column.day, *column.next);
    }
    filled_ = true;
  }
  return &columns_[c];
}

std::optional<CalendarGrid::PlacedRow> WeekSchedule::RowAt(const GridCell& cell) const {
  const Column* column = ColumnAt(cell.column);
  if (!column || cell.i < 0 || cell.i >= static_cast<int>(column->rows.size())) return std::nullopt;
  const day_calendar::Row& row = column->rows[cell.i];
  // PlanOf chooses between the column's day and the next one, so that an edit or a deletion
  // reaches the plan the row belongs to.
  return PlacedRow{&week_schedule::PlanOf(*column->day, *column->next, row), row};
}

int WeekSchedule::ItemCount(int, int column, bool) const {
  const Column* found = ColumnAt(column);
  return found ? static_cast<int>(found->rows.size()) : 0;
}

std::optional<std::string> WeekSchedule::Text(const GridCell& cell, bool) const {
  const Column* column = ColumnAt(cell.column);
  const auto placed = RowAt(cell);
  // RowAt has no row where ColumnAt gives null, so past this test column is valid too.
  if (!placed) return std::nullopt;
  return week_schedule::CellText(*column->day, *column->next, placed->row);
}

int WeekSchedule::MinLines(const GridCell& cell) const {
  const auto placed = RowAt(cell);
  return placed ? day_calendar::MinimumLines(*placed->day, placed->row) : 1;
}

}  // namespace velm
