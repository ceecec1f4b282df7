#pragma once

#include <string>

#include "core/block_outcome.h"
#include "platform/dates.h"

class CActionStore;
class CBlockList;
class CVELMProject;

namespace velm {

// The default durations of the project's blocks (their actions not
// counted), and the line the Must Outcome screen shows it on:
// "Total Time: 1d2h30m".
TimeSpan ProjectBlocksTime(const CVELMProject& project, const CBlockList& blocks);
std::string TotalTimeText(TimeSpan time);

// Every action of every block of the project, by default durations.
ActionTotals ProjectActionTotals(const CVELMProject& project, const CBlockList& blocks, const CActionStore& actions);

}  // namespace velm
