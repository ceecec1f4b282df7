#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velm::monkey {

struct RunSettings {
  std::uint32_t seed = 1;
  // The run ends when either is reached; 0 leaves it out.
  double minutes = 0;
  int events = 0;
  // "small", "decade" or the path of a plan file.
  std::string plan = "small";
  // A click or key that takes longer to answer is a fault; 0 times nothing
  // (under memcheck).
  int slowMs = 2000;
  // Emptied first; the log, the plans and the printed pages go here.
  std::string folder;
};

// Runs the program in this process on a generated plan, with random input
// until the time or the count of events is reached, then File > Exit. The
// faults found: slow answers, dialogs that would not close, a shown grid
// that draws other rows or texts than its view model answers, a window that
// did not close, a saved plan that does not save again to the same bytes.
std::vector<std::string> RunMonkey(const RunSettings& settings);

}  // namespace velm::monkey
