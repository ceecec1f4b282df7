/*
 * Builds the pop-up menus of a Roles grid and carries out the chosen commands on the week and its
 * plan. Numbered entries are not stored with the menu: a command id is turned back into an entry
 * number, and the names or target roles are collected afresh to find what it meant. The week and
 * plan must therefore not change between building a menu and running its command. An outcome and
 * its block are tied by the linked flag and the block id, and copying, moving and deleting keep
 * the two in step.
 */
#include "planners/role_menus.h"

#include <algorithm>

#include "core/command_ids.h"
#include "core/grid_services.h"
#include "core/plan.h"
#include "core/text_prefix.h"
#include "planners/capture_lists.h"
#include "planners/list_menus.h"
#include "planners/zuvi_role_names.h"

namespace velm {
namespace {

constexpr std::size_t kRoleTitleLength = 50;

// Null for an unlinked outcome and also when the plan has no block with that id, so callers test
// the one pointer.
CVELMBlock* LinkedBlock(Plan& plan, const CRoleOutcome& outcome) {
  return outcome.linked ? plan.blocks.FindBlock(outcome.linkedBlockId) : nullptr;
}

ListMenu AllOutcomesMenu() { return OutcomeListMenu(RoleOutcomeListMenu().listed); }

// The areas' popups; name n of the walk takes the n-th role-name command.
std::vector<MenuItem> ZuviAreaPopups(const std::vector<ZuviAreaNames>& areas) {
  std::vector<MenuItem> popups;
  // n runs on through all areas and categories: after a first category of 3 names, the second
  // starts at entry 3. RunRoleCommand passes that number to ZuviRoleNameAt, so both walks must
  // keep the same order.
  int n = 0;
  for (const ZuviAreaNames& area : areas) {
    std::vector<MenuItem> categories{MenuItem::Command(area.heading, 0), MenuItem::Separator()};
    for (const ZuviCategoryNames& category : area.categories) {
      std::vector<MenuItem> names;
      for (std::size_t k = 0; k < category.names.size(); ++k) {
        if (k + 1 == category.names.size()) names.push_back(MenuItem::Separator());
        names.push_back(MenuItem::Command(category.names[k].menuText, RoleMenus::RoleNameCommands().Command(n++)));
      }
      categories.push_back(MenuItem::Popup(category.menuTitle, std::move(names)));
    }
    popups.push_back(MenuItem::Popup(area.menuTitle, std::move(categories)));
  }
  return popups;
}

}  // namespace

// One shared run serves both directions: RoleMenu turns entry numbers into ids, and RunRoleCommand
// turns an id back. The ranges start and end with commands of the role menu itself, which a name's
// id must not be confused with.
const CommandRun& RoleMenus::RoleNameCommands() {
  static const CommandRun run(command::kFirstRoleName, {{command::kViewRolesWithActions, command::kSendRolesToNextWeek},
                                                        {command::kCopyAllOutcomes, command::kCopyAllOutcomes}});
  return run;
}

// Entry numbers are positions in MoveTargets, not role indexes. A move entry that shared the id
// of, say, the copy command would be caught by the switch in RunOutcomeCommand before it was
// looked up here.
const CommandRun& RoleMenus::MoveCommands() {
  static const CommandRun run(command::kFirstMoveOutcome, {{command::kIndicators, command::kCopyAllOutcomes},
                                                           {command::kGoToCreatePlan, command::kGoToCreatePlan},
                                                           {command::kFirstListedOutcome, command::kMoreRoleOutcomes}});
  return run;
}

CWeekRole* RoleMenus::Role(int s) const { return week_.GetRoleAt(s); }

CRoleOutcome* RoleMenus::Outcome(int s, int k) const {
  const CWeekRole* role = Role(s);
  return role ? role->GetOutcomeAt(k) : nullptr;
}

// The index of a new role need not be s, so callers go on with the returned reference instead of
// looking s up again.
CWeekRole& RoleMenus::EnsureRole(int s) {
  CWeekRole* role = Role(s);
  return role ? *role : week_.AddRole();
}

CRoleOutcome& RoleMenus::EnsureOutcome(int s, int k) {
  CWeekRole& role = EnsureRole(s);
  CRoleOutcome* outcome = role.GetOutcomeAt(k);
  return outcome ? *outcome : role.AddOutcome();
}

// With the roles "Father", an untitled one and "Friend", MoveTargets(0) gives {2}, and entry 0 of
// the submenu means role 2. The test uses the same shortened text as the menu, so no entry comes
// out blank.
std::vector<int> RoleMenus::MoveTargets(int s) const {
  std::vector<int> targets;
  for (int r = 0; r < week_.GetRoleCount(); ++r) {
    if (r != s && !ShortenedPlain(week_.GetRoleAt(r)->title, kRoleTitleLength).empty()) targets.push_back(r);
  }
  return targets;
}

// Without a role at s the menu holds just the name popups, and choosing a name there creates the
// role.
PopupMenu RoleMenus::RoleMenu(int s) const {
  PopupMenu menu;
  const std::vector<ZuviAreaNames> areas = CollectZuviRoleNames(plan_.areas);
  if (Role(s)) {
    const bool withActions = screen_ == Screen::WithActions;
    menu.items = {MenuItem::Command("Copy All Outcomes to Create the Plan", command::kCopyAllOutcomes),
                  MenuItem::Separator(),
                  MenuItem::Command("Delete Role", command::kDeleteRole),
                  MenuItem::Separator(),
                  withActions ? MenuItem::Command("View Outcome List", command::kViewOutcomeList)
                              : MenuItem::Command("View Roles with Outcomes/Actions", command::kViewRolesWithActions),
                  MenuItem::Separator(),
                  MenuItem::Command("Send All Roles to Next Week", command::kSendRolesToNextWeek)};
    if (!areas.empty()) menu.items.push_back(MenuItem::Separator());
  }
  for (MenuItem& popup : ZuviAreaPopups(areas)) {
    menu.items.push_back(std::move(popup));
  }
  return menu;
}

PopupMenu RoleMenus::OutcomeMenu(int s, int k, const OutcomeDisplay& display) const {
  const CRoleOutcome* outcome = Outcome(s, k);
  const bool linked = outcome && outcome->linked;
  PopupMenu menu;
  auto& items = menu.items;
  items = {MenuItem::Command("Copy All Outcomes to Create the Plan", command::kCopyAllOutcomes),
           MenuItem::Separator(),
           linked ? MenuItem::Command("Go to Create Plan", command::kGoToCreatePlan)
                  : MenuItem::Command("Copy Outcome to Create Screen", command::kCopyOutcome),
           MenuItem::Separator(),
           MenuItem::Command("Delete Outcome", command::kDeleteOutcome),
           MenuItem::Command(display.indicators ? "Hide Indicators" : "Show Indicators", command::kIndicators),
           NickNamesMenuItem(display.ShowNickNames()),
           MenuItem::Separator()};
  std::vector<MenuItem> targets;
  for (const int r : MoveTargets(s)) {
    targets.push_back(MenuItem::Command(ShortenedPlain(week_.GetRoleAt(r)->title, kRoleTitleLength),
                                        MoveCommands().Command(static_cast<int>(targets.size()))));
  }
  MenuItem insert = MenuItem::Popup("Insert Outcome in", std::move(targets));
  // Looks at the submenu because targets has been moved from. With no other titled role the entry
  // is disabled.
  insert.enabled = !insert.submenu.empty();
  items.push_back(std::move(insert));
  items.push_back(MenuItem::Separator());
  items.push_back(MenuItem::Popup("Outcome List (All)",
                                  ListMenuEntries(OutcomeListTexts(plan_.outcomeLists, -1, -1), AllOutcomesMenu())));
  const CWeekRole* role = Role(s);
  // A negative key means there is no role specific list to show; the pair -1, -1 is what asks for
  // the full list above.
  if (role && role->outcomeListKeyA >= 0 && role->outcomeListKeyB >= 0) {
    items.push_back(MenuItem::Popup(
        "Outcome List (Role Specific)",
        ListMenuEntries(OutcomeListTexts(plan_.outcomeLists, role->outcomeListKeyA, role->outcomeListKeyB),
                        RoleOutcomeListMenu())));
  }
  return menu;
}

PopupMenu RoleMenus::PurposeMenu() const {
  PopupMenu menu;
  menu.items = {MenuItem::Command("Copy All Outcomes to Create the Plan", command::kCopyAllOutcomes),
                MenuItem::Separator()};
  for (MenuItem& item : ListMenuEntries(PurposeListTexts(plan_.purposes), PurposeListMenu())) {
    menu.items.push_back(std::move(item));
  }
  return menu;
}

RoleMenus::After RoleMenus::RunRoleCommand(int s, int commandId) {
  switch (commandId) {
    case command::kCopyAllOutcomes:
      CopyAllOutcomes();
      return After::Refresh;
    case command::kDeleteRole:
      DeleteRole(s);
      return After::Refresh;
    case command::kSendRolesToNextWeek:
      week_.CopyRolesToNextWeek(plan_);
      return After::Refresh;
    default:
      break;
  }
  const std::vector<ZuviAreaNames> areas = CollectZuviRoleNames(plan_.areas);
  const ZuviRoleName* name = ZuviRoleNameAt(areas, RoleNameCommands().Entry(commandId));
  // The role is made after the name is found, so an id that matches no name leaves no empty role
  // behind.
  if (!name) return After::Nothing;
  CWeekRole& role = EnsureRole(s);
  role.title = name->title;
  role.outcomeListKeyA = name->keyA;
  role.outcomeListKeyB = name->keyB;
  return After::Refresh;
}

RoleMenus::After RoleMenus::RunOutcomeCommand(int s, int k, int commandId) {
  switch (commandId) {
    case command::kCopyAllOutcomes:
      CopyAllOutcomes();
      return After::Refresh;
    case command::kCopyOutcome: {
      CRoleOutcome& outcome = EnsureOutcome(s, k);
      // A new outcome made for an empty row is unlinked and gets a block too. The single copy
      // leaves numbers out on both screens.
      if (!outcome.linked) CopyOutcome(outcome, false);
      return After::Refresh;
    }
    case command::kGoToCreatePlan: {
      const CRoleOutcome* outcome = Outcome(s, k);
      CVELMBlock* block = outcome ? LinkedBlock(plan_, *outcome) : nullptr;
      if (!block) return After::Nothing;
      block->reveal = true;
      return After::GoToCreatePlan;
    }
    case command::kDeleteOutcome:
      if (!Outcome(s, k)) return After::Nothing;
      DeleteRoleOutcome(plan_, week_, s, k);
      return After::Refresh;
    default:
      break;
  }
  const int entry = MoveCommands().Entry(commandId);
  const std::vector<int> targets = MoveTargets(s);
  // With two targets, entries 0 and 1 are moves; any other value falls through to the outcome
  // lists.
  if (entry >= 0 && entry < static_cast<int>(targets.size())) {
    if (!Outcome(s, k)) return After::Nothing;
    MoveOutcome(s, k, targets[entry]);
    return After::Refresh;
  }
  return RunListCommand(s, k, commandId);
}

RoleMenus::After RoleMenus::RunListCommand(int s, int k, int commandId) {
  const CWeekRole* role = Role(s);
  const std::int32_t a = role ? role->outcomeListKeyA : -1;
  const std::int32_t b = role ? role->outcomeListKeyB : -1;
  const ListChoice all = ChoiceOf(AllOutcomesMenu(), commandId);
  const ListChoice specific = ChoiceOf(RoleOutcomeListMenu(), commandId);
  // A listed outcome renews the nick name; a picked one does on the
  // Actions screen, a role specific one never.
  bool renewNickName = true;
  std::optional<std::string> text;
  if (all.kind != ListChoice::Kind::None) {
    text = PickOutcome(all, plan_.outcomeLists, -1, -1, services_);
    renewNickName = all.kind == ListChoice::Kind::Listed || screen_ == Screen::WithActions;
  } else if (specific.kind == ListChoice::Kind::Edit && !role) {
    return After::Nothing;
  } else if (specific.kind != ListChoice::Kind::None) {
    text = PickOutcome(specific, plan_.outcomeLists, a, b, services_);
    renewNickName = specific.kind == ListChoice::Kind::Listed;
  }
  // Nothing has been created up to here, so a choice that ends without a text adds no empty role
  // or outcome.
  if (!text) return After::Nothing;
  PickRoleOutcome(plan_, EnsureOutcome(s, k), *text, renewNickName);
  return After::Refresh;
}

RoleMenus::After RoleMenus::RunPurposeCommand(int s, int k, int commandId) {
  if (commandId == command::kCopyAllOutcomes) {
    CopyAllOutcomes();
    return After::Refresh;
  }
  const auto text = PickPurpose(ChoiceOf(PurposeListMenu(), commandId), plan_.purposes, services_);
  if (!text) return After::Nothing;
  SetRolePurpose(plan_, EnsureOutcome(s, k), *text);
  return After::Refresh;
}

// Outcomes already standing for a block are left as they are.
void RoleMenus::CopyAllOutcomes() {
  const bool numbers = screen_ == Screen::WithActions;
  for (int r = 0; r < week_.GetRoleCount(); ++r) {
    for (const auto& outcome : week_.GetRoleAt(r)->outcomes) {
      if (!outcome->linked) CopyOutcome(*outcome, numbers);
    }
  }
}

// Fills a new block from the outcome and links the two. If no block can be added, the outcome
// stays unlinked and can be copied later.
void RoleMenus::CopyOutcome(CRoleOutcome& outcome, bool numbers) {
  CVELMBlock* block = week_.AddNewBlock(plan_);
  if (!block) return;
  block->outcome = outcome.text;
  block->nickName = outcome.nickName;
  block->purpose = outcome.purpose;
  if (numbers) block->must = outcome.must;
  // Flag and id are set together, since LinkedBlock trusts the id as soon as the flag is set.
  outcome.linked = true;
  outcome.linkedBlockId = block->id;
  for (const auto& roleAction : outcome.actions) {
    CAction* action = block->AddNewAction(plan_.actions);
    action->text = roleAction->text;
    if (!numbers) continue;
    action->number = roleAction->number;
    action->must = roleAction->must;
  }
  week_.RebuildIndex(plan_);
}

// Each outcome goes on in an untitled role of its own.
void RoleMenus::DeleteRole(int s) {
  CWeekRole* role = Role(s);
  if (!role) return;
  // Taking index 0 each time empties the list: three outcomes end up in three new roles. role and
  // s stay in use throughout, so this depends on AddRole appending without moving the existing
  // roles.
  while (!role->outcomes.empty()) {
    std::unique_ptr<CRoleOutcome> outcome = role->RemoveOutcomeAt(0);
    // Writes the outcome's own purpose back, which drops a role title that MoveOutcome may have
    // added in brackets.
    if (CVELMBlock* block = LinkedBlock(plan_, *outcome)) block->purpose = outcome->purpose;
    week_.AddRole().AppendOutcome(std::move(outcome));
  }
  week_.RemoveRoleAt(s);
}

// The source outcome and the target must exist: RunOutcomeCommand checks the first and takes the
// second from MoveTargets, which leaves out s itself.
void RoleMenus::MoveOutcome(int s, int k, int target) {
  CWeekRole& source = *Role(s);
  CWeekRole& to = *week_.GetRoleAt(target);
  std::unique_ptr<CRoleOutcome> outcome = source.RemoveOutcomeAt(k);
  if (CVELMBlock* block = LinkedBlock(plan_, *outcome)) {
    // On the screen without actions, the purpose "Grow" moved to "Friend" gives the block "Grow
    // (Friend)". The outcome's own purpose is left alone, so a second move replaces the title
    // instead of adding another.
    block->purpose = screen_ == Screen::WithActions ? outcome->purpose : outcome->purpose + " (" + to.title + ")";
  }
  to.AppendOutcome(std::move(outcome));
  // Comes last because removing role s can shift the indexes behind it. An emptied role that has a
  // title stays.
  if (source.title.empty() && source.outcomes.empty()) week_.RemoveRoleAt(s);
}

}  // namespace velm
