/*
 * Adds two buttons to the weekly banner that lead between the capture screen and the roles screen.
 * SetView decides which of them shows, and a click goes through OnCommand to the navigator with
 * the date kept.
 */
#include "planners/screens/weekly_banner.h"

#include "core/command_ids.h"
#include "framework/picture_button.h"
#include "framework/screen_services.h"

namespace {

// Both buttons share this rectangle, so at most one of them may be visible at a time.
const QRect kButtonRect(458, 9, 79, 40);

CPictureButton* SwitchButton(QWidget* parent, int id, int up, int down) {
  auto* button = new CPictureButton(parent);
  button->Create({}, kButtonRect, parent, id);
  button->LoadBitmaps(up, down);
  button->setObjectName(QStringLiteral("banner%1").arg(id));
  // Stays hidden until SetView knows which screen is shown.
  button->hide();
  return button;
}

}  // namespace

CWeeklyBanner::CWeeklyBanner(velm::Navigator& navigator, QWidget* parent)
    : CPlannerBanner(group::kWeekly,
                     {{screen::kWeeklyCapture, 356},
                      {screen::kWeeklyRolesWithActions, 357},
                      {screen::kWeeklyCreate, 360},
                      {screen::kWeeklyCommit, 359},
                      {screen::kWeeklySchedule, 344},
                      {screen::kWeeklyCelebrate, 358}},
                     parent),
      navigator_(navigator),
      toCapture_(SwitchButton(this, command::kWeeklyToCapture, 400, 397)),
      toRoles_(SwitchButton(this, command::kWeeklyToRoles, 398, 399)) {
  connect(toCapture_, &QAbstractButton::clicked, this, [this] { OnCommand(command::kWeeklyToCapture); });
  connect(toRoles_, &QAbstractButton::clicked, this, [this] { OnCommand(command::kWeeklyToRoles); });
}

void CWeeklyBanner::SetView(int group, int screen, velm::Time date) {
  CPlannerBanner::SetView(group, screen, date);
  if (group == group::kWeekly) {
    toCapture_->setVisible(screen == screen::kWeeklyRolesWithActions);
    toRoles_->setVisible(screen == screen::kWeeklyCapture);
    // Raised so that no sibling in the banner, such as the step's picture, covers the button.
    toCapture_->raise();
    toRoles_->raise();
  }
}

void CWeeklyBanner::OnCommand(int commandId) {
  // Any id other than kWeeklyToCapture counts as the roles command.
  const int target = commandId == command::kWeeklyToCapture ? screen::kWeeklyCapture : screen::kWeeklyRolesWithActions;
  if (shownGroup() != group::kWeekly || target == shownScreen()) return;
  // The widget that had the focus loses it before the screen changes, not after.
  setFocus(Qt::OtherFocusReason);
  navigator_.GoTo(group::kWeekly, target, shownDate());
}
