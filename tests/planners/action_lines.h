/*
 * Flattens the actions of a role outcome or of a stored block into text and number pairs in their
 * stored order, so a test can compare either with one expected list.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/action.h"
#include "core/role_outcome.h"
#include "core/velm_block.h"

namespace velm::test {

// Each action as (text, number), "*" after a must number.
using ActionLines = std::vector<std::pair<std::string, std::string>>;

inline ActionLines ActionLinesOf(const CRoleOutcome& outcome) {
  ActionLines lines;
  for (const auto& action : outcome.actions) lines.emplace_back(action->text, action->FormatNumber());
  return lines;
}

inline ActionLines ActionLinesOf(const CVELMBlock& block, const CActionStore& actions) {
  ActionLines lines;
  for (int k = 0; k < block.GetActionCount(); ++k) {
    // The block's actions are looked up in the store, so it must be the one that holds them.
    const CAction& action = *block.GetAction(actions, k);
    lines.emplace_back(action.text, action.FormatNumber());
  }
  return lines;
}

}  // namespace velm::test
