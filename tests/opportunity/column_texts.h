#pragma once

#include <string>
#include <vector>

#include "core/grid_model.h"

namespace velm::opportunity {

// The texts of a grid's column in its first section, "-" for none.
inline std::vector<std::string> Column(const GridModel& model, int column) {
  std::vector<std::string> texts;
  for (int i = 0; i < model.ItemCount(0, column, false); ++i) {
    texts.push_back(model.Text({0, column, i}, false).value_or("-"));
  }
  return texts;
}

}  // namespace velm::opportunity
