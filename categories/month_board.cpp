/*
 * Shows a monthly matrix as twelve columns of editable text and turns typing into changes of the
 * matrix. The board keeps no copy of the cells, so each call works on the matrix's current state.
 */
#include "categories/month_board.h"

#include "core/palette_colors.h"

namespace velm {
namespace {

constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kMonthShare = 8;
constexpr float kMonthPrintShare = 0.083f;

}  // namespace

std::vector<GridColumn> MonthColumns(int firstMonth, CellClick click) {
  std::vector<GridColumn> columns;
  for (int k = 0; k < CMonthlyMatrix::kColumnCount; ++k) {
    GridColumn column;
    column.id = k;
    // With a first month of 11, column 0 gives index 10, "Nov", and column 2 gives 12 % 12 = 0,
    // "Jan". A first month below 1 would index before the array.
    column.title = kMonthNames[(firstMonth - 1 + k) % 12];
    column.width = ColumnWidth::Share(kMonthShare);
    column.click = click;
    column.printShare = kMonthPrintShare;
    columns.push_back(std::move(column));
  }
  return columns;
}

int MasterCommitBoard::ItemCount(int, int column, bool printing) const {
  // The extra row is the empty cell for typing, left out in print.
  return matrix_.GetCount(column) + (printing ? 0 : 1);
}

std::optional<std::string> MasterCommitBoard::Text(const GridCell& cell, bool) const {
  const CMatrixCell* shown = matrix_.GetCell(cell.i, cell.column);
  return shown ? std::optional(shown->text) : std::nullopt;
}

GridResult MasterCommitBoard::EndEdit(const GridCell& cell, const std::string& text) {
  if (CMatrixCell* edited = matrix_.GetCell(cell.i, cell.column)) {
    if (!text.empty()) {
      edited->text = text;
      return GridResult::Redraw(Refresh::Cell);
    }
    matrix_.RemoveCell(cell.i, cell.column);
    return GridResult::Redraw(Refresh::All);
  }
  // Only the row just past the last entry adds: with 3 entries that is row 3.
  if (text.empty() || cell.i != matrix_.GetCount(cell.column)) return GridResult::Nothing();
  CMatrixCell* added = matrix_.AddCell(cell.column, kPalettePaleYellow);
  if (!added) return GridResult::Nothing();
  added->text = text;
  return GridResult::Redraw(Refresh::All);
}

}  // namespace velm
