/*
 * Turns the blocks and actions in a week page's index into MPX text and writes it to a file,
 * rebuilding the index first because the text is made from the index as it stands.
 */
#include "core/week_mpx_export.h"

#include <vector>

#include "core/exchange_file_io.h"
#include "core/mpx_writer.h"
#include "core/plan.h"

namespace velm {

std::string WeekMpxText(const CWeekPage& week) {
  constexpr int kDaysInWeek = 7;
  const Time sunday = week.GetDate();
  MpxWriter writer(sunday, AddDays(sunday, kDaysInWeek), sunday);
  for (int i = 0; i < week.GetBlockCount(); ++i) {
    const CVELMBlock* block = week.GetBlock(i);
    if (!block) continue;
    std::vector<const CAction*> actions;
    for (int j = 0; j < week.GetActionCount(i); ++j) {
      // An action the index cannot supply is skipped, so AddBlockTasks gets no null pointers.
      if (const CAction* action = week.GetAction(i, j)) actions.push_back(action);
    }
    AddBlockTasks(writer, *block, actions, sunday, kDaysInWeek, MilestoneCreated::WindowStart);
  }
  return writer.text();
}

bool ExportWeekMpx(Plan& plan, Time shownDate, const std::string& path, Ui& ui) {
  CWeekPage* week = plan.weeks.FindWeek(shownDate);
  if (!week) return false;
  week->RebuildIndex(plan);
  return WriteChosenFile(path, WeekMpxText(*week), ui);
}

}  // namespace velm
