/*
 * Opens the menu that belongs to a grid cell and runs the command chosen from it. The subclass
 * says through MenuAt which menu a cell has and which outcome its row stands for, and is asked
 * again when the command comes back. Display switches and direct screen changes are handled here,
 * while edits to the week go to RoleMenus, whose answer becomes a redraw, a change of screen or
 * nothing.
 */
#include "planners/roles_grid.h"

#include "core/command_ids.h"
#include "core/numbering.h"

namespace velm {

std::optional<PopupMenu> RolesGrid::ContextMenu(const GridCell& cell) const {
  const MenuTarget target = MenuAt(cell);
  switch (target.kind) {
    case MenuKind::Role:
      return menus_.RoleMenu(cell.s);
    case MenuKind::Outcome:
      return menus_.OutcomeMenu(cell.s, target.k, display_);
    case MenuKind::Purpose:
      return menus_.PurposeMenu();
    case MenuKind::None:
      break;
  }
  return std::nullopt;
}

// The numbered entries of each menu may take the ids of other menus'
// commands: a command counts for the menu of its cell.
GridResult RolesGrid::RunCommand(const GridCell& cell, int command) {
  const MenuTarget target = MenuAt(cell);
  // A cell without a menu may still offer numbers, so a number command goes to the subclass and
  // other ids are ignored.
  if (target.kind == MenuKind::None) return IsNumberCommand(command) ? ApplyNumber(cell, command) : GridResult{};
  if (auto own = RunGridCommand(target.kind, command)) return *own;
  RoleMenus::After after = RoleMenus::After::Nothing;
  switch (target.kind) {
    case MenuKind::Role:
      after = menus_.RunRoleCommand(cell.s, command);
      break;
    case MenuKind::Outcome:
      after = menus_.RunOutcomeCommand(cell.s, target.k, command);
      break;
    default:
      after = menus_.RunPurposeCommand(cell.s, target.k, command);
      break;
  }
  switch (after) {
    case RoleMenus::After::Refresh:
      return GridResult::Redraw(Refresh::All);
    case RoleMenus::After::GoToCreatePlan:
      return GoTo(screen::kWeeklyCreate);
    case RoleMenus::After::Nothing:
      break;
  }
  return {};
}

// An empty result means the command was not taken here and goes on to RoleMenus.
std::optional<GridResult> RolesGrid::RunGridCommand(MenuKind kind, int command) {
  if (kind == MenuKind::Role && command == command::kViewOutcomeList) return GoTo(screen::kWeeklyRoles);
  if (kind == MenuKind::Role && command == command::kViewRolesWithActions) {
    return GoTo(screen::kWeeklyRolesWithActions);
  }
  if (kind == MenuKind::Outcome && command == command::kIndicators) {
    // display_ is a reference, so the switch changes the caller's object as well.
    display_.indicators = !display_.indicators;
    return GridResult{Refresh::All};
  }
  if (kind == MenuKind::Outcome && command == command::kNickNames) {
    display_.ToggleNickNames();
    return GridResult::Redraw(Refresh::All);
  }
  return std::nullopt;
}

}  // namespace velm
