#include "journal/plan_commitments.h"

#include <algorithm>

#include "core/plan.h"

std::optional<std::int32_t> PlanCommitments::NewAction() {
  if (!plan_) return std::nullopt;
  return plan_->actions.NewAction()->id;
}

bool PlanCommitments::ActionExists(std::int32_t actionId) const {
  return plan_ && plan_->actions.FindById(actionId);
}

std::optional<velm::Time> PlanCommitments::ByWhen(std::int32_t actionId) const {
  const CAction* action = plan_ ? plan_->actions.FindById(actionId) : nullptr;
  if (!action || !action->hasDate) return std::nullopt;
  return action->byWhen;
}

bool PlanCommitments::EditByWhen(std::int32_t actionId) {
  CAction* action = plan_ ? plan_->actions.FindById(actionId) : nullptr;
  return action && action->EditByWhen(byWhen_);
}

void PlanCommitments::AddFollowUpToDay(std::int32_t actionId, velm::Time date) {
  if (!plan_) return;
  velm::IdList& followUps = plan_->dayPlans.FindOrCreateDay(date).followUps();
  if (std::find(followUps.begin(), followUps.end(), actionId) == followUps.end()) followUps.push_back(actionId);
}

void PlanCommitments::RemoveFollowUpFromDay(std::int32_t actionId, velm::Time date) {
  if (!plan_) return;
  std::erase(plan_->dayPlans.FindOrCreateDay(date).followUps(), actionId);
}
