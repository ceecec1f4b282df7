/*
 * Places the weekly timetable under the planner screen's own top part and forwards view and font
 * changes to it. Each resize stretches the grid from ContentTop() to 17 pixels above the bottom
 * edge.
 */
#include "planners/weekly_schedule_screen.h"

#include "planners/weekly_schedule_grid.h"

namespace {
constexpr int kBottomGap = 17;
}  // namespace

CWeeklyScheduleScreen::CWeeklyScheduleScreen(QWidget* parent)
    : CPlannerScreen(1, parent), grid_(new CWeeklyScheduleGrid(this)) {
  grid_->Create(QRect(), this);
}

void CWeeklyScheduleScreen::SetView(int group, int screen, velm::Time date) {
  grid_->SetView(group, screen, date);
  CPlannerScreen::SetView(group, screen, date);
}

void CWeeklyScheduleScreen::SetScreenFont(const QFont& font) { grid_->SetFont(font); }

void CWeeklyScheduleScreen::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  grid_->setGeometry(0, ContentTop(), width(), height() - ContentTop() - kBottomGap);
}
