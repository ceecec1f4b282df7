#pragma once

#include "planners/master_plan.h"
#include "projects/project_planned_blocks.h"

class CVELMProject;

namespace velm {

// Holds the project's blocks for the Master Plan built over them.
struct ProjectBlocksHolder {
  ProjectBlocksHolder(Plan& plan, CVELMProject& project) : projectBlocks(plan, project) {}
  ProjectPlannedBlocks projectBlocks;
};

// The project's Master Plan (screen 403): a section per block of the
// project and an empty one where typing makes a block that is no must
// outcome. The dates show whole, the blocks' composed titles follow every
// edit of what they are made of, and the outcome menu also copies the block
// into the project's first game plan.
class ProjectMasterPlan : private ProjectBlocksHolder, public MasterPlan {
 public:
  ProjectMasterPlan(Plan& plan, CVELMProject& project, OutcomeDisplay& display, GridServices& services)
      : ProjectBlocksHolder(plan, project), MasterPlan(plan, projectBlocks, display, services) {}

  // Edge, M, Lev, Cmp, Dur, Pri, Action, Outcome, Purpose, edge.
  static const std::vector<GridColumn>& Columns();

  // The block row's purpose stands out white from the rest of the row.
  ColorRef Color(const GridCell& cell) const override;

 protected:
  std::string ByWhenText(Time date) const override;
  void AddOutcomeEntries(std::vector<MenuItem>& items) const override;
  std::optional<GridResult> RunOwnCommand(const GridCell& cell, int command) override;
  std::string MemoText() const override;
  void BlockOutcomeChanged(CVELMBlock& block) override;
  void BlockLineChanged(CVELMBlock& block) override;
};

}  // namespace velm
