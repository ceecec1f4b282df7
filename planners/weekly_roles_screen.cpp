/*
 * Stacks the roles grid under the planner screen's own top part and forwards view and font changes
 * to it. View changes and resizes go through the base class first, and ContentTop() is read after
 * that to place the grid.
 */
#include "planners/weekly_roles_screen.h"

#include "planners/weekly_roles_grid.h"

namespace {
constexpr int kWeekNavigator = 1;
constexpr int kGapUnder = 3;
}  // namespace

CWeeklyRolesScreen::CWeeklyRolesScreen(QWidget* parent)
    : CPlannerScreen(kWeekNavigator, parent), grid_(new CWeeklyRolesGrid) {
  setObjectName(QStringLiteral("weeklyRolesScreen"));
  grid_->Create(QRect(), this);
}

void CWeeklyRolesScreen::SetView(int group, int screen, velm::Time date) {
  CPlannerScreen::SetView(group, screen, date);
  grid_->SetView(group, screen, date);
}

void CWeeklyRolesScreen::SetScreenFont(const QFont& font) { grid_->SetFont(font); }

void CWeeklyRolesScreen::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  const int top = ContentTop();
  grid_->setGeometry(0, top, width(), height() - top - kGapUnder);
}
