#pragma once

#include <string>

#include "bench/cost.h"

// A start of a new process, under an X server, until its main window is
// first shown and until it is drawn and settled; the processor time and the
// peak memory of the whole process, which ends once the window settled.
struct StartCost {
  Spread shownMs;
  Spread drawnMs;
  Spread cpuMs;
  Spread peakBytes;
};

struct StartCosts {
  StartCost bareWindow;
  StartCost emptyPlan;
  StartCost largePlan;
};

// `runs` starts of each, the kinds taking turns, each in a home folder of
// its own under `folder`, on the X server `display`.
StartCosts MeasureStarts(const std::string& folder, const std::string& display, const std::string& emptyPlan,
                         const std::string& largePlan, int runs);
