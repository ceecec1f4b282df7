#pragma once

#include "core/grid_model.h"
#include "planners/role_menus.h"

class CWeekPage;
struct Plan;

namespace velm {

class GridServices;

// The columns of the Roles grids, left to right; Roles Capture has the role
// and the outcome alone.
enum class RolesColumn { LeftEdge, Role, ActionNumber, Action, OutcomeNumber, Outcome, Purpose, RightEdge };

// What both Roles grids share over a week's roles: the role, outcome and
// purpose menus with their commands, the indicators and nick names they
// switch, and the ways to the other Roles screen and to the Create plan,
// on the date the grid shows.
class RolesGrid : public GridModel {
 public:
  std::optional<PopupMenu> ContextMenu(const GridCell& cell) const override;
  GridResult RunCommand(const GridCell& cell, int command) override;

 protected:
  enum class MenuKind { None, Role, Outcome, Purpose };
  struct MenuTarget {
    MenuKind kind = MenuKind::None;
    // The outcome of the row.
    int k = -1;
  };

  RolesGrid(Plan& plan, CWeekPage& week, RoleMenus::Screen screen, OutcomeDisplay& display, GridServices& services,
            Time shown)
      : plan_(plan), week_(week), display_(display), menus_(plan, week, screen, services), shown_(shown) {}
  Plan& plan() const { return plan_; }
  CWeekPage& week() const { return week_; }
  const OutcomeDisplay& display() const { return display_; }
  // The menu a right click on the cell opens.
  virtual MenuTarget MenuAt(const GridCell& cell) const = 0;
  // A number chosen from a cell's own pop-up.
  virtual GridResult ApplyNumber(const GridCell& /*cell*/, int /*command*/) { return {}; }

 private:
  // The switches and the ways to other screens; none for the menus' own commands.
  std::optional<GridResult> RunGridCommand(MenuKind kind, int command);
  GridResult GoTo(int screen) const { return GridResult::GoTo({group::kWeekly, screen, shown_}); }

  Plan& plan_;
  CWeekPage& week_;
  OutcomeDisplay& display_;
  RoleMenus menus_;
  Time shown_;
};

}  // namespace velm
