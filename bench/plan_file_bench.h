#pragma once

#include <cstddef>
#include <string>

#include "bench/cost.h"

// Opening and saving a large plan as the program does it, in this process.
struct PlanFileCosts {
  // Read, load, checks and the backup beside the plan, until it is written.
  Cost open;
  // Until the plan is ready to show; the backup may still be being written.
  Cost openToReady;
  // The whole save, flush included.
  Cost save;
};

// Measures the plan at `path`, leaving its backup beside it.
PlanFileCosts MeasurePlanFile(const std::string& path, int runs);

// A process of its own's side: opens the plan at `path` as the program's
// start does, waits for its backup, closes it and ends.
int OpenInThisProcess(const std::string& path);
