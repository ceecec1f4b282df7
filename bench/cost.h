#pragma once

#include <functional>
#include <vector>

// What a piece of work costs: the time it takes and the processor time of
// every thread of the process while it runs.
struct Cost {
  double wallMs = 0;
  double cpuMs = 0;
};

// The median wall and processor times of `runs` runs of `work`, after one
// more that is not counted; `prepare` runs before each run and `tidy` after
// it, both untimed.
Cost MedianCost(int runs, const std::function<void()>& work, const std::function<void()>& prepare = {},
                const std::function<void()>& tidy = {});

double Median(std::vector<double> values);
// Milliseconds on the monotonic clock, which every process of the machine shares.
double MonotonicMs();
// Milliseconds of processor time of every thread of this process.
double ProcessCpuMs();
