/*
 * Declares the weekly form of CCaptureScreen, adding nothing but a constructor.
 */
#pragma once

#include "planners/capture_screen.h"

// Screen 201, Weekly Capture.
class CWeeklyCaptureScreen : public CCaptureScreen {
  Q_OBJECT

 public:
  explicit CWeeklyCaptureScreen(QWidget* parent);
};
