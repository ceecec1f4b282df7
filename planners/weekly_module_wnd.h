#pragma once

#include "planners/planner_module_wnd.h"

class CWeeklyCelebrateScreen;
class CWeeklyCommitScreen;

// The weekly planner's content window: its eight screens and the weekly print
// kinds, each headed by its title and the week.
class CWeeklyModuleWnd : public CPlannerModuleWnd {
  Q_OBJECT

 public:
  explicit CWeeklyModuleWnd(QWidget* parent);

  CWeeklyCommitScreen* commitScreen() const { return commit_; }
  CWeeklyCelebrateScreen* celebrateScreen() const { return celebrate_; }

 private:
  QString WeekOf() const;

  CWeeklyCommitScreen* commit_;
  CWeeklyCelebrateScreen* celebrate_;
};
