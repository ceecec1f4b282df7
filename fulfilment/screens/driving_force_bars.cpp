/*
 * Gives the shared toolbar and banner their Driving Force tables, which tie each screen to its
 * command and its picture numbers. The numbers must match those that RegisterDrivingForcePictures
 * registers, and each screen added needs an entry in both tables.
 */
#include "fulfilment/screens/driving_force_bars.h"

#include "core/command_ids.h"
#include "fulfilment/screens/driving_force_pictures.h"

namespace {

constexpr int kTabWidth = 80;

// Tabs stand edge to edge: index 2 starts at x 160, which is 80 * 2.
CPlannerToolbar::Step Tab(int index, int commandId, int screen, int up, int pressed) {
  return {commandId, screen, up, pressed, "", QRect(kTabWidth * index, 1, kTabWidth, 32)};
}

// The pictures are registered before the bases load them.
std::vector<CPlannerToolbar::Step> Tabs() {
  RegisterDrivingForcePictures();
  return {Tab(0, command::kLifePlanTab, screen::kLifePlan, 446, 450),
          Tab(1, command::kIdentityTab, screen::kIdentity, 447, 451),
          Tab(2, command::kVisionAndPurposeTab, screen::kVisionAndPurpose, 448, 452),
          Tab(3, command::kTopTwelveGoalsTab, screen::kTopTwelveGoals, 449, 453)};
}

std::vector<CPlannerBanner::ScreenPicture> Pictures() {
  // Repeated here so that the banner does not depend on a toolbar having been made first.
  RegisterDrivingForcePictures();
  return {{screen::kLifePlan, 456},
          {screen::kIdentity, 457},
          {screen::kVisionAndPurpose, 458},
          {screen::kTopTwelveGoals, 459}};
}

}  // namespace

CDrivingForceToolbar::CDrivingForceToolbar(ScreenContext& context, QWidget* parent)
    : CPlannerToolbar(context, group::kDrivingForce, Tabs(), parent) {}

CDrivingForceBanner::CDrivingForceBanner(QWidget* parent) : CPlannerBanner(group::kDrivingForce, Pictures(), parent) {}

void CDrivingForceBanner::SetView(int group, int screen, velm::Time date) {
  CPlannerBanner::SetView(group, screen, date);
  setFocus(Qt::OtherFocusReason);
}
