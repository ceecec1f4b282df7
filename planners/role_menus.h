#pragma once

#include <string>

#include "core/command_run.h"
#include "core/grid_model.h"
#include "planners/role_outcomes.h"

class CWeekPage;
struct CRoleOutcome;
struct CWeekRole;
struct Plan;

namespace velm {

class GridServices;

// The right-click menus of the two Roles grids and what their commands do to
// the week: the role menu names a role after a ZUVI category, deletes it,
// sends the week's roles on; the outcome menu copies outcomes to the week's
// plan as blocks, deletes, moves and fills them from the outcome lists; the
// purpose menu fills a purpose from the purpose list. A menu opened on an
// empty row makes nothing; a command that needs the role or the outcome
// makes it. The grids keep the display switches and go to other screens.
class RoleMenus {
 public:
  // Roles Capture with Actions, or Roles Capture with the outcomes alone,
  // which copies texts only and tells a moved block its new role.
  enum class Screen { WithActions, OutcomesOnly };
  // What the grid does once a command has run.
  enum class After { Nothing, Refresh, GoToCreatePlan };

  RoleMenus(Plan& plan, CWeekPage& week, Screen screen, GridServices& services)
      : plan_(plan), week_(week), screen_(screen), services_(services) {}

  // The commands of the numbered entries: ZUVI names and "Insert Outcome in".
  static const CommandRun& RoleNameCommands();
  static const CommandRun& MoveCommands();

  PopupMenu RoleMenu(int s) const;
  PopupMenu OutcomeMenu(int s, int k, const OutcomeDisplay& display) const;
  PopupMenu PurposeMenu() const;

  After RunRoleCommand(int s, int commandId);
  After RunOutcomeCommand(int s, int k, int commandId);
  After RunPurposeCommand(int s, int k, int commandId);

 private:
  CWeekRole* Role(int s) const;
  CRoleOutcome* Outcome(int s, int k) const;
  CWeekRole& EnsureRole(int s);
  CRoleOutcome& EnsureOutcome(int s, int k);
  // The titled roles other than role s, as "Insert Outcome in" lists them.
  std::vector<int> MoveTargets(int s) const;
  void CopyAllOutcomes();
  void CopyOutcome(CRoleOutcome& outcome, bool numbers);
  void DeleteRole(int s);
  void MoveOutcome(int s, int k, int target);
  After RunListCommand(int s, int k, int commandId);

  Plan& plan_;
  CWeekPage& week_;
  Screen screen_;
  GridServices& services_;
};

}  // namespace velm
