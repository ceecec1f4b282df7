#include "planners/daily_schedule_screen.h"

#include <QPainter>

#include "framework/date_navigator.h"
#include "planners/daily_schedule_grid.h"

CDailyScheduleScreen::CDailyScheduleScreen(QWidget* parent)
    : QWidget(parent), navigator_(new CDateNavigator(this)), grid_(new CDailyScheduleGrid(this)) {
  setObjectName(QStringLiteral("dailyScheduleScreen"));
  navigator_->Create(0, QRect(), this);
  grid_->Create(QRect(), this);
}

void CDailyScheduleScreen::SetView(int group, int screen, velm::Time date) {
  navigator_->SetView(group, screen, date);
  grid_->SetView(group, screen, date);
}

void CDailyScheduleScreen::SetScreenFont(const QFont& font) { grid_->SetFont(font); }

void CDailyScheduleScreen::resizeEvent(QResizeEvent*) {
  const int bar = navigator_->GetBarHeight();
  navigator_->setGeometry(0, 0, width(), bar);
  grid_->setGeometry(0, bar + 3, width(), height() - bar - 3);
}

void CDailyScheduleScreen::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), palette().color(QPalette::Button));
}
