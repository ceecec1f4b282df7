/*
 * Ties must outcomes to the actions in the document's store. A must outcome holds action ids,
 * while the display number sits in the action itself, so adding and removing have to change both.
 * Lookups go through links.actions and may give null.
 */
#include "categories/key_result_area.h"
#include "categories/must_outcome.h"
#include "core/action_store.h"

CAction* CMustOutcome::GetAction(const PlanLinks& links, int index) const {
  const std::int32_t actionId = GetActionId(index);
  return links.actions != nullptr && actionId != -1 ? links.actions->FindById(actionId) : nullptr;
}

CAction* CMustOutcome::NewAction(const PlanLinks& links) {
  if (links.actions == nullptr) return nullptr;
  CAction* action = links.actions->NewAction();
  action->ownerBlockId = id;
  AppendAction(action);
  return action;
}

void CMustOutcome::AppendAction(CAction* action) {
  if (action == nullptr) return;
  // Counted before the push, so the third action gets 2 + 1 = 3.
  action->number = GetActionCount() + 1;
  actionIds.push_back(action->id);
}

void CMustOutcome::AddActionById(const PlanLinks& links, std::int32_t actionId) {
  if (actionId < 0 || links.actions == nullptr) return;
  // An id the store cannot find gives null, which AppendAction ignores.
  AppendAction(links.actions->FindById(actionId));
}

void CMustOutcome::RemoveAction(const PlanLinks& links, int index) {
  if (index < 0 || index >= GetActionCount()) return;
  // Looked up before the erase, while index still names it. With numbers 1, 2, 3, removing index 1
  // turns the 3 into 2.
  const CAction* removed = GetAction(links, index);
  actionIds.erase(actionIds.begin() + index);
  if (removed == nullptr) return;
  for (int i = 0; i < GetActionCount(); ++i) {
    CAction* other = GetAction(links, i);
    if (other != nullptr && other->number > removed->number) --other->number;
  }
}

CMustOutcome* CKeyResultArea::AddMustOutcomeFromAction(PlanLinks& links, const CAction* action,
                                                       std::int32_t horizon) {
  if (action == nullptr) return nullptr;
  CMustOutcome& created = NewMustOutcome(links);
  created.text = action->text;
  created.horizon = horizon;
  return &created;
}

void TakeOverMustOutcome(const PlanLinks& links, const CMustOutcome& source, CMustOutcome& copy) {
  copy.blockMade = source.blockMade;
  copy.projectMade = source.projectMade;
  copy.accomplished = source.accomplished;
  copy.accomplishmentCleared = source.accomplishmentCleared;
  copy.text = source.text;
  copy.horizon = source.horizon;
  // Going through AddActionById, the copy shares the source's actions, numbers them by its own
  // list and leaves out ids the store lacks.
  for (const std::int32_t actionId : source.actionIds) copy.AddActionById(links, actionId);
}
