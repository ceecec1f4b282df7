#pragma once

#include "planners/screens/capture_screen.h"

// Screen 101, Daily Capture: "Outcomes  *  Actions  *  Projects" and
// "Communications / Followups", printed in halves a heading bar apart.
class CDailyCaptureScreen : public CCaptureScreen<CDayPlan> {
  Q_OBJECT

 public:
  CDailyCaptureScreen(ScreenContext& context, QWidget* parent);
};
