#pragma once

#include <functional>

#include "platform/dates.h"

namespace velm {

// The current time. Tests replace the clock for their own scope.
Time Now();

class ScopedClock {
 public:
  explicit ScopedClock(std::function<Time()> clock);
  explicit ScopedClock(Time fixedNow) : ScopedClock([fixedNow] { return fixedNow; }) {}
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  std::function<Time()> previous_;
};

}  // namespace velm
