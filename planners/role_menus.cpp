#include "planners/role_menus.h"

#include <algorithm>

#include "core/plan.h"
#include "core/text_prefix.h"
#include "planners/zuvi_role_names.h"

using velm::MenuItem;

namespace {

constexpr std::size_t kListTextLength = 40;
constexpr std::size_t kRoleTitleLength = 50;
constexpr int kFirstRoleName = 3300;
constexpr int kFirstMove = 3017;

CVELMBlock* LinkedBlock(Plan& plan, const CRoleOutcome& outcome) {
  return outcome.linked ? plan.blocks.FindBlock(outcome.linkedBlockId) : nullptr;
}

struct ListTexts {
  const char* more;
  const char* none;
  const char* edit;
};

// Up to 20 entries of a list, then its picker, or a greyed line when it is
// empty, and its editor.
std::vector<MenuItem> ListEntries(const std::vector<std::string>& texts, int first, int more, int edit,
                                  const ListTexts& label) {
  std::vector<MenuItem> items;
  const int count = static_cast<int>(texts.size());
  for (int j = 0; j < std::min(count, RoleMenus::kListed); ++j) {
    items.push_back(MenuItem::Command(velm::ShortenedPlain(texts[j], kListTextLength), first + j));
  }
  if (count > RoleMenus::kListed) {
    items.push_back(MenuItem::Separator());
    items.push_back(MenuItem::Command(label.more, more));
  }
  if (count < 1) items.push_back(MenuItem::Command(label.none, 0, false, false));
  items.push_back(MenuItem::Separator());
  items.push_back(MenuItem::Command(label.edit, edit));
  return items;
}

std::vector<std::string> OutcomeTexts(const COutcomeListStore& store, std::int32_t a, std::int32_t b) {
  std::vector<std::string> texts;
  for (int j = 0; j < store.GetCount(a, b); ++j) texts.push_back(store.GetText(j, a, b));
  return texts;
}

bool InRange(int commandId, int first) { return commandId >= first && commandId < first + RoleMenus::kListed; }

// The areas' popups; name n of the walk takes the n-th role-name command.
std::vector<MenuItem> ZuviAreaPopups(const std::vector<ZuviAreaNames>& areas) {
  std::vector<MenuItem> popups;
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

const velm::CommandRun& RoleMenus::RoleNameCommands() {
  static const velm::CommandRun run(
      kFirstRoleName, {{kViewRolesWithActions, kSendRolesToNextWeek}, {kCopyAllOutcomes, kCopyAllOutcomes}});
  return run;
}

const velm::CommandRun& RoleMenus::MoveCommands() {
  static const velm::CommandRun run(
      kFirstMove,
      {{kIndicators, kCopyAllOutcomes}, {kGoToCreatePlan, kGoToCreatePlan}, {kFirstOutcome, kMoreRoleOutcomes}});
  return run;
}

CWeekRole* RoleMenus::Role(int s) const { return week_.GetRoleAt(s); }

CRoleOutcome* RoleMenus::Outcome(int s, int k) const {
  const CWeekRole* role = Role(s);
  return role ? role->GetOutcomeAt(k) : nullptr;
}

CWeekRole& RoleMenus::EnsureRole(int s) {
  CWeekRole* role = Role(s);
  return role ? *role : week_.AddRole();
}

CRoleOutcome& RoleMenus::EnsureOutcome(int s, int k) {
  CWeekRole& role = EnsureRole(s);
  CRoleOutcome* outcome = role.GetOutcomeAt(k);
  return outcome ? *outcome : role.AddOutcome();
}

std::vector<int> RoleMenus::MoveTargets(int s) const {
  std::vector<int> targets;
  for (int r = 0; r < week_.GetRoleCount(); ++r) {
    if (r != s && !velm::ShortenedPlain(week_.GetRoleAt(r)->title, kRoleTitleLength).empty()) targets.push_back(r);
  }
  return targets;
}

velm::PopupMenu RoleMenus::RoleMenu(int s) const {
  velm::PopupMenu menu;
  const std::vector<ZuviAreaNames> areas = CollectZuviRoleNames(plan_.areas);
  if (Role(s)) {
    const bool withActions = screen_ == Screen::WithActions;
    menu.items = {MenuItem::Command("Copy All Outcomes to Create the Plan", kCopyAllOutcomes),
                  MenuItem::Separator(),
                  MenuItem::Command("Delete Role", kDeleteRole),
                  MenuItem::Separator(),
                  withActions ? MenuItem::Command("View Outcome List", kViewOutcomeList)
                              : MenuItem::Command("View Roles with Outcomes/Actions", kViewRolesWithActions),
                  MenuItem::Separator(),
                  MenuItem::Command("Send All Roles to Next Week", kSendRolesToNextWeek)};
    if (!areas.empty()) menu.items.push_back(MenuItem::Separator());
  }
  for (MenuItem& popup : ZuviAreaPopups(areas)) {
    menu.items.push_back(std::move(popup));
  }
  return menu;
}

velm::PopupMenu RoleMenus::OutcomeMenu(int s, int k, const RolesDisplay& display) const {
  const CRoleOutcome* outcome = Outcome(s, k);
  const bool linked = outcome && outcome->linked;
  velm::PopupMenu menu;
  auto& items = menu.items;
  items = {
      MenuItem::Command("Copy All Outcomes to Create the Plan", kCopyAllOutcomes),
      MenuItem::Separator(),
      linked ? MenuItem::Command("Go to Create Plan", kGoToCreatePlan)
             : MenuItem::Command("Copy Outcome to Create Screen", kCopyOutcome),
      MenuItem::Separator(),
      MenuItem::Command("Delete Outcome", kDeleteOutcome),
      MenuItem::Command(display.indicators ? "Hide Indicators" : "Show Indicators", kIndicators),
      NickNamesMenuItem(display.showNickNames),
      MenuItem::Separator()};
  std::vector<MenuItem> targets;
  for (const int r : MoveTargets(s)) {
    targets.push_back(MenuItem::Command(velm::ShortenedPlain(week_.GetRoleAt(r)->title, kRoleTitleLength),
                                        MoveCommands().Command(static_cast<int>(targets.size()))));
  }
  MenuItem insert = MenuItem::Popup("Insert Outcome in", std::move(targets));
  insert.enabled = !insert.submenu.empty();
  items.push_back(std::move(insert));
  items.push_back(MenuItem::Separator());
  items.push_back(
      MenuItem::Popup("Outcome List (All)",
                      ListEntries(OutcomeTexts(plan_.outcomeLists, -1, -1), kFirstOutcome, kMoreOutcomes, kOutcomeList,
                                  {"More Outcomes...", "<No Outcomes>", "Create/Edit Outcome List..."})));
  const CWeekRole* role = Role(s);
  if (role && role->outcomeListKeyA >= 0 && role->outcomeListKeyB >= 0) {
    items.push_back(
        MenuItem::Popup("Outcome List (Role Specific)",
                        ListEntries(OutcomeTexts(plan_.outcomeLists, role->outcomeListKeyA, role->outcomeListKeyB),
                                    kFirstRoleOutcome, kMoreRoleOutcomes, kRoleOutcomeList,
                                    {"More Role Specific Outcomes...", "<No Role Specific Outcomes>",
                                     "Create/Edit Outcome Role Specific List..."})));
  }
  return menu;
}

velm::PopupMenu RoleMenus::PurposeMenu() const {
  velm::PopupMenu menu;
  menu.items = {MenuItem::Command("Copy All Outcomes to Create the Plan", kCopyAllOutcomes), MenuItem::Separator()};
  std::vector<std::string> purposes;
  for (int j = 0; j < plan_.purposes.GetCount(); ++j) purposes.push_back(plan_.purposes.GetPurpose(j));
  for (MenuItem& item : ListEntries(purposes, kFirstPurpose, kMorePurposes, kPurposeList,
                                    {"More Purposes...", "<No Purposes>", "Create/Edit Purpose List..."})) {
    menu.items.push_back(std::move(item));
  }
  return menu;
}

RoleMenus::After RoleMenus::RunRoleCommand(int s, int commandId) {
  switch (commandId) {
    case kCopyAllOutcomes: CopyAllOutcomes(); return After::Refresh;
    case kDeleteRole: DeleteRole(s); return After::Refresh;
    case kSendRolesToNextWeek: week_.CopyRolesToNextWeek(plan_); return After::Refresh;
    default: break;
  }
  const std::vector<ZuviAreaNames> areas = CollectZuviRoleNames(plan_.areas);
  const ZuviRoleName* name = ZuviRoleNameAt(areas, RoleNameCommands().Entry(commandId));
  if (!name) return After::Nothing;
  CWeekRole& role = EnsureRole(s);
  role.title = name->title;
  role.outcomeListKeyA = name->keyA;
  role.outcomeListKeyB = name->keyB;
  return After::Refresh;
}

RoleMenus::After RoleMenus::RunOutcomeCommand(int s, int k, int commandId, RoleListDialogs& dialogs) {
  switch (commandId) {
    case kCopyAllOutcomes: CopyAllOutcomes(); return After::Refresh;
    case kCopyOutcome: {
      CRoleOutcome& outcome = EnsureOutcome(s, k);
      if (!outcome.linked) CopyOutcome(outcome, false);
      return After::Refresh;
    }
    case kGoToCreatePlan: {
      const CRoleOutcome* outcome = Outcome(s, k);
      CVELMBlock* block = outcome ? LinkedBlock(plan_, *outcome) : nullptr;
      if (!block) return After::Nothing;
      block->reveal = true;
      return After::GoToCreatePlan;
    }
    case kDeleteOutcome:
      if (!Outcome(s, k)) return After::Nothing;
      DeleteRoleOutcome(plan_, week_, s, k);
      return After::Refresh;
    default: break;
  }
  const int entry = MoveCommands().Entry(commandId);
  const std::vector<int> targets = MoveTargets(s);
  if (entry >= 0 && entry < static_cast<int>(targets.size())) {
    if (!Outcome(s, k)) return After::Nothing;
    MoveOutcome(s, k, targets[entry]);
    return After::Refresh;
  }
  return RunListCommand(s, k, commandId, dialogs);
}

RoleMenus::After RoleMenus::RunListCommand(int s, int k, int commandId, RoleListDialogs& dialogs) {
  COutcomeListStore& store = plan_.outcomeLists;
  const CWeekRole* role = Role(s);
  const std::int32_t a = role ? role->outcomeListKeyA : -1;
  const std::int32_t b = role ? role->outcomeListKeyB : -1;
  if (InRange(commandId, kFirstOutcome)) {
    PickRoleOutcome(plan_, EnsureOutcome(s, k), store.GetText(commandId - kFirstOutcome, -1, -1), true);
  } else if (InRange(commandId, kFirstRoleOutcome)) {
    PickRoleOutcome(plan_, EnsureOutcome(s, k), store.GetText(commandId - kFirstRoleOutcome, a, b), true);
  } else if (commandId == kMoreOutcomes) {
    const auto chosen = dialogs.selectOutcome.SelectOutcome(store, -1, -1);
    if (!chosen) return After::Nothing;
    PickRoleOutcome(plan_, EnsureOutcome(s, k), store.GetText(*chosen, -1, -1), screen_ == Screen::WithActions);
  } else if (commandId == kMoreRoleOutcomes) {
    const auto chosen = dialogs.selectOutcome.SelectOutcome(store, a, b);
    if (!chosen) return After::Nothing;
    PickRoleOutcome(plan_, EnsureOutcome(s, k), store.GetText(*chosen, a, b), false);
  } else if (commandId == kOutcomeList) {
    dialogs.outcomeList.EditOutcomeList(store, -1, -1);
    return After::Nothing;
  } else if (commandId == kRoleOutcomeList) {
    if (role) dialogs.outcomeList.EditOutcomeList(store, a, b);
    return After::Nothing;
  } else {
    return After::Nothing;
  }
  return After::Refresh;
}

RoleMenus::After RoleMenus::RunPurposeCommand(int s, int k, int commandId, RoleListDialogs& dialogs) {
  std::optional<int> chosen;
  if (commandId == kCopyAllOutcomes) {
    CopyAllOutcomes();
    return After::Refresh;
  }
  if (InRange(commandId, kFirstPurpose)) {
    chosen = commandId - kFirstPurpose;
  } else if (commandId == kMorePurposes) {
    chosen = dialogs.selectPurpose.SelectPurpose(plan_.purposes);
  } else if (commandId == kPurposeList) {
    dialogs.purposeList.EditPurposeList(plan_.purposes);
  }
  if (!chosen) return After::Nothing;
  SetRolePurpose(plan_, EnsureOutcome(s, k), plan_.purposes.GetPurpose(*chosen));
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

void RoleMenus::CopyOutcome(CRoleOutcome& outcome, bool numbers) {
  CVELMBlock* block = week_.AddNewBlock(plan_);
  if (!block) return;
  block->outcome = outcome.text;
  block->nickName = outcome.nickName;
  block->purpose = outcome.purpose;
  if (numbers) block->must = outcome.must;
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
  while (!role->outcomes.empty()) {
    std::unique_ptr<CRoleOutcome> outcome = role->RemoveOutcomeAt(0);
    if (CVELMBlock* block = LinkedBlock(plan_, *outcome)) block->purpose = outcome->purpose;
    week_.AddRole().AppendOutcome(std::move(outcome));
  }
  week_.RemoveRoleAt(s);
}

void RoleMenus::MoveOutcome(int s, int k, int target) {
  CWeekRole& source = *Role(s);
  CWeekRole& to = *week_.GetRoleAt(target);
  std::unique_ptr<CRoleOutcome> outcome = source.RemoveOutcomeAt(k);
  if (CVELMBlock* block = LinkedBlock(plan_, *outcome)) {
    block->purpose = screen_ == Screen::WithActions ? outcome->purpose : outcome->purpose + " (" + to.title + ")";
  }
  to.AppendOutcome(std::move(outcome));
  if (source.title.empty() && source.outcomes.empty()) week_.RemoveRoleAt(s);
}
