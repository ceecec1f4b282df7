/*
 * Stacks the day navigator and the calendar grid, and passes each address to the navigator first,
 * then to the grid. The grid is created with an empty rectangle and gets its real place in
 * resizeEvent.
 */
#include "planners/daily_schedule_screen.h"

#include "planners/daily_schedule_grid.h"

CDailyScheduleScreen::CDailyScheduleScreen(QWidget* parent)
    : CPlannerScreen(0, parent), grid_(new CDailyScheduleGrid(this)) {
  setObjectName(QStringLiteral("dailyScheduleScreen"));
  grid_->Create(QRect(), this);
}

void CDailyScheduleScreen::SetView(int group, int screen, velm::Time date) {
  CPlannerScreen::SetView(group, screen, date);
  grid_->SetView(group, screen, date);
}

void CDailyScheduleScreen::SetScreenFont(const QFont& font) { grid_->SetFont(font); }

void CDailyScheduleScreen::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  // With a height of 600 and a ContentTop() of 40, the grid is 560 high.
  grid_->setGeometry(0, ContentTop(), width(), height() - ContentTop());
}
