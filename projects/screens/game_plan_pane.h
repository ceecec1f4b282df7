#pragma once

#include <functional>
#include <memory>

#include "framework/model_pane.h"

class CProjectList;

// A pane of the Game Plan screen over one of its view models, made afresh
// on every address of the screen and every change of project. The grids'
// cells are exactly as high as their lines (but where the grid's model has
// another cell's text set a height), so the actual and goal items of the short columns stand
// level with the tall columns' two-line cells; the header's cells grow with
// their text.
class CGamePlanPane : public CModelPane {
  Q_OBJECT

 public:
  using ModelMaker = std::function<std::unique_ptr<velm::GridModel>(CProjectList&, const ScreenAddress&)>;

  CGamePlanPane(ScreenContext& context, std::vector<velm::GridColumn> columns, ModelMaker make, QWidget* parent);

  // An open edit ends; the screen's own address shows the week afresh.
  void SetView(int group, int screen, velm::Time date);
  // The current project or its weeks changed.
  void Reload();

  int GetItemHeight(int s, int c, int i) override;

 protected:
  // Pages end a line above the page's foot.
  int LinesAtPageFoot() const override { return 1; }

 private:
  ModelMaker make_;
  ScreenAddress shown_;
};
