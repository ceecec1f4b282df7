/*
 * Turns grid events on a numbered list into calls of the derived class's hooks and tells the grid
 * how much to redraw. Shown() is tested before Count() on each path, since a derived list may have
 * no owner to count from.
 */
#include "categories/numbered_rows.h"

using velm::GridCell;
using velm::GridResult;
using velm::Refresh;

int NumberedRows::ItemCount(int, int, bool printing) const {
  if (!Shown()) return 0;
  return Count() + (printing ? 0 : 1);
}

std::optional<std::string> NumberedRows::Text(const GridCell& cell, bool) const {
  if (!IsEntry(cell.i)) return std::nullopt;
  if (cell.column == kNumber) return std::to_string(Number(cell.i));
  return EntryText(cell.i);
}

GridResult NumberedRows::EndEdit(const GridCell& cell, const std::string& text) {
  if (!Shown() || cell.column != kText) return {};
  if (!IsEntry(cell.i)) {
    // With three entries, rows 0 to 2 hold them and row 3 takes the new text; text for a row
    // beyond that is ignored.
    if (text.empty() || cell.i != Count()) return {};
    Append(text);
    return GridResult::Redraw(Refresh::All);
  }
  if (text.empty()) {
    Delete(cell.i);
    return GridResult::Redraw(Refresh::All);
  }
  Rename(cell.i, text);
  // A rename moves no row and changes no number, so redrawing the one cell is enough.
  return GridResult::Redraw(Refresh::Cell);
}

std::optional<velm::PopupMenu> NumberedRows::CellMenu(const GridCell& cell) const {
  if (cell.column != kNumber || !IsEntry(cell.i)) return std::nullopt;
  return NumberMenu(cell.i);
}

GridResult NumberedRows::RunCommand(const GridCell& cell, int command) {
  if (cell.column != kNumber || !IsEntry(cell.i) || command < 1 || command > Count()) return {};
  Renumber(cell.i, command);
  return GridResult::Redraw(Refresh::All);
}
