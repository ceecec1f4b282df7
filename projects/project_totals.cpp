/*
 * Sums the durations of a project's blocks, or the totals of their actions, by walking the block
 * ids the project holds; an id that finds no block adds nothing, and an id listed twice counts
 * twice.
 */
#include "projects/project_totals.h"

#include "core/block_list.h"
#include "core/duration_format.h"
#include "projects/project.h"

namespace velm {

TimeSpan ProjectBlocksTime(const CVELMProject& project, const CBlockList& blocks) {
  TimeSpan total = 0;
  for (const std::int32_t id : project.blockIds) {
    if (const CVELMBlock* block = blocks.FindBlock(id)) total += block->defaultDuration;
  }
  return total;
}

std::string TotalTimeText(TimeSpan time) { return "Total Time: " + FormatDurationParts(time); }

ActionTotals ProjectActionTotals(const CVELMProject& project, const CBlockList& blocks, const CActionStore& actions) {
  ActionTotals totals;
  for (const std::int32_t id : project.blockIds) {
    if (const CVELMBlock* block = blocks.FindBlock(id)) totals += BlockActionTotals(*block, actions);
  }
  return totals;
}

}  // namespace velm
