#pragma once

#include "core/grid_model.h"

// The kinds of column of the decision steps' grids, as their tables give them.
namespace velm::step_columns {

inline GridColumn Column(int id, const char* title, ColumnWidth width, CellClick click, float printShare) {
  GridColumn column = GridColumn::Of(id, title, width, click, printShare);
  if (width.rule == ColumnWidth::Rule::Fixed) column.widest = "100";
  return column;
}

// "Pri": the rank, 30 pixels; a click opens its rank pop-up, where there is one.
inline GridColumn Rank(int id, float printShare) {
  return Column(id, "Pri", ColumnWidth::Fixed(30), CellClick::Menu, printShare);
}

inline GridColumn Text(int id, const char* title, int percent, float printShare,
                       CellClick click = CellClick::RichEdit) {
  return Column(id, title, ColumnWidth::Share(percent), click, printShare);
}

// The columns' rows as tall as the tallest of the texts `level` names for
// each column in turn (none: a column's own height).
inline std::vector<GridColumn> Levelled(std::vector<GridColumn> columns, const std::vector<std::vector<int>>& level) {
  for (std::size_t c = 0; c < columns.size() && c < level.size(); ++c) columns[c].heightOf = level[c];
  return columns;
}

}  // namespace velm::step_columns
