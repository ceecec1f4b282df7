#include "planners/weekly_master_plan.h"

#include "core/plan.h"

namespace {
constexpr auto kFromBlock = LinkedOutcome::Edited::Block;
}  // namespace

void WeeklyMasterPlan::MoveUncompletedToNextWeek() { week_.MoveUncompletedToNextWeek(plan()); }

int WeeklyMasterPlan::SectionOf(const CVELMBlock& block) const {
  for (int s = 0; s < week_.GetBlockCount(); ++s) {
    if (week_.GetBlock(s)->id == block.id) return s;
  }
  return -1;
}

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

void WeeklyMasterPlan::ActionRemoved(CVELMBlock& block, int position) {
  if (auto link = Link(block)) link->RemoveActionAt(kFromBlock, position);
}

void WeeklyMasterPlan::ActionChanged(CVELMBlock& block, int position) {
  if (auto link = Link(block)) link->CopyAction(kFromBlock, position);
}

void WeeklyMasterPlan::ActionNumberApplied(CVELMBlock& block, int position, int commandId) {
  if (auto link = Link(block)) link->ApplyActionNumber(kFromBlock, position, commandId);
}

void WeeklyMasterPlan::AddLeadingEntries(std::vector<velm::MenuItem>& items, int) const {
  items.push_back(velm::MenuItem::Command("&Move Uncompleted VELM Blocks to Next Week", kMoveUncompleted));
  items.push_back(velm::MenuItem::Separator());
}
