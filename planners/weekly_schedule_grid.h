#pragma once

#include <array>
#include <vector>

#include "framework/planner_pane.h"
#include "planners/week_schedule.h"
#include "platform/dates.h"

// The Weekly Schedule: a column for each day of the week, its events between
// free time from 05:00 to 04:59 the next morning. A click on free time
// schedules an event there, a click on an event edits it.
class CWeeklyScheduleGrid : public CPlannerPane {
  Q_OBJECT

 public:
  explicit CWeeklyScheduleGrid(QWidget* parent = nullptr);

  bool Create(const QRect& rect, QWidget* parent);
  void SetView(int group, int screen, velm::Time date);
  void OnCommand(int commandId);

  int GetItemCount(int s, int c) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  int GetItemHeight(int s, int c, int i) override;
  int OnItemDialog(int s, int c, int i, const QRect& cell) override;
  void OnItemContextMenu(int s, int c, int i, const QRect& cell) override;
  int PreparePrinting(CPrintContext* ctx) override;

 private:
  struct Column {
    CDayPlan* day = nullptr;
    CDayPlan* next = nullptr;
    std::vector<week_schedule::Row> rows;
  };

  const week_schedule::Row* RowAt(int c, int i) const;
  // The day plan of a row of column c: the column's day, or the next for the night.
  CDayPlan& PlanOf(int c, const week_schedule::Row& row) const;
  // The week's days fetched and their rows walked again.
  void FillRows();
  // FillRows, then every cell refreshed.
  void Refill();

  velm::Time weekStart_ = 0;
  bool hasWeek_ = false;
  std::array<Column, 7> columns_;
  int menuColumn_ = -1;
  int menuRow_ = -1;
};
