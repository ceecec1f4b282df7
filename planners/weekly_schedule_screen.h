#pragma once

#include "planners/planner_screen.h"

class CWeeklyScheduleGrid;

// Screens 205 (and the never shown 208), Weekly Schedule: the week navigator
// above the week's timetable.
class CWeeklyScheduleScreen : public CPlannerScreen {
  Q_OBJECT

 public:
  explicit CWeeklyScheduleScreen(QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  CWeeklyScheduleGrid* grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CWeeklyScheduleGrid* grid_;
};
