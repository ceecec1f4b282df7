/*
 * Connects the plan's project list to the general record chooser: it supplies menu texts and
 * command ids, builds the listed items, and turns each choice into calls on CProjectList. Modify
 * and Delete act on the list's current project, so that selection is the state the steps share.
 * The list calls get a null view, so no view hears of the change from here.
 */
#include "projects/project_chooser.h"

#include "core/command_ids.h"

namespace velm {

const RecordChooserTexts& ProjectChooserTexts() {
  static const RecordChooserTexts texts{
      {"<No Projects>", "&More Projects...", command::kMoreProjects, "New Project...", command::kNewProject,
       "Modify Project...", command::kModifyProject, "Delete Project...", command::kDeleteProject},
      command::kFirstListedProject,
      "<No Projects>",
      true};
  return texts;
}

std::vector<MenuItem> ListedProjectItems(const CProjectList& projects, int checkedIndex) {
  std::vector<RecordChooserEntry> records;
  // A checkedIndex outside the list, such as -1, leaves every item unchecked.
  for (int i = 0; i < projects.GetCount(); ++i) {
    records.push_back({projects.GetNameAt(i), command::kFirstListedProject + i, i == checkedIndex});
  }
  return ListedRecordItems(records, ProjectChooserTexts().commands);
}

std::optional<std::int32_t> ProjectChooserList::ChooseFromAll() {
  const std::optional<int> chosen = select_.SelectProject(projects_);
  if (!chosen) return std::nullopt;
  return projects_.GetIdAt(*chosen);
}

std::optional<std::int32_t> ProjectChooserList::MakeNew() {
  if (!projects_.NewProject(project_, nullptr)) return std::nullopt;
  // NewProject has just made the new project current, so the current id is the new one.
  return projects_.GetCurrentId();
}

bool ProjectChooserList::Modify(std::int32_t id) {
  // ModifyProject edits the current project, so the id must be selected first; it stays current
  // even after Cancel.
  projects_.SetCurrentProject(id, nullptr);
  return projects_.ModifyProject(project_, nullptr);
}

bool ProjectChooserList::Delete(std::int32_t id) {
  projects_.SetCurrentProject(id, nullptr);
  return projects_.DeleteProject(ui_, nullptr);
}

}  // namespace velm
