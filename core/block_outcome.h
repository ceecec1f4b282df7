#pragma once

#include <string>

#include "platform/dates.h"

class CActionStore;
class CVELMBlock;

namespace velm {

// Text typed into a block's outcome cell: while nick names show it is the
// nick name (and the outcome when there is none yet); otherwise it is the
// outcome (and the nick name its first characters when there is none yet).
void SetTypedOutcome(CVELMBlock& block, const std::string& text, bool showNickNames);

// The time of a block's actions by their default durations, and of those
// flagged must.
struct ActionTotals {
  TimeSpan estimated = 0;
  TimeSpan must = 0;
  ActionTotals& operator+=(const ActionTotals& other);
};
ActionTotals BlockActionTotals(const CVELMBlock& block, const CActionStore& actions);

// "Total Est. Time: 1h30m", "Total Must Time: 45m", and both on one line.
std::string EstimatedTimeText(const ActionTotals& totals);
std::string MustTimeText(const ActionTotals& totals);
std::string TotalsLine(const ActionTotals& totals);

}  // namespace velm
