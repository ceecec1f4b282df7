#pragma once

#include "planners/planner_screen.h"

class CWeeklyRolesGrid;

// Screen 207, Roles Capture: the week's roles with their outcomes alone.
class CWeeklyRolesScreen : public CPlannerScreen {
  Q_OBJECT

 public:
  explicit CWeeklyRolesScreen(QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  CWeeklyRolesGrid* grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CWeeklyRolesGrid* grid_;
};
