#pragma once

#include <optional>
#include <vector>

#include "core/linked_outcome.h"
#include "core/week_page.h"
#include "planners/master_plan.h"

// The weekly Master Plan: the week's blocks, each made here with a new
// untitled role whose one outcome stands for it and follows every edit of
// the block, action by action; its menu starts with the move of the
// uncompleted blocks to the next week.
class WeeklyMasterPlan : public MasterPlan {
 public:
  WeeklyMasterPlan(Plan& plan, CWeekPage& week) : MasterPlan(plan, week), week_(week) {}

  // Command 2806.
  void MoveUncompletedToNextWeek();
  // The section showing the block, or -1.
  int SectionOf(const CVELMBlock& block) const;

 protected:
  void BlockAdded(CVELMBlock& block) override;
  void BlockRemoving(CVELMBlock& block) override;
  void BlockOutcomeChanged(CVELMBlock& block) override;
  void BlockPurposeChanged(CVELMBlock& block) override;
  void BlockDoneChanged(CVELMBlock& block) override;
  void ActionAdded(CVELMBlock& block) override;
  void ActionRemoved(CVELMBlock& block, int position) override;
  void ActionChanged(CVELMBlock& block, int position) override;
  void ActionNumberApplied(CVELMBlock& block, int position, int commandId) override;
  void AddLeadingEntries(std::vector<velm::MenuItem>& items, int i) const override;

 private:
  std::optional<LinkedOutcome> Link(CVELMBlock& block) const;

  CWeekPage& week_;
};
