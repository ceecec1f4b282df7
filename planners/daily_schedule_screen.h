#pragma once

#include "planners/planner_screen.h"

class CDailyScheduleGrid;

// Screen 103, the Daily Calendar: the day navigator above the calendar grid.
class CDailyScheduleScreen : public CPlannerScreen {
  Q_OBJECT

 public:
  explicit CDailyScheduleScreen(QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  CDailyScheduleGrid* grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CDailyScheduleGrid* grid_;
};
