/*
 * Supplies the daily plan's columns and its Schedule command. RunOwnCommand passes the cell's
 * block and row to ScheduleItem, which adds an event to the day and then links the row to it. The
 * returned result says whether the grid has to refresh.
 */
#include "planners/daily_master_plan.h"

#include "core/action.h"
#include "core/command_ids.h"
#include "core/grid_services.h"
#include "core/velm_block.h"

namespace velm {
namespace {
constexpr int kScheduledHour = 9;
}  // namespace

const std::vector<GridColumn>& DailyMasterPlan::Columns() {
  // Built once, on first use; the lambda lets the last column be changed before the list becomes
  // const.
  static const std::vector<GridColumn> columns = [] {
    std::vector<GridColumn> list{Column(PlanColumn::Edge, 0.01f),     Column(PlanColumn::Done, 0.03f),
                                 Column(PlanColumn::P, 0.03f),        Column(PlanColumn::Leverage, 0.04f),
                                 Column(PlanColumn::Duration, 0.10f), Column(PlanColumn::Number, 0.05f),
                                 Column(PlanColumn::Action, 0.33f),   Column(PlanColumn::Outcome, 0.20f),
                                 Column(PlanColumn::Purpose, 0.20f),  Column(PlanColumn::Edge, 0.01f)};
    list.back().printed = false;
    return list;
  }();
  return columns;
}

bool DailyMasterPlan::ScheduleItem(int s, int i) {
  const CVELMBlock* block = Block(s);
  const CAction* action = Action(s, i);
  // Row 0 is the outcome and has no action, so a missing action rejects only the rows below it.
  if (!block || (i > 0 && !action)) return false;
  const std::string& text = i == 0 ? block->outcome : action->text;
  const Time nine = MakeLocalTime(1990, 1, 1, kScheduledHour, 0);
  if (!day_.AddEvent(nine, nine, text, &services().ScheduleEvent())) return false;
  // Links count actions from 0, so row 3 is stored as 2 and the outcome as -1. Linking after
  // AddEvent succeeds leaves no mark on an item that was not added.
  day_.AddLink(s, i - 1);
  return true;
}

void DailyMasterPlan::AddLeadingEntries(std::vector<MenuItem>& items, int i) const {
  items.push_back(MenuItem::Command(i == 0 ? "&Schedule Outcome..." : "&Schedule Action...", command::kScheduleItem));
  items.push_back(MenuItem::Separator());
}

// An empty optional means the command is not this class's own; Nothing() means it was, but changed
// nothing.
std::optional<GridResult> DailyMasterPlan::RunOwnCommand(const GridCell& cell, int command) {
  if (command != command::kScheduleItem) return std::nullopt;
  if (!ScheduleItem(cell.s, cell.i)) return GridResult::Nothing();
  return GridResult{Refresh::FromCell};
}

std::string DailyMasterPlan::MemoText() const { return palm::DayMemoText(day_.GetDate(), MemoBlocks()); }

}  // namespace velm
