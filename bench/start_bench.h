#pragma once

#include <string>

// A start of a new process until its main window is first shown.
struct StartCost {
  double toWindowMs = 0;
  double cpuMs = 0;
  double peakBytes = 0;
};

struct StartCosts {
  StartCost bareWindow;
  StartCost emptyPlan;
  StartCost largePlan;
};

// Medians over `runs` starts of each, one after another, each in a home
// folder of its own under `folder`.
StartCosts MeasureStarts(const std::string& folder, const std::string& emptyPlan, const std::string& largePlan,
                         int runs);
