#pragma once

#include <initializer_list>
#include <string>

#include "planners/master_plan.h"
#include "tests/support/grid_driver.h"

namespace velm::test {

// A block typed into a Master Plan grid's empty last section, with its
// actions typed under it, cell by cell as a user does.
inline void TypeBlock(const GridDriver& grid, const std::string& outcome, std::initializer_list<const char*> actions) {
  const int s = grid.Sections() - 1;
  grid.Type(s, PlanColumn::Outcome, 0, outcome);
  int row = 1;
  for (const char* action : actions) grid.Type(s, PlanColumn::Action, row++, action);
}

}  // namespace velm::test
