#pragma once

#include <array>
#include <vector>

#include "framework/planner_pane.h"
#include "planners/day_calendar.h"

class CDayPlan;

// The Daily Calendar: Time and Event for the morning, Time and Event for the
// afternoon and evening, over the shown day's events. A click on free time
// schedules an event there, a click on an event edits it.
class CDailyScheduleGrid : public CPlannerPane {
  Q_OBJECT

 public:
  explicit CDailyScheduleGrid(QWidget* parent = nullptr);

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
  const std::vector<day_calendar::Row>& RowsOf(int c) const;
  const day_calendar::Row* RowAt(int c, int i) const;
  // The rows walked again from the day's events, and every cell refreshed.
  void Refill();
  // The rows alone.
  void FillRows();

  CDayPlan* day_ = nullptr;
  std::array<std::vector<day_calendar::Row>, 2> rows_;
  // The event row of the last context menu: its column pair and row.
  int menuColumn_ = -1;
  int menuRow_ = -1;
};
