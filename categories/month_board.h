#pragma once

#include <optional>
#include <string>
#include <vector>

#include "categories/monthly_matrix.h"
#include "core/grid_model.h"

namespace velm {

// The twelve month columns of a monthly matrix (ids 0 to 11), titled "Jan"
// to "Dec" from the month (1..12) its column 0 stands for, wrapping after
// "Dec": each 8 per cent of the free width, 0.083 of the printed page.
std::vector<GridColumn> MonthColumns(int firstMonth, CellClick click);

// Screen 901: the commitments of the plan's monthly matrix, each column
// followed by an empty cell where a new one is typed.
class MasterCommitBoard : public GridModel {
 public:
  explicit MasterCommitBoard(CMonthlyMatrix& matrix) : matrix_(matrix) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  // Typing in the empty cell adds a commitment; clearing one removes it.
  GridResult EndEdit(const GridCell& cell, const std::string& text) override;

 private:
  CMonthlyMatrix& matrix_;
};

}  // namespace velm
