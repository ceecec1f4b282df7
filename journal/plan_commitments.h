#pragma once

#include "core/planner_dialogs.h"
#include "journal/commitment_planner.h"

struct Plan;

// Commitments as the open plan keeps them: actions of its action store,
// dated ones listed among the follow-ups of their day's plan.
class PlanCommitments : public CommitmentPlanner {
 public:
  // `plan` is nullptr when no plan is open.
  PlanCommitments(Plan* plan, velm::ByWhenDialog& byWhen) : plan_(plan), byWhen_(byWhen) {}

  std::optional<std::int32_t> NewAction() override;
  bool ActionExists(std::int32_t actionId) const override;
  std::optional<velm::Time> ByWhen(std::int32_t actionId) const override;
  bool EditByWhen(std::int32_t actionId) override;
  void AddFollowUpToDay(std::int32_t actionId, velm::Time date) override;
  void RemoveFollowUpFromDay(std::int32_t actionId, velm::Time date) override;

 private:
  Plan* plan_;
  velm::ByWhenDialog& byWhen_;
};
