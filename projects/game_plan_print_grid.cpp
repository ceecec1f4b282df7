/*
 * Gives each printed row a grid section of its own, so a cell's s is the row number from the top
 * and its i picks the actual or the goal value.
 */
#include "projects/game_plan_print_grid.h"

using velm::GamePlanRow;
using velm::GamePlanRows;

std::optional<GamePlanRow> GamePlanPrintGrid::RowOf(const velm::GridCell& cell) const {
  const CGamePlan* plan = Plan();
  if (!plan) return std::nullopt;
  std::optional<GamePlanRow> row = velm::GamePlanRowAt(*plan, cell.s, GamePlanRows::Printed);
  if (row) row->lower = cell.i == 1;
  return row;
}

int GamePlanPrintGrid::SectionCount(bool) const {
  const CGamePlan* plan = Plan();
  return plan ? velm::GamePlanRowCount(*plan, GamePlanRows::Printed) : 0;
}

int GamePlanPrintGrid::ItemCount(int s, int column, bool) const {
  // A row past the last, or no plan at all, yields no items.
  const std::optional<GamePlanRow> row = RowOf({s, column, 0});
  if (!row) return 0;
  return row->IsTwoItems() && !velm::game_plan::IsTall(column) ? 2 : 1;
}
