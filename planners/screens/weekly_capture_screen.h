#pragma once

#include "planners/screens/capture_screen.h"

// Screen 201, Weekly Capture: "Outcomes * Actions * Projects" and
// "Communications", printed in halves of the page.
class CWeeklyCaptureScreen : public CCaptureScreen<CWeekPage> {
  Q_OBJECT

 public:
  CWeeklyCaptureScreen(ScreenContext& context, QWidget* parent);
};
