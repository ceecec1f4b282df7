#pragma once

#include <memory>

#include "planners/master_plan.h"
#include "planners/screens/record_pane.h"

class QLabel;

// A Create grid, daily, weekly or of a project: the pane (Pane, over a day,
// a week or the current project) over a MasterPlan, with a footer under each
// block giving its totals, and the estimated and must time of what it shows
// under the grid (and on the printed page's last line).
template <class Pane>
class CCreateGrid : public Pane {
 public:
  using MakePlan =
      std::function<std::unique_ptr<velm::MasterPlan>(Plan& plan, typename Pane::Shown& record, Pane& pane)>;

  void SetTotalLabels(QLabel* estimated, QLabel* must);
  // A block's outcome cell.
  void FindItem(int* s, int* c, int* i, const void* object) override;

  bool HasSectionBars() override { return true; }
  int GetSectionHeaderHeight(int) override { return 0; }
  int GetSectionFooterHeight(int s) override { return this->GetLinesHeight(s, 0, 1); }
  void DrawSectionFooter(int s, QPainter& painter, const QRectF& rect) override;
  // Shown afresh with its totals.
  void Renew() override;
  void PrintPage(CPrintContext* ctx) override;

 protected:
  CCreateGrid(ScreenContext& context, std::vector<velm::GridColumn> columns, int screen, bool shadedStrip,
              MakePlan make, QWidget* parent);
  velm::MasterPlan* MasterPlan() const { return this->model() ? plan_ : nullptr; }
  // Scrolls the blocks another screen asked to see into view, once.
  void RevealFlaggedBlocks();
  void BeforeShown() override;
  void OnPageChanged() override;
  // The totals take the page's last line.
  int LinesAtPageFoot() const override { return 1; }

 private:
  void ShowTotals();

  bool shadedStrip_;
  velm::MasterPlan* plan_ = nullptr;
  QLabel* estimated_ = nullptr;
  QLabel* must_ = nullptr;
};

extern template class CCreateGrid<CDayPane>;
extern template class CCreateGrid<CWeekPane>;
