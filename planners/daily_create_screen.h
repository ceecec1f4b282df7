/*
 * Declares the daily Create screen, which keeps its own typed pointer to the grid.
 */
#pragma once

#include "planners/create_screen.h"

class CDailyCreateGrid;

// Screen 102, the daily Master Plan.
class CDailyCreateScreen : public CCreateScreen {
  Q_OBJECT

 public:
  explicit CDailyCreateScreen(QWidget* parent);
  CDailyCreateGrid* grid() const { return grid_; }

 private:
  // The public constructor delegates here so that one new grid reaches both the base and grid_.
  CDailyCreateScreen(QWidget* parent, CDailyCreateGrid* grid);

  CDailyCreateGrid* grid_;
};
