#include "planners/planner_screen.h"

#include <QPainter>

#include "framework/date_navigator.h"

namespace {
constexpr int kGapUnderNavigator = 3;
}  // namespace

CPlannerScreen::CPlannerScreen(int navigatorMode, QWidget* parent)
    : QWidget(parent), navigator_(new CDateNavigator(this)) {
  navigator_->Create(navigatorMode, QRect(), this);
}

void CPlannerScreen::SetView(int group, int screen, velm::Time date) { navigator_->SetView(group, screen, date); }

int CPlannerScreen::ContentTop() const { return navigator_->GetBarHeight() + kGapUnderNavigator; }

void CPlannerScreen::resizeEvent(QResizeEvent*) { navigator_->setGeometry(0, 0, width(), navigator_->GetBarHeight()); }

void CPlannerScreen::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), palette().color(QPalette::Button));
}
