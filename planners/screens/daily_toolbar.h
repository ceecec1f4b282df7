#pragma once

#include "planners/screens/day_choosers_toolbar.h"

// The daily bar: Capture, Create and Schedule, and the month, day and year
// choosers. The daily date follows every address but the home screen's.
class CDailyToolbar : public CDayChoosersToolbar {
  Q_OBJECT

 public:
  CDailyToolbar(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
};
