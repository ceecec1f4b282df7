#pragma once

// One selected cell of a grid.
struct CCellSelection {
  int section = -1;
  int item = -1;
  int column = -1;
  bool operator==(const CCellSelection&) const = default;
};
