#include "projects/project_chooser.h"

#include "core/command_ids.h"
#include "core/record_chooser_menu.h"

namespace velm {
namespace {

constexpr const char* kNoProjects = "<No Projects>";
constexpr int kListedProjects = 10;

}  // namespace

std::string ProjectChooserCaption(const CProjectList& projects) {
  const CVELMProject* current = projects.GetCurrentProject();
  return current ? current->name : kNoProjects;
}

std::vector<MenuItem> ListedProjectItems(const CProjectList& projects, int checkedIndex) {
  std::vector<RecordChooserEntry> records;
  for (int i = 0; i < projects.GetCount(); ++i) {
    records.push_back({projects.GetNameAt(i), command::kFirstListedProject + i, i == checkedIndex});
  }
  RecordChooserCommands commands;
  commands.noneText = kNoProjects;
  commands.fullListText = "&More Projects...";
  commands.fullListId = command::kMoreProjects;
  return ListedRecordItems(records, commands);
}

PopupMenu BuildProjectChooserMenu(const CProjectList& projects) {
  int currentIndex = -1;
  for (int i = 0; i < projects.GetCount(); ++i) {
    if (projects.GetIdAt(i) == projects.GetCurrentId()) currentIndex = i;
  }
  PopupMenu menu{ListedProjectItems(projects, currentIndex)};
  const bool hasCurrent = projects.GetCurrentProject() != nullptr;
  menu.items.push_back(MenuItem::Separator());
  menu.items.push_back(MenuItem::Command("Modify Project...", command::kModifyProject, false, hasCurrent));
  menu.items.push_back(MenuItem::Command("Delete Project...", command::kDeleteProject, false, hasCurrent));
  menu.items.push_back(MenuItem::Separator());
  menu.items.push_back(MenuItem::Command("New Project...", command::kNewProject));
  return menu;
}

void RunProjectChooserCommand(CProjectList& projects, int commandId, const ProjectChooserDialogs& dialogs,
                              ProjectView* view) {
  switch (commandId) {
    case command::kModifyProject:
      projects.ModifyProject(dialogs.project, view);
      return;
    case command::kDeleteProject:
      projects.DeleteProject(dialogs.ui, view);
      return;
    case command::kNewProject:
      projects.NewProject(dialogs.project, view);
      return;
    case command::kMoreProjects:
      if (const std::optional<int> chosen = dialogs.select.SelectProject(projects)) {
        projects.SetCurrentProject(projects.GetIdAt(*chosen), view);
      }
      return;
    default:
      if (commandId >= command::kFirstListedProject && commandId < command::kFirstListedProject + kListedProjects) {
        projects.SetCurrentProject(projects.GetIdAt(commandId - command::kFirstListedProject), view);
      }
  }
}

}  // namespace velm
