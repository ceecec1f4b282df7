/*
 * Fills the two Enterprise menus and translates the commands picked from them back into a screen
 * or a project index. The screen menu and both screen lookups read one table, so they agree. A
 * project command carries a position in the list, which is tested against the list before it is
 * returned.
 */
#include "categories/enterprise_choosers.h"

#include "core/command_ids.h"
#include "core/screen_ids.h"
#include "core/text_prefix.h"

namespace velm {
namespace {

struct EnterpriseScreen {
  int screen;
  int command;
  const char* name;
};

// The order here is the order in the menu.
constexpr EnterpriseScreen kScreens[] = {
    {screen::kMasterCommit, command::kEnterpriseMasterCommit, "Master Commit Screen"},
    {screen::kKeyResultsTracking, command::kEnterpriseKeyResultsTracking, "Key Results Tracking"},
    {screen::kLeverageMaster, command::kEnterpriseLeverageMaster, "Leverage Master"},
    {screen::kKeyResultsOverview, command::kEnterpriseKeyResultsOverview, "Key Results Monthly Overview"},
};

constexpr std::size_t kCaptionCharacters = 30;
constexpr int kListedProjects = 10;

}  // namespace

std::optional<std::string> EnterpriseScreenName(int screen) {
  for (const EnterpriseScreen& each : kScreens) {
    if (each.screen == screen) return each.name;
  }
  return std::nullopt;
}

PopupMenu BuildEnterpriseScreenMenu(int shownScreen) {
  PopupMenu menu;
  for (const EnterpriseScreen& each : kScreens) {
    menu.items.push_back(MenuItem::Command(each.name, each.command, each.screen == shownScreen));
  }
  return menu;
}

std::optional<int> EnterpriseScreenOf(int commandId) {
  for (const EnterpriseScreen& each : kScreens) {
    if (each.command == commandId) return each.screen;
  }
  return std::nullopt;
}

std::string EnterpriseProjectCaption(const std::string& name) {
  if (CharacterCount(name) <= kCaptionCharacters) return name;
  // A name of 30 characters stays whole; one of 31 becomes its first 30 and three dots.
  return FirstCharacters(name, kCaptionCharacters) + "...";
}

PopupMenu BuildEnterpriseProjectMenu(const CProjectList& projects, int chosenIndex) {
  return {ListedProjectItems(projects, chosenIndex)};
}

std::optional<int> ChosenProjectIndex(const CProjectList& projects, int commandId, SelectProjectDialog& select) {
  std::optional<int> index;
  if (commandId == command::kMoreProjects) {
    index = select.SelectProject(projects);
  } else if (commandId >= command::kFirstListedProject && commandId < command::kFirstListedProject + kListedProjects) {
    // Command 2500 is index 0 and 2509 index 9; 2510 falls outside the range.
    index = commandId - command::kFirstListedProject;
  }
  // Tests the dialog's answer as well as a listed command: with three projects, 2503 gives index
  // 3, which has no project.
  if (!index || !projects.GetAt(*index)) return std::nullopt;
  return index;
}

}  // namespace velm
