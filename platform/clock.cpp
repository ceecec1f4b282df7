/*
 * Now calls one process-wide function, which a ScopedClock swaps for its own and puts back, so
 * nested scopes must end in reverse order.
 */
#include "platform/clock.h"

#include <ctime>
#include <utility>

namespace velm {
namespace {

std::function<Time()>& CurrentClock() {
  static std::function<Time()> clock = [] { return static_cast<Time>(std::time(nullptr)); };
  return clock;
}

}  // namespace

Time Now() { return CurrentClock()(); }

ScopedClock::ScopedClock(std::function<Time()> clock)
    : previous_(std::exchange(CurrentClock(), std::move(clock))) {}

ScopedClock::~ScopedClock() { CurrentClock() = std::move(previous_); }

}  // namespace velm
