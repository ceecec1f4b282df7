#pragma once

#include "planners/screens/planner_banner.h"

class ScreenContext;

// The project banner: a title picture for each project screen but Commit >
// Days, which shows the group's plain strip, and the button that goes to the
// ZUVI categories last chosen.
class CProjectBanner : public CPlannerBanner {
  Q_OBJECT

 public:
  CProjectBanner(ScreenContext& context, QWidget* parent);

  // Command 1018.
  void OnZuvi();
  CPictureButton* zuviButton() const { return zuvi_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ScreenContext& context_;
  CPictureButton* zuvi_;
};
