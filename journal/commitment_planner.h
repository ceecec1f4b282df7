#pragma once

#include <cstdint>
#include <optional>

#include "platform/dates.h"

// What a contact's commitments need of the rest of the plan: the action
// store that holds each commitment, its By When dialog, and the day plans
// whose follow-ups show a dated commitment. The document implements it.
class CommitmentPlanner {
 public:
  virtual ~CommitmentPlanner() = default;
  // A new action's id; nullopt when no plan is open.
  virtual std::optional<std::int32_t> NewAction() = 0;
  virtual bool ActionExists(std::int32_t actionId) const = 0;
  // The action's By When date; nullopt when it has none or does not exist.
  virtual std::optional<velm::Time> ByWhen(std::int32_t actionId) const = 0;
  // Runs the By When dialog on the action; false when cancelled.
  virtual bool EditByWhen(std::int32_t actionId) = 0;
  virtual void AddFollowUpToDay(std::int32_t actionId, velm::Time date) = 0;
  virtual void RemoveFollowUpFromDay(std::int32_t actionId, velm::Time date) = 0;
};
