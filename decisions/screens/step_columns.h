#pragma once

#include "core/grid_model.h"

// The columns of the decision steps' grids, as their tables give them.
namespace velm::step_columns {

inline GridColumn Column(int id, const char* title, ColumnWidth width, CellClick click, float printShare) {
  GridColumn column;
  column.id = id;
  column.title = title;
  column.width = width;
  column.click = click;
  column.printShare = printShare;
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

}  // namespace velm::step_columns
