#pragma once

#include "planners/planner_module_wnd.h"

class CWeeklyCaptureScreen;
class CWeeklyCelebrateScreen;
class CWeeklyCommitScreen;
class CWeeklyCreateScreen;
class CWeeklyRolesActionsScreen;
class CWeeklyRolesScreen;
class CWeeklyScheduleScreen;

// The weekly planner's content window: its eight screens and the weekly print
// kinds, each headed by its title and the week.
class CWeeklyModuleWnd : public CPlannerModuleWnd {
  Q_OBJECT

 public:
  explicit CWeeklyModuleWnd(QWidget* parent);

  CWeeklyRolesScreen* rolesScreen() const { return roles_; }

 private:
  QString WeekOf() const;

  CWeeklyCaptureScreen* capture_;
  CWeeklyScheduleScreen* secondSchedule_;
  CWeeklyRolesActionsScreen* rolesActions_;
  CWeeklyRolesScreen* roles_;
  CWeeklyCreateScreen* create_;
  CWeeklyCommitScreen* commit_;
  CWeeklyScheduleScreen* schedule_;
  CWeeklyCelebrateScreen* celebrate_;
};
