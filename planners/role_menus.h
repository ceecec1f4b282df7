#pragma once

#include <string>

#include "core/command_run.h"
#include "core/planner_dialogs.h"
#include "planners/capture_lists.h"
#include "planners/role_outcomes.h"

class CWeekPage;
struct CRoleOutcome;
struct CWeekRole;
struct Plan;

// The pickers and list editors the outcome and purpose menus open.
struct RoleListDialogs {
  velm::SelectOutcomeDialog& selectOutcome;
  velm::OutcomeListDialog& outcomeList;
  velm::SelectPurposeDialog& selectPurpose;
  velm::PurposeListDialog& purposeList;
};

// The right-click menus of the two Roles grids and what their commands do to
// the week: the role menu names a role after a ZUVI category, deletes it,
// sends the week's roles on; the outcome menu copies outcomes to the week's
// plan as blocks, deletes, moves and fills them from the outcome lists; the
// purpose menu fills a purpose from the purpose list. A menu opened on an
// empty row makes nothing; a command that needs the role or the outcome
// makes it. The grid keeps the flags and goes to other screens itself.
class RoleMenus {
 public:
  // Roles Capture with Actions, or Roles Capture with the outcomes alone,
  // which copies texts only and tells a moved block its new role.
  enum class Screen { WithActions, OutcomesOnly };
  enum Command {
    kCopyAllOutcomes = 3508,
    kDeleteRole = 3014,
    kViewOutcomeList = 3502,
    kViewRolesWithActions = 3501,
    kSendRolesToNextWeek = 3503,
    kCopyOutcome = 3012,
    kGoToCreatePlan = 3678,
    kDeleteOutcome = 3015,
    kIndicators = 3507,
    kNickNames = kNickNamesCommand,
    kFirstOutcome = 4313,
    kMoreOutcomes = 4335,
    kOutcomeList = 4334,
    kFirstRoleOutcome = 4336,
    kMoreRoleOutcomes = 4358,
    kRoleOutcomeList = 4357,
    kFirstPurpose = 3601,
    kMorePurposes = 3623,
    kPurposeList = 3622,
  };
  static constexpr int kListed = 20;
  // What the grid does once a command has run.
  enum class After { Nothing, Refresh, GoToCreatePlan };

  RoleMenus(Plan& plan, CWeekPage& week, Screen screen) : plan_(plan), week_(week), screen_(screen) {}

  // The commands of the numbered entries: ZUVI names and "Insert Outcome in".
  static const velm::CommandRun& RoleNameCommands();
  static const velm::CommandRun& MoveCommands();

  velm::PopupMenu RoleMenu(int s) const;
  velm::PopupMenu OutcomeMenu(int s, int k, const RolesDisplay& display) const;
  velm::PopupMenu PurposeMenu() const;

  After RunRoleCommand(int s, int commandId);
  After RunOutcomeCommand(int s, int k, int commandId, RoleListDialogs& dialogs);
  After RunPurposeCommand(int s, int k, int commandId, RoleListDialogs& dialogs);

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
  After RunListCommand(int s, int k, int commandId, RoleListDialogs& dialogs);

  Plan& plan_;
  CWeekPage& week_;
  Screen screen_;
};
