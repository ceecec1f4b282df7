#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/grid_model.h"
#include "planners/day_calendar.h"

class CDayPlanList;
struct Plan;

namespace velm {

class GridServices;

// What both calendars share: a click on free time schedules an event there,
// a click on an event edits it; a right click offers "Delete Event" on an
// event and the Palm date book sync while a Palm user is known.
class CalendarGrid : public GridModel {
 public:
  GridResult ClickDialog(const GridCell& cell) override;
  std::optional<PopupMenu> ContextMenu(const GridCell& cell) const override;
  GridResult RunCommand(const GridCell& cell, int command) override;

 protected:
  CalendarGrid(Plan& plan, GridServices& services) : plan_(plan), services_(services) {}
  // The row of a cell and the day plan it belongs to; none where there is no row.
  struct PlacedRow {
    CDayPlan* day = nullptr;
    day_calendar::Row row;
  };
  virtual std::optional<PlacedRow> RowAt(const GridCell& cell) const = 0;
  // The rows walked again from the days' events.
  virtual void Refill() = 0;
  // A cell without a row offers the sync alone.
  virtual bool MenuWithoutRow() const { return false; }
  // The first of the 28 days the sync goes over.
  virtual Time SyncStart() const = 0;

 private:
  GridResult SyncWithPalm();

  Plan& plan_;
  GridServices& services_;
};

// The Daily Calendar: Time and Event for the morning, Time and Event for the
// afternoon and evening, over the day's events.
class DayCalendar : public CalendarGrid {
 public:
  DayCalendar(Plan& plan, CDayPlan& day, GridServices& services);

  static const std::vector<GridColumn>& Columns();

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  // Both cells of a row take the lines of its event's hours.
  int MinLines(const GridCell& cell) const override;

 protected:
  std::optional<PlacedRow> RowAt(const GridCell& cell) const override;
  void Refill() override;
  bool MenuWithoutRow() const override { return true; }
  Time SyncStart() const override { return day_.GetDate(); }

 private:
  const std::vector<day_calendar::Row>& RowsOf(int column) const;

  CDayPlan& day_;
  std::array<std::vector<day_calendar::Row>, 2> rows_;
};

// The Weekly Schedule: a column for each day of the week, its events between
// free time from 05:00 to 04:59 the next morning. The days are fetched, and
// made where missing, only once the grid is shown or printed.
class WeekSchedule : public CalendarGrid {
 public:
  WeekSchedule(Plan& plan, Time weekStart, GridServices& services)
      : CalendarGrid(plan, services), plan_(plan), weekStart_(weekStart) {}

  static const std::vector<GridColumn>& Columns();

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  int MinLines(const GridCell& cell) const override;

 protected:
  std::optional<PlacedRow> RowAt(const GridCell& cell) const override;
  void Refill() override { filled_ = false; }
  Time SyncStart() const override { return weekStart_; }

 private:
  struct Column {
    CDayPlan* day = nullptr;
    CDayPlan* next = nullptr;
    std::vector<day_calendar::Row> rows;
  };
  const Column* ColumnAt(int c) const;

  Plan& plan_;
  Time weekStart_;
  mutable bool filled_ = false;
  mutable std::array<Column, 7> columns_;
};

}  // namespace velm
