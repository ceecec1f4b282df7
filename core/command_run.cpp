/*
 * Maps menu entries to command ids and back; Command needs the taken ranges ascending, since
 * stepping over one can push the id into the next.
 */
#include "core/command_run.h"

#include <cstdint>

namespace velm {

int CommandRun::Command(int entry) const {
  std::int64_t id = static_cast<std::int64_t>(first_) + entry;
  for (const Taken& taken : taken_) {
    // With first_ 10 and 12..13 taken, entry 2 starts at 12 and becomes 14.
    if (taken.first <= id) id += taken.last - taken.first + 1;
  }
  return static_cast<int>(id);
}

int CommandRun::Entry(int command) const {
  if (command < first_) return -1;
  int passed = 0;
  for (const Taken& taken : taken_) {
    if (command >= taken.first && command <= taken.last) return -1;
    if (taken.last < command) passed += taken.last - taken.first + 1;
  }
  return command - first_ - passed;
}

}  // namespace velm
