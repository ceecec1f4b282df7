#include "planners/daily_create_screen.h"

#include "planners/daily_create_grid.h"

// The screen takes the grid as its child.
CDailyCreateScreen::CDailyCreateScreen(QWidget* parent) : CDailyCreateScreen(parent, new CDailyCreateGrid) {}

CDailyCreateScreen::CDailyCreateScreen(QWidget* parent, CDailyCreateGrid* grid)
    : CCreateScreen(0, grid, parent), grid_(grid) {
  setObjectName(QStringLiteral("dailyCreateScreen"));
}
