/*
 * Answers a block grid's calls about one project by turning a position into the project's block,
 * or that block's action, and handing the work to it. Positions are looked up anew on each call
 * and nothing is cached, so an index holds only until blocks or actions are added, moved or
 * removed. Lookups go through the plan kept at construction while adding and removing use the plan
 * passed in, so both must be the same plan. Where the lookup is made here, a position without a
 * block or action gives zero, null, false or empty text.
 */
#include "projects/project_planned_blocks.h"

#include "core/plan.h"
#include "projects/project.h"

namespace velm {

// The last argument must match the one in GetBlock and the block number calls, so that the count
// and the positions under it refer to the same list.
int ProjectPlannedBlocks::GetBlockCount() const { return project_.GetBlockCount(plan_.blocks, false); }

CVELMBlock* ProjectPlannedBlocks::GetBlock(int i) const { return project_.GetBlock(plan_.blocks, i, false); }

int ProjectPlannedBlocks::GetActionCount(int i) const {
  const CVELMBlock* block = GetBlock(i);
  return block ? block->GetActionCount() : 0;
}

CAction* ProjectPlannedBlocks::GetAction(int i, int j) const {
  const CVELMBlock* block = GetBlock(i);
  return block ? block->GetAction(plan_.actions, j) : nullptr;
}

CVELMBlock* ProjectPlannedBlocks::AddNewBlock(Plan& plan) { return project_.AddNewBlock(plan.blocks, false); }

void ProjectPlannedBlocks::RemoveBlock(Plan& plan, int i) { project_.RemoveBlockAt(plan.blocks, i); }

CAction* ProjectPlannedBlocks::AddNewAction(Plan& plan, int i) {
  CVELMBlock* block = GetBlock(i);
  return block ? block->AddNewAction(plan.actions) : nullptr;
}

void ProjectPlannedBlocks::RemoveAction(Plan& plan, int i, int j) {
  if (CVELMBlock* block = GetBlock(i)) block->RemoveAction(plan.actions, j);
}

// The project target is ignored: project_ itself carries out the move with the dialog.
bool ProjectPlannedBlocks::MoveBlock(Plan& plan, MoveBlockDialog& dialog, int i, ProjectBlockTarget*) {
  return project_.MoveBlock(plan, dialog, i);
}

std::optional<PopupMenu> ProjectPlannedBlocks::BlockNumberMenu(int i) const {
  return project_.BlockNumberMenu(plan_.blocks, i, false);
}

void ProjectPlannedBlocks::ApplyBlockNumber(Plan& plan, int i, int commandId) {
  project_.ApplyBlockNumber(plan.blocks, i, commandId, false);
}

std::string ProjectPlannedBlocks::FormatBlockNumber(int i) const {
  const CVELMBlock* block = GetBlock(i);
  return block ? block->FormatNumber() : std::string();
}

std::string ProjectPlannedBlocks::FormatActionNumber(int i, int j) const {
  const CAction* action = GetAction(i, j);
  return action ? action->FormatNumber() : std::string();
}

std::string ProjectPlannedBlocks::FormatBlockDuration(int i) const {
  const CVELMBlock* block = GetBlock(i);
  return block ? block->FormatDuration() : std::string();
}

std::string ProjectPlannedBlocks::FormatActionDuration(int i, int j) const {
  const CAction* action = GetAction(i, j);
  return action ? action->FormatDuration() : std::string();
}

bool ProjectPlannedBlocks::EditBlockDuration(Plan&, DurationDialog& dialog, int i) {
  CVELMBlock* block = GetBlock(i);
  return block && block->EditDuration(dialog);
}

bool ProjectPlannedBlocks::EditActionDuration(Plan&, DurationDialog& dialog, int i, int j) {
  CAction* action = GetAction(i, j);
  return action && action->EditDuration(dialog);
}

TimeSpan ProjectPlannedBlocks::GetActionDuration(int i, int j) const {
  const CAction* action = GetAction(i, j);
  // A missing action counts as 0, which adds nothing to a sum.
  return action ? action->defaultDuration : 0;
}

}  // namespace velm
