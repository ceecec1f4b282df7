#pragma once

#include "planners/screens/planner_banner.h"

namespace velm {
class Navigator;
}

// The weekly banner: a picture for each step's screen, and on the two
// capture screens a button to the other one ("Step 1" back to Capture on the
// roles screen, "Roles" from Capture).
class CWeeklyBanner : public CPlannerBanner {
  Q_OBJECT

 public:
  CWeeklyBanner(velm::Navigator& navigator, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void OnCommand(int commandId);
  CPictureButton* toCapture() const { return toCapture_; }
  CPictureButton* toRoles() const { return toRoles_; }

 private:
  velm::Navigator& navigator_;
  CPictureButton* toCapture_;
  CPictureButton* toRoles_;
};
