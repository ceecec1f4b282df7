/*
 * Turns a position in a category's captured or goal list into the action it stands for, and adds
 * new actions to both the store and the list. The lists hold ids alone, so both need the store in
 * PlanLinks.
 */
#include "categories/master_category.h"
#include "core/action_store.h"

namespace {

CAction* ListedAction(const PlanLinks& links, const velm::IdList& ids, int index) {
  if (links.actions == nullptr || index < 0 || index >= static_cast<int>(ids.size())) return nullptr;
  return links.actions->FindById(ids[index]);
}

// The new id goes last, at the index equal to the list's old size; without a store the list stays
// as it was.
CAction* AppendNewAction(const PlanLinks& links, velm::IdList& ids) {
  if (links.actions == nullptr) return nullptr;
  CAction* action = links.actions->NewAction();
  ids.push_back(action->id);
  return action;
}

}  // namespace

CAction* CMasterCategory::GetCaptured(const PlanLinks& links, int index) const {
  return ListedAction(links, capturedIds, index);
}

CAction* CMasterCategory::NewCaptured(const PlanLinks& links) { return AppendNewAction(links, capturedIds); }

CAction* CMasterCategory::GetGoal(const PlanLinks& links, GoalList list, int index) const {
  return ListedAction(links, Goals(list), index);
}

CAction* CMasterCategory::AddGoal(const PlanLinks& links, GoalList list) { return AppendNewAction(links, Goals(list)); }
