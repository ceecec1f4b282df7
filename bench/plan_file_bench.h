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
  // Open as `open`, and the plan let go of, each in a process of its own
  // that has touched none of the memory it needs, as at a start.
  Cost freshOpen;
};

// Writes the plan of that scale to `path`, measures, and leaves the plan and
// its backup there for the caller to remove.
PlanFileCosts MeasurePlanFile(const std::string& path, int scale, int runs);

// The fresh process's side: opens the plan at `path`, waits for its backup,
// closes it and writes the processor and wall milliseconds that took.
int OpenInThisProcess(const std::string& path);
