#pragma once

#include "planners/screens/create_grid.h"
#include "planners/screens/create_screen.h"

// The daily Master Plan grid over the shown day: its blocks and actions,
// "(S) " before what the Schedule command put on the day's calendar.
class CDailyCreateGrid : public CCreateGrid<CDayPane> {
  Q_OBJECT

 public:
  CDailyCreateGrid(ScreenContext& context, QWidget* parent);

 protected:
  // The index is built afresh on every address of the daily group.
  bool IndexesPage(int) const override { return true; }
};

// Screen 102, the daily Master Plan.
class CDailyCreateScreen : public CCreateScreen<CDailyCreateGrid> {
  Q_OBJECT

 public:
  CDailyCreateScreen(ScreenContext& context, QWidget* parent);
};
