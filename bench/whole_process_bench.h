#pragma once

#include <string>
#include <vector>

#include "bench/cost.h"

// Each plan opened in a process of its own, as a user meets it: the process
// starts, opens the plan as the program's start does, writes its backup and
// ends. The processor time counts every thread from the first instruction to
// the last. `rounds` rounds, each opening every plan once in turn, so that a
// busy moment of the machine falls on each alike; one round more warms the
// caches first and counts for nothing.
std::vector<Cost> MeasureWholeProcesses(const std::vector<std::string>& plans, int rounds);
