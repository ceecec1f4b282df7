#pragma once

#include <functional>
#include <vector>

// The least, the middle and the most of a figure over the runs of one bench
// run: the spread shows how far the middle can be trusted.
struct Spread {
  double min = 0;
  double median = 0;
  double max = 0;
};

// What a piece of work costs: the time it takes and the processor time of
// every thread of the process while it runs.
struct Cost {
  Spread wallMs;
  Spread cpuMs;
};

// The wall and processor times of `runs` runs of `work`, after one more that
// is not counted; `prepare` runs before each run and `tidy` after it, both
// untimed.
Cost MeasureCost(int runs, const std::function<void()>& work, const std::function<void()>& prepare = {},
                 const std::function<void()>& tidy = {});

Spread SpreadOf(std::vector<double> values);
// Milliseconds on the monotonic clock, which every process of the machine shares.
double MonotonicMs();
// Milliseconds of processor time of every thread of this process.
double ProcessCpuMs();
