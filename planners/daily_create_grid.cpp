/*
 * Connects the daily Master Plan to the create grid. SetView chooses the day, Model wraps that day
 * in a new model on each call, and the command, menu and memo methods work on the model they are
 * given. The grid only borrows the day, so SetView has to run before Model can return anything.
 */
#include "planners/daily_create_grid.h"

#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "planners/daily_master_plan.h"
#include "planners/schedule_event_dlg.h"
#include "shell/screen_address.h"

namespace {

constexpr int kCreateScreen = 102;

}  // namespace

CDailyCreateGrid::CDailyCreateGrid(QWidget* parent)
    : CCreateGrid({PlanColumn::Edge, PlanColumn::Done, PlanColumn::P, PlanColumn::Leverage, PlanColumn::Duration,
                   PlanColumn::Number, PlanColumn::Action, PlanColumn::Outcome, PlanColumn::Purpose, PlanColumn::Edge},
                  parent) {
  setObjectName(QStringLiteral("dailyCreateGrid"));
}

void CDailyCreateGrid::SetView(int group, int screen, velm::Time date) {
  // An open edit must end while day_ is still the day it began on.
  GetGrid()->EndEdit();
  CVELMDoc* doc = CVELMDoc::GetDoc();
  // Set ahead of the screen check, so the day also follows the date while another daily screen is
  // shown. Outside the daily group it becomes null.
  day_ = group == group::kDaily && doc ? &doc->GetDayPlanList().IndexedDay(date, doc->plan()) : nullptr;
  if (group != group::kDaily || screen != kCreateScreen) return;
  ShowPage();
}

std::unique_ptr<MasterPlan> CDailyCreateGrid::Model() const {
  CVELMDoc* doc = CVELMDoc::GetDoc();
  if (!day_ || !doc) return nullptr;
  return std::make_unique<DailyMasterPlan>(doc->plan(), *day_);
}

bool CDailyCreateGrid::OnGridCommand(MasterPlan& model, int commandId, int s, int i) {
  if (commandId != MasterPlan::kScheduleItem) return false;
  // The cast relies on the model being one that Model() made. The command counts as handled even
  // when nothing was scheduled; only the refresh depends on success.
  if (static_cast<DailyMasterPlan&>(model).ScheduleItem(s, i, ScheduleEventDialogs())) {
    GetGrid()->Refresh(s, ColumnOf(i == 0 ? PlanColumn::Outcome : PlanColumn::Action), i);
  }
  return true;
}

// The empty row under a block's actions has no menu.
bool CDailyCreateGrid::OffersMenuAt(const MasterPlan& model, int s, int i) const {
  return i == 0 || model.Action(s, i) != nullptr;
}

// Needs a day: Model() returns null without one, so a caller holding a model from it has one.
std::string CDailyCreateGrid::MemoText(const MasterPlan& model) const {
  return velm::palm::DayMemoText(day_->GetDate(), model.MemoBlocks());
}

int CDailyCreateGrid::PreparePrinting(CPrintContext* ctx) {
  // The totals take the page's last line.
  return PaginateColumns(ctx, {0.01f, 0.03f, 0.03f, 0.04f, 0.10f, 0.05f, 0.33f, 0.20f, 0.20f, 0.01f}, 1);
}
