#include "projects/screens/game_plan_pane.h"

#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "framework/screen_context.h"
#include "projects/game_plan_cells.h"

CGamePlanPane::CGamePlanPane(ScreenContext& context, std::vector<velm::GridColumn> columns, ModelMaker make,
                             QWidget* parent)
    : CModelPane(context, std::move(columns), PaneOptions{}, parent), make_(std::move(make)) {}

void CGamePlanPane::SetView(int group, int screen, velm::Time date) {
  if (GetGrid()) GetGrid()->EndEdit();
  shown_ = {group, screen, date};
  if (group == group::kProject && screen == screen::kProjectGamePlan) Reload();
}

void CGamePlanPane::Reload() { Bind(make_(context().Document().GetProjectList(), shown_)); }

int CGamePlanPane::GetItemHeight(int s, int c, int i) {
  // A column left off the paper is given no width there to measure against.
  if (IsPrinting() && IsColumn(c) && !columns()[c].printed) return GetLinesHeight(s, c, 1);
  const auto* grid = dynamic_cast<const GamePlanCellModel*>(model());
  if (!grid) return CModelPane::GetItemHeight(s, c, i);
  const velm::GridCell cell = CellAt(s, c, i);
  if (const std::optional<velm::GridCell> by = grid->HeightSetBy(cell)) {
    return CModelPane::GetItemHeight(by->s, by->column, by->i);
  }
  return GetLinesHeight(s, c, grid->MinLines(cell));
}
