/*
 * Declares the daily capture screen, which adds only a constructor.
 */
#pragma once

#include "planners/capture_screen.h"

// Screen 101, Daily Capture.
class CDailyCaptureScreen : public CCaptureScreen {
  Q_OBJECT

 public:
  explicit CDailyCaptureScreen(QWidget* parent);
};
