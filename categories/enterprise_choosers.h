#pragma once

#include <optional>
#include <string>

#include "core/popup_menu.h"
#include "projects/project_chooser.h"

// The Enterprise banner's two choosers: the screen selector and the project
// chooser of screen 904, whose project is its own, not the current one.
namespace velm {

// The Enterprise screen's name, its caption and page title; none for
// another screen.
std::optional<std::string> EnterpriseScreenName(int screen);
// The four screens, the shown one checked (commands 3073 to 3076).
PopupMenu BuildEnterpriseScreenMenu(int shownScreen);
// The screen a selector command goes to; none for another command.
std::optional<int> EnterpriseScreenOf(int commandId);

// The chooser's caption before a project is chosen.
inline constexpr const char* kListOfProjects = "List of Projects";
// A chosen project's name on the chooser: past 30 characters cut, with "...".
std::string EnterpriseProjectCaption(const std::string& name);
// The first ten projects (2500 + index), the chosen index checked, and
// "&More Projects..." (2600) beyond ten; "<No Projects>" greyed for none.
PopupMenu BuildEnterpriseProjectMenu(const CProjectList& projects, int chosenIndex);
// The list index a chooser command names, asking "Select a Project" for
// 2600; none on Cancel, for another command or an index without a project.
std::optional<int> ChosenProjectIndex(const CProjectList& projects, int commandId, SelectProjectDialog& select);

}  // namespace velm
