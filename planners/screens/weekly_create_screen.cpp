#include "planners/screens/weekly_create_screen.h"

#include "core/velm_block.h"
#include "framework/cell_grid.h"
#include "planners/weekly_master_plan.h"

CWeeklyCreateGrid::CWeeklyCreateGrid(ScreenContext& context, QWidget* parent)
    : CCreateGrid(
          context, velm::WeeklyMasterPlan::Columns(), screen::kWeeklyCreate, true,
          [this](Plan& plan, CWeekPage& week, CWeekPane& pane) {
            auto model = std::make_unique<velm::WeeklyMasterPlan>(plan, week, pane.display(), pane.services());
            weekPlan_ = model.get();
            return model;
          },
          parent) {
  setObjectName(QStringLiteral("weeklyCreateGrid"));
}

void CWeeklyCreateGrid::Renew() {
  CCreateGrid::Renew();
  for (int s = 0; s < page()->GetBlockCount(); ++s) {
    CVELMBlock* block = page()->GetBlock(s);
    if (!block->reveal) continue;
    block->reveal = false;
    GetGrid()->EnsureObjectVisible(block);
  }
}

void CWeeklyCreateGrid::FindItem(int* s, int* c, int* i, const void* object) {
  if (!model()) return;
  const int section = weekPlan_->SectionOf(*static_cast<const CVELMBlock*>(object));
  if (section < 0) return;
  *s = section;
  *c = ColumnOf(static_cast<int>(velm::PlanColumn::Outcome));
  *i = 0;
}

CWeeklyCreateScreen::CWeeklyCreateScreen(ScreenContext& context, QWidget* parent)
    : CCreateScreen(context, chooser::NavigatorMode::Week, screen::kWeeklyCreate, parent) {}
