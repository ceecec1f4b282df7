#pragma once

#include "planners/screens/create_grid.h"
#include "planners/screens/create_screen.h"

// The weekly Master Plan grid over the shown week: the daily grid's columns
// and "Cmp", the By When day. Each block made here gets a role outcome of
// the week that follows its edits; blocks the Roles screens asked to see
// are scrolled into view.
class CWeeklyCreateGrid : public CCreateGrid<CWeekPane> {
  Q_OBJECT

 public:
  CWeeklyCreateGrid(ScreenContext& context, QWidget* parent);

  void Renew() override;

 protected:
  bool IndexesPage(int screen) const override { return screen == screen::kWeeklyCreate; }
};

// Screen 203, the weekly Master Plan.
class CWeeklyCreateScreen : public CCreateScreen<CWeeklyCreateGrid> {
  Q_OBJECT

 public:
  CWeeklyCreateScreen(ScreenContext& context, QWidget* parent);
};
