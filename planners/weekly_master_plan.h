#pragma once

#include <optional>
#include <vector>

#include "core/linked_outcome.h"
#include "core/week_page.h"
#include "planners/master_plan.h"

namespace velm {

// The weekly Master Plan: the week's blocks, each made here with a new
// untitled role whose one outcome stands for it and follows every edit of
// the block, action by action; its menu starts with the move of the
// uncompleted blocks to the next week.
class WeeklyMasterPlan : public MasterPlan {
 public:
  WeeklyMasterPlan(Plan& plan, CWeekPage& week, OutcomeDisplay& display, GridServices& services)
      : MasterPlan(plan, week, display, services), week_(week) {}

  // The daily grid's columns with "Cmp", the By When day, after "Lev".
  static const std::vector<GridColumn>& Columns();

 protected:
  void AddLeadingEntries(std::vector<MenuItem>& items, int i) const override;
  std::optional<GridResult> RunOwnCommand(const GridCell& cell, int command) override;
  std::string MemoText() const override;
  void BlockAdded(CVELMBlock& block) override;
  void BlockRemoving(CVELMBlock& block) override;
  void BlockOutcomeChanged(CVELMBlock& block) override;
  void BlockPurposeChanged(CVELMBlock& block) override;
  void BlockDoneChanged(CVELMBlock& block) override;
  void ActionAdded(CVELMBlock& block) override;
  void ActionRemoved(CVELMBlock& block, int position) override;
  void ActionChanged(CVELMBlock& block, int position) override;
  void ActionNumberApplied(CVELMBlock& block, int position, int commandId) override;

 private:
  std::optional<LinkedOutcome> Link(CVELMBlock& block) const;

  CWeekPage& week_;
};

}  // namespace velm
