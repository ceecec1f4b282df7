/*
 * Keeps a typed pointer to the weekly grid that the base screen is built around.
 */
#pragma once

#include "planners/create_screen.h"

class CWeeklyCreateGrid;

// Screen 203, the weekly Master Plan.
class CWeeklyCreateScreen : public CCreateScreen {
  Q_OBJECT

 public:
  explicit CWeeklyCreateScreen(QWidget* parent);
  CWeeklyCreateGrid* grid() const { return grid_; }

 private:
  // Lets one new grid reach both the base class and grid_.
  CWeeklyCreateScreen(QWidget* parent, CWeeklyCreateGrid* grid);

  CWeeklyCreateGrid* grid_;
};
