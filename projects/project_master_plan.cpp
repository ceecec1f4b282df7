/*
 * Adapts the general master plan grid to a project's blocks: its own column layout, cell colours,
 * date texts and menu entries, and the memo text made from the project. The base class calls these
 * overrides while it draws and handles commands. Cells lead to a block through their section,
 * which may have none, so the lookups are checked for null.
 */
#include "projects/project_master_plan.h"

#include "core/command_ids.h"
#include "core/plan.h"
#include "palm/memo_texts.h"
#include "projects/block_titles.h"
#include "projects/project.h"

namespace velm {

const std::vector<GridColumn>& ProjectMasterPlan::Columns() {
  static const std::vector<GridColumn> columns = [] {
    // The shares add up to 1.00, including the two narrow edges.
    std::vector<GridColumn> list{Column(PlanColumn::Edge, 0.01f),     Column(PlanColumn::Done, 0.05f),
                                 Column(PlanColumn::Leverage, 0.05f), Column(PlanColumn::ByWhen, 0.10f),
                                 Column(PlanColumn::Duration, 0.10f), Column(PlanColumn::Number, 0.05f),
                                 Column(PlanColumn::Action, 0.23f),   Column(PlanColumn::Outcome, 0.20f),
                                 Column(PlanColumn::Purpose, 0.20f),  Column(PlanColumn::Edge, 0.01f)};
    // Room for the whole date.
    list[3].width = ColumnWidth::Fixed(60);
    list[3].widest = "00/00/00";
    return list;
  }();
  return columns;
}

ColorRef ProjectMasterPlan::Color(const GridCell& cell) const {
  const CVELMBlock* block = Block(cell.s);
  // A section without a block counts as not done, so its purpose cell is white as well.
  const bool done = block && block->accomplished;
  if (static_cast<PlanColumn>(cell.column) == PlanColumn::Purpose && !done) return kPaletteWhite;
  return MasterPlan::Color(cell);
}

std::string ProjectMasterPlan::ByWhenText(Time date) const { return FormatDateText(date, true); }

void ProjectMasterPlan::AddOutcomeEntries(std::vector<MenuItem>& items) const {
  items.push_back(MenuItem::Separator());
  items.push_back(MenuItem::Command("&Export VELM Block", command::kExportBlock));
  items.push_back(MenuItem::Separator());
  AddDisplayEntries(items);
  items.push_back(MenuItem::Separator());
  items.push_back(MenuItem::Command("Copy VELM Block to Game Plan", command::kCopyBlockToGamePlan));
}

std::optional<GridResult> ProjectMasterPlan::RunOwnCommand(const GridCell& cell, int command) {
  // An empty result tells the caller that the command is not handled here. The copy command counts
  // as handled even if the section has no block to copy.
  if (command != command::kCopyBlockToGamePlan) return std::nullopt;
  if (Block(cell.s)) projectBlocks.project().CopyBlockToGamePlan(plan().blocks, plan().actions, cell.s);
  return GridResult::Nothing();
}

std::string ProjectMasterPlan::MemoText() const {
  const CVELMProject& project = projectBlocks.project();
  return palm::ProjectMemoText(project.name, project.ultimateOutcome, project.ultimatePurpose, MemoBlocks());
}

// Titles are composed again after each change to the outcome or a line, so that they keep up with
// the block.
void ProjectMasterPlan::BlockOutcomeChanged(CVELMBlock& block) { ComposeTitles(block); }

void ProjectMasterPlan::BlockLineChanged(CVELMBlock& block) { ComposeTitles(block); }

}  // namespace velm
