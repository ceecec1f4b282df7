#pragma once

#include "planners/screens/planner_banner.h"
#include "planners/screens/planner_toolbar.h"

class ScreenContext;

// The Driving Force tabs in the top bar: one for each screen, the shown
// screen's pressed. A tab takes the focus before it goes to its screen, so
// a statement being typed is handed over first.
class CDrivingForceToolbar : public CPlannerToolbar {
  Q_OBJECT

 public:
  CDrivingForceToolbar(ScreenContext& context, QWidget* parent);
};

// The Driving Force banner: the shown screen's picture. It takes the
// keyboard focus on every address the program goes to, whatever the group,
// so a statement being typed is handed over before any screen changes.
class CDrivingForceBanner : public CPlannerBanner {
  Q_OBJECT

 public:
  explicit CDrivingForceBanner(QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
};
