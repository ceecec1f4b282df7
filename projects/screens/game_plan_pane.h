#pragma once

#include "projects/screens/project_pane.h"

// A pane of the Game Plan screen over one of its view models, made afresh
// on every address of the group and every change of project. The grids'
// cells are exactly as high as their lines (but where the grid's model has
// another cell's text set a height), so the actual and goal items of the
// short columns stand level with the tall columns' two-line cells; the
// header's cells grow with their text.
class CGamePlanPane : public CProjectPane {
  Q_OBJECT

 public:
  // Shown on the Game Plan screen, or (none) only printed.
  CGamePlanPane(ScreenContext& context, std::vector<velm::GridColumn> columns, std::vector<int> shownOn,
                MakeModel make, QWidget* parent);

  int GetItemHeight(int s, int c, int i) override;

 protected:
  // Pages end a line above the page's foot.
  int LinesAtPageFoot() const override { return 1; }
};
