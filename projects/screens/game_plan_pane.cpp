/*
 * Sizes the cells of a Game Plan pane, taking each height from the model's line count, from
 * another cell, or from the general pane rule.
 */
#include "projects/screens/game_plan_pane.h"

#include "projects/game_plan_cells.h"

CGamePlanPane::CGamePlanPane(ScreenContext& context, std::vector<velm::GridColumn> columns, std::vector<int> shownOn,
                             MakeModel make, QWidget* parent)
    : CProjectPane(context, std::move(columns), {}, std::move(shownOn), std::move(make), parent) {}

int CGamePlanPane::GetItemHeight(int s, int c, int i) {
  // A column left off the paper is given no width there to measure against.
  if (IsPrinting() && IsColumn(c) && !columns()[c].printed) return GetLinesHeight(s, c, 1);
  const auto* grid = dynamic_cast<const GamePlanCellModel*>(model());
  if (!grid) return CModelPane::GetItemHeight(s, c, i);
  const velm::GridCell cell = CellAt(s, c, i);
  // The other cell is measured by the base class, not by this method, so the lookup here goes one
  // step only.
  if (const std::optional<velm::GridCell> by = grid->HeightSetBy(cell)) {
    return CModelPane::GetItemHeight(by->s, by->column, by->i);
  }
  return GetLinesHeight(s, c, grid->MinLines(cell));
}
