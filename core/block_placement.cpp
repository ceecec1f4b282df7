/*
 * Links an existing block to the day, week or project the user chose; the block itself is not
 * changed.
 */
#include "core/block_placement.h"

#include "core/plan.h"
#include "core/text_prefix.h"

namespace velm {

namespace {

void PlaceInWeek(Plan& plan, const CVELMBlock& block, Time date) {
  CWeekPage& week = plan.weeks.FindOrCreateWeek(date);
  // The id goes in as a positive entry, which makes this the week's own block, and the index is
  // rebuilt at once so that it includes the new entry.
  week.AppendOrderEntry(block.id);
  week.RebuildIndex(plan.blocks, plan.actions);
  CRoleOutcome& outcome = week.AddRole().AddOutcome();
  outcome.text = block.outcome;
  outcome.nickName = FirstCharacters(block.outcome, 50);
  outcome.linked = true;
  outcome.linkedBlockId = block.id;
  for (int i = 0; i < block.GetActionCount(); ++i) {
    // The outcome's actions get only a copy of the text, so later edits to the block's actions do
    // not reach them through this code.
    if (const CAction* action = block.GetAction(plan.actions, i)) outcome.AddAction().text = action->text;
  }
}

}  // namespace

void PlaceBlock(Plan& plan, const CVELMBlock& block, const MoveBlockChoice& choice, ProjectBlockTarget* projects) {
  switch (choice.target) {
    case BlockTarget::Daily:
      plan.dayPlans.FindOrCreateDay(choice.date).AppendOrderEntry(block.id);
      break;
    case BlockTarget::Weekly:
      PlaceInWeek(plan, block, choice.date);
      break;
    case BlockTarget::Project:
      // With no project target given, the choice has no effect.
      if (projects) projects->AddBlockToProject(choice.projectId, block.id);
      break;
  }
}

}  // namespace velm
