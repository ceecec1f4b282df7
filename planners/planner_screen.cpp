/*
 * Lays a date navigator across the top of a planner screen, fills the background with the button
 * colour and gives the navigator a forwarder to whichever main view is current.
 */
#include "planners/planner_screen.h"

#include <QPainter>

#include "framework/date_navigator.h"
#include "framework/screen_services.h"

namespace {
constexpr int kGapUnderNavigator = 3;

// The main view, reached when a button is pressed.
class ShownViewNavigator : public velm::Navigator {
 public:
  void GoTo(int group, int screen, velm::Time date) override {
    if (velm::Navigator* navigator = velm::GetNavigator()) navigator->GoTo(group, screen, date);
  }
};

// A function static outlives the screens, so the reference handed to each date navigator stays
// valid.
velm::Navigator& ViewNavigator() {
  static ShownViewNavigator navigator;
  return navigator;
}

}  // namespace

CPlannerScreen::CPlannerScreen(int navigatorMode, QWidget* parent)
    : QWidget(parent), navigator_(new CDateNavigator(ViewNavigator(), this)) {
  // The rectangle is empty because resizeEvent gives the bar its real width and height.
  navigator_->Create(static_cast<chooser::NavigatorMode>(navigatorMode), QRect(), this);
}

void CPlannerScreen::SetView(int group, int screen, velm::Time date) { navigator_->SetView(group, screen, date); }

int CPlannerScreen::ContentTop() const { return navigator_->GetBarHeight() + kGapUnderNavigator; }

void CPlannerScreen::resizeEvent(QResizeEvent*) { navigator_->setGeometry(0, 0, width(), navigator_->GetBarHeight()); }

void CPlannerScreen::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), palette().color(QPalette::Button));
}
