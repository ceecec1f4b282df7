/*
 * Turns a project into MPX text and, on request, asks for a file name and writes either the shown
 * week or the current project to it. A project's text is built whole in memory from its blocks and
 * their actions before the file is written, and positions that yield no block or action are passed
 * over.
 */
#include "projects/project_mpx_export.h"

#include <vector>

#include "core/exchange_file_io.h"
#include "core/mpx_writer.h"
#include "core/plan.h"
#include "core/week_mpx_export.h"

namespace velm {

namespace {

constexpr int kWeeklyGroup = 2;
constexpr int kProjectGroup = 4;
constexpr int kDaysInWeek = 7;

}  // namespace

std::string ProjectMpxText(const CVELMProject& project, const Plan& plan) {
  // A project of 3 weeks covers 3 * 7 = 21 days, the span given to the writer and to each block's
  // tasks.
  const int days = project.weeks * kDaysInWeek;
  MpxWriter writer(project.start, AddDays(project.start, days), project.start);
  for (int i = 0; i < project.GetBlockCount(plan.blocks, false); ++i) {
    const CVELMBlock* block = project.GetBlock(plan.blocks, i, false);
    if (!block) continue;
    std::vector<const CAction*> actions;
    for (int j = 0; j < block->GetActionCount(); ++j) {
      if (const CAction* action = block->GetAction(plan.actions, j)) actions.push_back(action);
    }
    AddBlockTasks(writer, *block, actions, project.start, days, MilestoneCreated::MilestoneDate);
  }
  return writer.text();
}

bool ExportMicrosoftProject(Plan& plan, int group, Time shownDate, Ui& ui) {
  FileDialogRequest request;
  request.filter = "Microsoft Project Files|*.mpx||";
  request.defaultExtension = ".mpx";
  request.fileName = "Untitled.mpx";
  request.overwritePrompt = true;
  const auto path = ui.SaveFile(request);
  if (!path || path->empty()) return false;
  if (group == kWeeklyGroup) return ExportWeekMpx(plan, shownDate, *path, ui);
  if (group != kProjectGroup) return false;
  const CVELMProject* project = plan.projects.GetCurrentProject();
  // The && keeps the file untouched when there is no current project.
  return project && WriteChosenFile(*path, ProjectMpxText(*project, plan), ui);
}

}  // namespace velm
