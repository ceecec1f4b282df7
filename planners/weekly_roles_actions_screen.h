#pragma once

#include "planners/planner_screen.h"

class CBlockOutcomesPane;
class CWeeklyRolesActionsGrid;
class CWeeklyRolesCapturePane;
class CWeeklyRolesPrintGrid;

// Screen 202, Roles Capture with Actions: under the navigator the roles
// grid, and below it the captured items on the left and the week's open
// blocks on the right. The print grid is never shown.
class CWeeklyRolesActionsScreen : public CPlannerScreen {
  Q_OBJECT

 public:
  explicit CWeeklyRolesActionsScreen(QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  CWeeklyRolesActionsGrid* grid() const { return grid_; }
  CWeeklyRolesCapturePane* capturePane() const { return capture_; }
  CWeeklyRolesPrintGrid* printGrid() const { return print_; }
  CBlockOutcomesPane* blockOutcomesPane() const { return blockOutcomes_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CWeeklyRolesCapturePane* capture_;
  CWeeklyRolesActionsGrid* grid_;
  CWeeklyRolesPrintGrid* print_;
  CBlockOutcomesPane* blockOutcomes_;
};
