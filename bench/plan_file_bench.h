#pragma once

#include <cstddef>
#include <string>

#include "bench/cost.h"

// Opening and saving a large plan as the program does it.
struct PlanFileCosts {
  std::size_t fileBytes = 0;
  // Read, load, checks and the backup beside the plan, until it is written.
  Cost open;
  // Until the plan is ready to show; the backup may still be being written.
  Cost openToReady;
  // The whole save, flush included.
  Cost save;
};

// Writes the plan of that scale to `path`, measures, and leaves the plan and
// its backup there for the caller to remove.
PlanFileCosts MeasurePlanFile(const std::string& path, int scale, int runs);
