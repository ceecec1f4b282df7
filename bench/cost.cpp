/*
 * Times a piece of work on two clocks and reduces the runs to least, middle and most. MeasureCost
 * wraps each run in untimed set-up and clean-up, and SpreadOf sorts the collected times.
 */
#include "bench/cost.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace {

double ClockMs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

double MonotonicMs() { return ClockMs(CLOCK_MONOTONIC); }
double ProcessCpuMs() { return ClockMs(CLOCK_PROCESS_CPUTIME_ID); }

Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) throw std::invalid_argument("no runs to take the spread of");
  std::sort(values.begin(), values.end());
  // An even count averages the two middle values: 1, 2, 4 and 9 give (2 + 4) / 2 = 3.
  const std::size_t middle = values.size() / 2;
  const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return {values.front(), median, values.back()};
}

Cost MeasureCost(int runs, const std::function<void()>& work, const std::function<void()>& prepare,
                 const std::function<void()>& tidy) {
  std::vector<double> walls;
  std::vector<double> cpus;
  // The first run warms the caches and the heap and counts for nothing.
  for (int run = 0; run <= runs; ++run) {
    if (prepare) prepare();
    const double cpuStart = ProcessCpuMs();
    const double wallStart = MonotonicMs();
    work();
    if (run > 0) {
      walls.push_back(MonotonicMs() - wallStart);
      cpus.push_back(ProcessCpuMs() - cpuStart);
    }
    if (tidy) tidy();
  }
  // With no counted runs the lists are empty and SpreadOf throws.
  return {SpreadOf(walls), SpreadOf(cpus)};
}
