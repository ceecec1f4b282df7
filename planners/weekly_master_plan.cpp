/*
 * Keeps the role outcomes of a week in step with the blocks they stand for. Adding a block makes a
 * role for it and removing the block takes the outcome away, both by block id. Each hook for a
 * later edit looks up the link anew and copies just the changed part from block to outcome; a
 * block without a link is left alone.
 */
#include "planners/weekly_master_plan.h"

#include "core/command_ids.h"
#include "core/plan.h"
#include "palm/memo_texts.h"

namespace velm {
namespace {
// Names the block as the edited side, which sets the direction of each copy.
constexpr auto kFromBlock = LinkedOutcome::Edited::Block;
}  // namespace

// Built on the first call and then shared. The shares add up to 1.00, so widening one column means
// narrowing another.
const std::vector<GridColumn>& WeeklyMasterPlan::Columns() {
  static const std::vector<GridColumn> columns{
      Column(PlanColumn::Edge, 0.01f),     Column(PlanColumn::Done, 0.03f),   Column(PlanColumn::P, 0.03f),
      Column(PlanColumn::Leverage, 0.04f), Column(PlanColumn::ByWhen, 0.10f), Column(PlanColumn::Duration, 0.10f),
      Column(PlanColumn::Number, 0.05f),   Column(PlanColumn::Action, 0.23f), Column(PlanColumn::Outcome, 0.20f),
      Column(PlanColumn::Purpose, 0.20f),  Column(PlanColumn::Edge, 0.01f)};
  return columns;
}

void WeeklyMasterPlan::AddLeadingEntries(std::vector<MenuItem>& items, int) const {
  items.push_back(MenuItem::Command("&Move Uncompleted VELM Blocks to Next Week", command::kMoveUncompleted));
  items.push_back(MenuItem::Separator());
}

// An empty result means the command is not one of this class's own. The move takes blocks out of
// the shown week, hence the full redraw.
std::optional<GridResult> WeeklyMasterPlan::RunOwnCommand(const GridCell&, int command) {
  if (command != command::kMoveUncompleted) return std::nullopt;
  week_.MoveUncompletedToNextWeek(plan());
  return GridResult::Redraw(Refresh::All);
}

std::string WeeklyMasterPlan::MemoText() const { return palm::WeekMemoText(week_.GetDate(), MemoBlocks()); }

std::optional<LinkedOutcome> WeeklyMasterPlan::Link(CVELMBlock& block) const {
  return LinkedOutcome::OfBlock(week_, block, plan().actions);
}

void WeeklyMasterPlan::BlockAdded(CVELMBlock& block) { LinkedOutcome::AddRoleFor(week_, block.id); }

void WeeklyMasterPlan::BlockRemoving(CVELMBlock& block) { week_.RemoveRoleOutcomeByBlockId(block.id); }

void WeeklyMasterPlan::BlockOutcomeChanged(CVELMBlock& block) {
  if (auto link = Link(block)) link->CopyTexts(kFromBlock);
}

void WeeklyMasterPlan::BlockPurposeChanged(CVELMBlock& block) {
  if (auto link = Link(block)) link->CopyPurpose(kFromBlock);
}

void WeeklyMasterPlan::BlockDoneChanged(CVELMBlock& block) {
  if (auto link = Link(block)) link->CopyDone(kFromBlock);
}

void WeeklyMasterPlan::ActionAdded(CVELMBlock& block) {
  if (auto link = Link(block)) link->AddAction(kFromBlock);
}

// The position in the block's action list also picks the outcome's action, so the two lists must
// keep the same order.
void WeeklyMasterPlan::ActionRemoved(CVELMBlock& block, int position) {
  if (auto link = Link(block)) link->RemoveActionAt(kFromBlock, position);
}

void WeeklyMasterPlan::ActionChanged(CVELMBlock& block, int position) {
  if (auto link = Link(block)) link->CopyAction(kFromBlock, position);
}

void WeeklyMasterPlan::ActionNumberApplied(CVELMBlock& block, int position, int commandId) {
  if (auto link = Link(block)) link->ApplyActionNumber(kFromBlock, position, commandId);
}

}  // namespace velm
