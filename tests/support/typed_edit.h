#pragma once

#include <string>

#include "core/grid_model.h"

namespace velm::test {

// Text typed into a cell, named for a failed expectation.
template <class Id>
struct TypedEdit {
  const char* name;
  int s;
  Id column;
  int i;
  std::string text;
};

// And what of the grid the edit asks to show afresh.
template <class Id>
struct RefreshingEdit : TypedEdit<Id> {
  Refresh refresh;
};

}  // namespace velm::test
