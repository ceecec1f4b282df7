#include "planners/weekly_create_screen.h"

#include "planners/weekly_create_grid.h"

namespace {
constexpr int kWeekNavigator = 1;
}  // namespace

// The screen takes the grid as its child.
CWeeklyCreateScreen::CWeeklyCreateScreen(QWidget* parent) : CWeeklyCreateScreen(parent, new CWeeklyCreateGrid) {}

CWeeklyCreateScreen::CWeeklyCreateScreen(QWidget* parent, CWeeklyCreateGrid* grid)
    : CCreateScreen(kWeekNavigator, grid, parent), grid_(grid) {
  setObjectName(QStringLiteral("weeklyCreateScreen"));
}
