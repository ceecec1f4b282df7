/*
 * Shows the weekly banner with two buttons in one place, which switch between screens 201 and 202.
 * SetView decides which button is visible, and a click runs through OnCommand to the navigator.
 */
#include "planners/weekly_banner.h"

#include "framework/picture_button.h"
#include "framework/screen_services.h"

namespace {

constexpr int kCaptureScreen = 201;
constexpr int kRolesScreen = 202;
const QRect kButtonRect(458, 9, 79, 40);

CPictureButton* SwitchButton(QWidget* parent, int id, int up, int down) {
  auto* button = new CPictureButton(parent);
  button->Create({}, kButtonRect, parent, id);
  button->LoadBitmaps(up, down);
  button->setObjectName(QStringLiteral("banner%1").arg(id));
  // Both buttons start hidden and wait for SetView to show one.
  button->hide();
  return button;
}

}  // namespace

CWeeklyBanner::CWeeklyBanner(QWidget* parent)
    : CPlannerBanner(group::kWeekly,
                     {{201, 356}, {202, 357}, {203, 360}, {204, 359}, {205, 344}, {206, 358}}, parent),
      toCapture_(SwitchButton(this, kToCapture, 400, 397)),
      toRoles_(SwitchButton(this, kToRoles, 398, 399)) {
  connect(toCapture_, &QAbstractButton::clicked, this, [this] { OnCommand(kToCapture); });
  connect(toRoles_, &QAbstractButton::clicked, this, [this] { OnCommand(kToRoles); });
}

void CWeeklyBanner::SetView(int group, int screen, velm::Time date) {
  CPlannerBanner::SetView(group, screen, date);
  if (group == group::kWeekly) {
    // Each button appears on the other one's screen; the remaining weekly screens show neither.
    toCapture_->setVisible(screen == kRolesScreen);
    toRoles_->setVisible(screen == kCaptureScreen);
    toCapture_->raise();
    toRoles_->raise();
  }
}

void CWeeklyBanner::OnCommand(int commandId) {
  // Any id other than kToCapture leads to the roles screen.
  const int target = commandId == kToCapture ? kCaptureScreen : kRolesScreen;
  if (shownGroup() != group::kWeekly || target == shownScreen()) return;
  // Focus leaves the clicked button first, as that button is hidden on the target screen.
  setFocus(Qt::OtherFocusReason);
  if (velm::Navigator* navigator = velm::GetNavigator()) navigator->GoTo(group::kWeekly, target, shownDate());
}
