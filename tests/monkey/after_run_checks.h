#pragma once

#include <string>
#include <vector>

namespace velm::monkey {

// The plan the run saved last opens as the program opens plans, and saving
// it again gives the same bytes. The faults found; none when it holds.
std::vector<std::string> CheckSavedPlan(const std::string& path, const std::string& scratchFolder);

}  // namespace velm::monkey
