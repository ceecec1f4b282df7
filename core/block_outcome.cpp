/*
 * Keeps a block's outcome and nick name filled in together and sums its actions' default durations
 * into display texts.
 */
#include "core/block_outcome.h"

#include "core/action_store.h"
#include "core/duration_format.h"
#include "core/text_prefix.h"
#include "core/velm_block.h"

namespace velm {

// The other field is filled only while empty, so a text already there is never overwritten. The
// full text becomes the outcome, but a nick name derived from an outcome goes through
// DefaultNickName.
void SetTypedOutcome(CVELMBlock& block, const std::string& text, bool showNickNames) {
  if (showNickNames) {
    block.nickName = text;
    if (block.outcome.empty()) block.outcome = text;
  } else {
    block.outcome = text;
    if (block.nickName.empty()) block.nickName = DefaultNickName(text);
  }
}

ActionTotals& ActionTotals::operator+=(const ActionTotals& other) {
  estimated += other.estimated;
  must += other.must;
  return *this;
}

ActionTotals BlockActionTotals(const CVELMBlock& block, const CActionStore& actions) {
  ActionTotals totals;
  for (int k = 0; k < block.GetActionCount(); ++k) {
    const CAction* action = block.GetAction(actions, k);
    if (!action) continue;
    totals.estimated += action->defaultDuration;
    // Must time is also part of the estimate: a 30-minute must action and a 60-minute plain one
    // give 90 estimated and 30 must.
    if (action->must) totals.must += action->defaultDuration;
  }
  return totals;
}

std::string EstimatedTimeText(const ActionTotals& totals) {
  return "Total Est. Time: " + FormatDurationParts(totals.estimated);
}

std::string MustTimeText(const ActionTotals& totals) { return "Total Must Time: " + FormatDurationParts(totals.must); }

std::string TotalsLine(const ActionTotals& totals) { return EstimatedTimeText(totals) + "     " + MustTimeText(totals); }

}  // namespace velm
