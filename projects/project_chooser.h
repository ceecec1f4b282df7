#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/popup_menu.h"
#include "platform/ui.h"
#include "projects/project_list.h"

namespace velm {

// "Select a Project": the index of the project chosen in the full list (-1
// when "Select" is pressed with none selected), nullopt on Cancel.
class SelectProjectDialog {
 public:
  virtual ~SelectProjectDialog() = default;
  virtual std::optional<int> SelectProject(const CProjectList& projects) = 0;
};

// What the project chooser's commands open.
struct ProjectChooserDialogs {
  ProjectDialog& project;
  SelectProjectDialog& select;
  Ui& ui;
};

// The chooser's caption: the current project's name, or "<No Projects>".
std::string ProjectChooserCaption(const CProjectList& projects);

// The listed part of every project chooser: the first ten projects (2500 + i)
// with the one at `checkedIndex` checked, "&More Projects..." beyond ten,
// "<No Projects>" greyed without any.
std::vector<MenuItem> ListedProjectItems(const CProjectList& projects, int checkedIndex);

// The chooser's menu: the first ten projects with the current one checked,
// "&More Projects..." beyond ten, Modify and Delete (greyed while no project
// is current) and New.
PopupMenu BuildProjectChooserMenu(const CProjectList& projects);

// A command of that menu: a listed project or the one chosen from the full
// list becomes current; the project commands run on the current project.
void RunProjectChooserCommand(CProjectList& projects, int commandId, const ProjectChooserDialogs& dialogs,
                              ProjectView* view);

}  // namespace velm
