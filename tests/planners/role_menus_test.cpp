// The Roles grids' menus and their commands: roles named after ZUVI
// categories, outcomes copied to the week's plan, deleted, moved and filled
// from the lists, on both Roles screens.
#include "planners/role_menus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/command_ids.h"
#include "core/linked_outcome.h"
#include "core/plan.h"
#include "platform/clock.h"
#include "tests/planners/action_lines.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scripted_grid_services.h"

namespace velm {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;
using Lines = std::vector<std::string>;
using After = RoleMenus::After;
using Screen = RoleMenus::Screen;

// A menu's entries as lines, sub-menus indented, "~" after a greyed one.
Lines MenuLines(const std::vector<MenuItem>& items, const std::string& indent = "") {
  // Sub-menu lines come directly after their parent with two more spaces, so an index into the
  // result counts nested lines as well. A separator prints as "-" whether or not it is enabled.
  Lines lines;
  for (const MenuItem& item : items) {
    lines.push_back(indent + (item.separator ? "-" : item.text + (item.enabled ? "" : "~")));
    for (const std::string& sub : MenuLines(item.submenu, indent + "  ")) lines.push_back(sub);
  }
  return lines;
}

// The command of the first entry with the text, searching sub-menus.
int CommandOf(const PopupMenu& menu, const std::string& text) {
  // Returns -1 for a missing entry because 0 is a real answer here: headings inside the area
  // pop-ups carry command 0.
  const MenuItem* item = FindMenuItem(menu.items, text);
  return item ? item->command : -1;
}

// The menu's own entry with the text, a pop-up too; null when none.
const MenuItem* Entry(const PopupMenu& menu, const std::string& text) {
  // Looks at the top level without going into sub-menus. The pointer returned points into
  // menu.items, so the menu has to outlive it. Passing a temporary menu works as long as the
  // pointer is used within the same full expression.
  for (const MenuItem& item : menu.items) {
    if (item.text == text) return &item;
  }
  return nullptr;
}

// The pickers and list editors, answered from a script.
class ScriptedLists : public SelectOutcomeDialog,
                      public OutcomeListDialog,
                      public SelectPurposeDialog,
                      public PurposeListDialog {
 public:
  // Records the key pair it was called with before answering, so a test can check which list was
  // asked for. An empty choice stands for a dialog closed without a pick.
  std::optional<int> SelectOutcome(const COutcomeListStore&, std::int32_t a, std::int32_t b) override {
    outcomeKeys.emplace_back(a, b);
    return choice;
  }
  void EditOutcomeList(COutcomeListStore&, std::int32_t a, std::int32_t b) override { listKeys.emplace_back(a, b); }
  // Both pickers answer from the same choice, so a test that uses outcomes and purposes in turn
  // must set it again between the two when the answers should differ.
  std::optional<int> SelectPurpose(const CPurposeList&) override { return choice; }
  void EditPurposeList(CPurposeList&) override { ++purposeLists; }

  // Zero-based position in the picker's list: 20 picks the twenty-first entry. Empty until a test
  // sets it, which means nothing was picked.
  std::optional<int> choice;
  std::vector<std::pair<int, int>> outcomeKeys;
  // Key pairs the outcome list editor was opened with, in call order, for example 702 and 7 for a
  // role that has its own list.
  std::vector<std::pair<int, int>> listKeys;
  int purposeLists = 0;
};

// The other services as a test answers them, the lists from the script above.
class ListServices : public test::ScriptedGridServices {
 public:
  explicit ListServices(ScriptedLists& lists) : lists_(lists) {}
  SelectOutcomeDialog& SelectOutcome() override { return lists_; }
  SelectPurposeDialog& SelectPurpose() override { return lists_; }
  OutcomeListDialog& OutcomeList() override { return lists_; }
  PurposeListDialog& PurposeList() override { return lists_; }

 private:
  // Refers to the fixture's lists_, which is declared before services_ and therefore outlives it.
  ScriptedLists& lists_;
};

// Holds a plan with the week of Sunday 10 March 2024 while the clock stands on the Tuesday after.
// The helpers add roles, outcomes and linked blocks straight to that week, and the Run helpers
// then send commands through freshly made menus.
class RoleMenusTest : public testing::Test {
 protected:
  // Members are initialised in the order they are declared, so the time zone, the clock and the
  // plan are ready before the plan is asked for the week.
  RoleMenusTest() : week_(plan_.weeks.IndexedWeek(MakeLocalTime(2024, 3, 10), plan_)) {}

  // Makes a new object on each call. A menu is thus built by one RoleMenus and its command run by
  // another, so a command number has to be understood from the plan and the week alone, without
  // anything remembered from building the menu.
  RoleMenus Menus(Screen screen = Screen::WithActions) { return RoleMenus(plan_, week_, screen, services_); }
  // Appends a role at the end of the week. Tests keep the reference while adding more roles, so
  // they depend on roles staying at their address as the week grows.
  CWeekRole& Role(const std::string& title) {
    CWeekRole& role = week_.AddRole();
    role.title = title;
    return role;
  }
  // Text and nick name start out equal and the purpose is fixed, so a later difference in any of
  // them comes from the command under test.
  CRoleOutcome& Outcome(CWeekRole& role, const std::string& text, std::initializer_list<const char*> actions = {}) {
    CRoleOutcome& outcome = role.AddOutcome();
    outcome.text = outcome.nickName = text;
    outcome.purpose = "Be present";
    for (const char* action : actions) outcome.AddAction().text = action;
    return outcome;
  }
  // An outcome copied to the week's plan.
  CRoleOutcome& Linked(CWeekRole& role, const std::string& text) {
    // Builds the link by hand instead of running the copy command, so tests of linked outcomes
    // don't depend on copying. Outcome and block each hold their own copy of the texts, joined by
    // the block's id, which is why a change to one has to be carried over to the other.
    CRoleOutcome& outcome = Outcome(role, text);
    CVELMBlock& block = *week_.AddNewBlock(plan_);
    block.outcome = block.nickName = text;
    block.purpose = outcome.purpose;
    outcome.linked = true;
    outcome.linkedBlockId = block.id;
    return outcome;
  }
  // Dereferences the lookup at once, so the outcome's linkedBlockId must name a block that is
  // still in the plan.
  CVELMBlock& BlockOf(const CRoleOutcome& outcome) { return *plan_.blocks.FindBlock(outcome.linkedBlockId); }
  // The id is taken from the plan's areas as a whole rather than from the one area. The role text
  // goes into the category's owner field, unlike a fulfillment category, which has a list of
  // roles.
  CImprovementCategory& Improvement(CImprovementArea& area, const std::string& name, const std::string& role) {
    CImprovementCategory& category = area.NewCategory(plan_.areas.NextFreeCategoryId());
    category.name = name;
    category.owner = role;
    return category;
  }
  // Here s is the index of the role and k that of the outcome within it. An index equal to the
  // count means the empty row after the last one, so (1, 0) with one role addresses the empty
  // section.
  After RunOutcome(int s, int k, int command, Screen screen = Screen::WithActions) {
    return Menus(screen).RunOutcomeCommand(s, k, command);
  }
  After RunPurpose(int s, int k, int command) { return Menus().RunPurposeCommand(s, k, command); }
  PopupMenu OutcomeMenu(int s, int k, Screen screen = Screen::WithActions) {
    return Menus(screen).OutcomeMenu(s, k, display_);
  }

  // Declared first because the clock below and the week in the constructor both call
  // MakeLocalTime, which needs the zone in place.
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2024, 3, 12, 9)};
  Plan plan_;
  CWeekPage& week_;
  ScriptedLists lists_;
  ListServices services_{lists_};
  // Stays 0 in these tests, so the menus are built with nick names switched off.
  std::int32_t nickNames_ = 0;
  OutcomeDisplay display_{nickNames_};
};

TEST_F(RoleMenusTest, RolesAreNamedAfterTheCategoriesOfTheAreas) {
  CImprovementArea& acme = *plan_.areas.NewProfessional();
  acme.name = "Acme";
  CImprovementCategory& health = Improvement(acme, "Health", "Coach");
  Improvement(acme, "Wealth", "Banker");
  // An area without categories gets no entry: its name is missing from the expected lines below.
  plan_.areas.NewProfessional()->name = "No categories";
  CFulfillmentArea& home = *plan_.areas.NewPersonal();
  home.name = "Home";
  CFulfillmentCategory& family = home.NewCategory(plan_.areas.NextFreeCategoryId());
  family.name = "Family";
  // Two roles in one category show that each gets its own entry and that the combined entry then
  // says "All Roles" instead of "Role".
  family.NewRole().name = "Father";
  family.NewRole().name = "Husband";
  Role("Work");

  const PopupMenu menu = Menus().RoleMenu(0);
  EXPECT_EQ(MenuLines(menu.items), (Lines{"Copy All Outcomes to Create the Plan",
                                          "-",
                                          "Delete Role",
                                          "-",
                                          "View Outcome List",
                                          "-",
                                          "Send All Roles to Next Week",
                                          "-",
                                          "Acme (ZUVI Professional AOM)",
                                          "  ZUVI Master Categories of Improvement",
                                          "  -",
                                          "  Health",
                                          "    Health",
                                          "    Coach",
                                          "    -",
                                          "    ZUVI Master Category Name and Role",
                                          "  Wealth",
                                          "    Wealth",
                                          "    Banker",
                                          "    -",
                                          "    ZUVI Master Category Name and Role",
                                          "Home (ZUVI Personal AOM)",
                                          "  ZUVI Master Categories of Fulfillment",
                                          "  -",
                                          "  Family",
                                          "    Family",
                                          "    Father",
                                          "    Husband",
                                          "    -",
                                          "    ZUVI Master Category Name and All Roles"}));
  // The text occurs twice, as the category's pop-up and as the first entry inside it. It is the
  // fourth naming entry in the menu, after Health, Coach and the entry that combines them.
  EXPECT_EQ(CommandOf(menu, "Wealth"), 3303);
  // The heading is found but carries command 0, which differs from the -1 of a missing entry.
  EXPECT_EQ(CommandOf(menu, "ZUVI Master Categories of Improvement"), 0);
  EXPECT_EQ(MenuLines(Menus(Screen::OutcomesOnly).RoleMenu(0).items)[4], "View Roles with Outcomes/Actions");

  // Reached by position because the same text also stands under Wealth: entry 8 is Acme, its entry
  // 2 is Health after the heading and separator, and entry 3 in there is the combined name.
  EXPECT_EQ(Menus().RunRoleCommand(0, menu.items[8].submenu[2].submenu[3].command), After::Refresh);
  EXPECT_EQ(week_.GetRoleAt(0)->title, "Health; Coach");
  // Naming a role also ties it to an outcome list. The second key is the category's id, and the
  // first depends on the kind of area: 702 for this professional one, 703 for the personal one
  // below and 704 for a company in the next test.
  EXPECT_EQ(week_.GetRoleAt(0)->outcomeListKeyA, 702);
  EXPECT_EQ(week_.GetRoleAt(0)->outcomeListKeyB, health.id);
  // The list for the role appears in the outcome menu now that the role has its keys.
  EXPECT_NE(Entry(OutcomeMenu(0, 0), "Outcome List (Role Specific)"), nullptr);

  // The old menu still serves after the role was renamed. The new name replaces the former title
  // rather than being added to it, and the keys move to the new category.
  Menus().RunRoleCommand(0, CommandOf(menu, "ZUVI Master Category Name and All Roles"));
  EXPECT_EQ(week_.GetRoleAt(0)->title, "Family; Father; Husband");
  EXPECT_EQ(week_.GetRoleAt(0)->outcomeListKeyA, 703);
  EXPECT_EQ(week_.GetRoleAt(0)->outcomeListKeyB, family.id);
  Menus().RunRoleCommand(0, CommandOf(menu, "Banker"));
  EXPECT_EQ(week_.GetRoleAt(0)->title, "Banker");
}

TEST_F(RoleMenusTest, TheEmptySectionsRoleMenuOffersOnlyTheAreasAndMakesARoleOnlyWhenOneIsChosen) {
  CImprovementArea& company = *plan_.areas.NewCompany();
  // Five characters over the 40 that the menu shows of an area name; the cut leaves no dots
  // behind.
  company.name = std::string(45, 'c');
  Improvement(company, "{\\rtf1 Sales}", "Seller");
  // With no roles in the week, index 0 is the empty section. There is nothing to copy, delete or
  // send, so the areas start at the first line.
  const PopupMenu menu = Menus().RoleMenu(0);
  EXPECT_EQ(MenuLines(menu.items)[0], std::string(40, 'c') + " (ZUVI Company AOM)");
  EXPECT_EQ(MenuLines(menu.items)[3], "  Sales");
  // Building the menu must not add the role; the command that follows does.
  EXPECT_EQ(week_.GetRoleCount(), 0);
  EXPECT_EQ(Menus().RunRoleCommand(0, CommandOf(menu, "Seller")), After::Refresh);
  ASSERT_EQ(week_.GetRoleCount(), 1);
  EXPECT_EQ(week_.GetRoleAt(0)->title, "Seller");
  EXPECT_EQ(week_.GetRoleAt(0)->outcomeListKeyA, 704);
  // Index 0 now names the role just made, so the same command number renames it and adds no second
  // one.
  Menus().RunRoleCommand(0, CommandOf(menu, "ZUVI Master Category Name and Role"));
  EXPECT_EQ(week_.GetRoleAt(0)->title, "Sales; Seller") << "plain texts";
}

TEST_F(RoleMenusTest, EveryNamedEntryAndEveryRoleToMoveToIsReachedAndTakesNoOtherCommand) {
  CImprovementArea& area = *plan_.areas.NewProfessional();
  // Each category gives three naming entries: its name, its role and both together. 120 categories
  // make the 360 expected below.
  for (int k = 0; k < 120; ++k) Improvement(area, "Category " + std::to_string(k), "Role " + std::to_string(k));
  for (int r = 0; r < 60; ++r) Outcome(Role("Role " + std::to_string(r)), "Outcome " + std::to_string(r));

  const PopupMenu roleMenu = Menus().RoleMenu(0);
  std::vector<int> names;
  // The area is the last entry of the menu. Its heading and separator have empty sub-menus, so
  // they add nothing to the names.
  for (const MenuItem& category : roleMenu.items.back().submenu) {
    for (const MenuItem& entry : category.submenu) {
      if (!entry.separator) names.push_back(entry.command);
    }
  }
  ASSERT_EQ(names.size(), 360u);
  // Names must step over these ids. Counting straight on from the 3303 seen in the test above
  // would reach 3501 after 198 more entries, well within 360.
  for (const int id : {3501, 3502, 3503, 3508}) EXPECT_THAT(names, testing::Not(testing::Contains(id))) << id;
  // A set drops duplicates, so equal sizes mean that no two entries share a command.
  EXPECT_EQ(std::set<int>(names.begin(), names.end()).size(), names.size());
  // The last number must still lead back to the last category's combined entry, which shows that
  // running a command skips the same ids as building the menu.
  Menus().RunRoleCommand(1, names.back());
  EXPECT_EQ(week_.GetRoleAt(1)->title, "Category 119; Role 119");

  const PopupMenu outcomeMenu = OutcomeMenu(0, 0);
  const MenuItem& insert = *Entry(outcomeMenu, "Insert Outcome in");
  // Sixty titled roles less the one the outcome is already in.
  ASSERT_EQ(insert.submenu.size(), 59u);
  // Gathers the commands of the menu's own entries and of the general outcome list, which the 59
  // move commands must not collide with.
  std::set<int> others;
  for (const MenuItem& item : outcomeMenu.items) others.insert(item.command);
  for (const MenuItem& item : Entry(outcomeMenu, "Outcome List (All)")->submenu) others.insert(item.command);
  for (const MenuItem& item : insert.submenu) EXPECT_EQ(others.count(item.command), 0u) << item.command;
  EXPECT_EQ(insert.submenu.back().text, "Role 59");
  EXPECT_EQ(RunOutcome(0, 0, insert.submenu.back().command), After::Refresh);
  // Role 59 had an outcome of its own, so the one moved in comes second, at index 1.
  ASSERT_EQ(week_.GetRoleAt(59)->GetOutcomeCount(), 2);
  EXPECT_EQ(week_.GetRoleAt(59)->GetOutcomeAt(1)->text, "Outcome 0");
  EXPECT_EQ(week_.GetRoleAt(0)->GetOutcomeCount(), 0) << "a titled role stays without outcomes";
}

TEST_F(RoleMenusTest, TheOutcomeListsShowTwentyEntriesAndThePicker) {
  // One more than the menu shows, so that the picker is needed. The keys -1 and -1 mark entries
  // tied to no role, while the twenty below belong to the list with keys 702 and 7.
  for (int j = 1; j <= 21; ++j) plan_.outcomeLists.AddEntry("Outcome " + std::to_string(j), -1, -1);
  for (int j = 1; j <= 20; ++j) plan_.outcomeLists.AddEntry("Health " + std::to_string(j), 702, 7);
  CWeekRole& role = Role("Health");
  // The keys must match those of the entries, or the menu would not find the role's list.
  role.outcomeListKeyA = 702;
  role.outcomeListKeyB = 7;
  const PopupMenu menu = OutcomeMenu(0, 0);
  const Lines all = MenuLines(Entry(menu, "Outcome List (All)")->submenu);
  // Twenty entries, a separator, the picker, another separator and the editor make 24.
  ASSERT_EQ(all.size(), 24u);
  EXPECT_EQ(all[19], "Outcome 20");
  EXPECT_THAT(Lines(all.end() - 4, all.end()),
              ElementsAre("-", "More Outcomes...", "-", "Create/Edit Outcome List..."));
  const Lines specific = MenuLines(Entry(menu, "Outcome List (Role Specific)")->submenu);
  // Twenty entries fill the limit without passing it, so only a separator and the editor follow:
  // 22.
  ASSERT_EQ(specific.size(), 22u) << "all twenty and no picker";
  EXPECT_EQ(specific[19], "Health 20");
  EXPECT_EQ(specific.back(), "Create/Edit Outcome Role Specific List...");
  EXPECT_EQ(CommandOf(menu, "Health 2"), 4337);

  EXPECT_EQ(RunOutcome(0, 0, 4337), After::Refresh);
  EXPECT_EQ(role.GetOutcomeAt(0)->text, "Health 2") << "the empty outcome row makes the outcome";
  // Position 20 is "Outcome 21", the one entry that the menu itself leaves out.
  lists_.choice = 20;
  RunOutcome(0, 0, command::kMoreOutcomes);
  EXPECT_EQ(role.GetOutcomeAt(0)->text, "Outcome 21");
  EXPECT_EQ(role.GetOutcomeAt(0)->nickName, "Outcome 21");
  // The editor for the role's own list must be opened with the role's keys.
  RunOutcome(0, 0, command::kRoleOutcomeList);
  EXPECT_THAT(lists_.listKeys, ElementsAre(Pair(702, 7)));

  plan_.outcomeLists.RemoveAll();
  // An empty list keeps its pop-up, with a greyed line in place of the entries, and the editor
  // stays reachable so that a first entry can be added.
  const Lines none = MenuLines(Entry(OutcomeMenu(0, 0), "Outcome List (All)")->submenu);
  EXPECT_THAT(none, ElementsAre("<No Outcomes>~", "-", "Create/Edit Outcome List..."));
}

TEST_F(RoleMenusTest, AMenuOnEmptyRowsMakesNothingUntilACommandNeedsTheOutcome) {
  plan_.purposes.AddPurpose("Health");
  Role("Work");
  // The first menu is for the empty section after Work and the second for the empty outcome row
  // inside it. The counts below show that opening them adds neither a role nor an outcome.
  for (const PopupMenu& menu : {OutcomeMenu(1, 0), OutcomeMenu(0, 0), Menus().PurposeMenu()}) {
    EXPECT_FALSE(menu.items.empty());
  }
  EXPECT_EQ(week_.GetRoleCount(), 1);
  EXPECT_EQ(week_.GetRoleAt(0)->GetOutcomeCount(), 0);
  // The unary plus turns the named constants into plain int values, so the braced list has a
  // single element type together with 3017.
  for (const int command : {+command::kDeleteOutcome, +command::kGoToCreatePlan, 3017}) {
    EXPECT_EQ(RunOutcome(1, 0, command), After::Nothing) << command;
  }
  // With no choice the pickers come back empty-handed, and the missing role must not be made
  // before that answer is known.
  lists_.choice.reset();
  RunOutcome(1, 0, command::kMoreOutcomes);
  RunPurpose(1, 0, command::kMorePurposes);
  EXPECT_EQ(week_.GetRoleCount(), 1) << "nothing chosen, nothing made";

  // A purpose has to be stored in an outcome, and an outcome in a role, so one pick on the empty
  // section makes both.
  EXPECT_EQ(RunPurpose(1, 0, command::kFirstListedPurpose), After::Refresh);
  ASSERT_EQ(week_.GetRoleCount(), 2);
  EXPECT_EQ(week_.GetRoleAt(1)->GetOutcomeAt(0)->purpose, "Health");
  EXPECT_THAT(MenuLines(Menus().PurposeMenu().items),
              ElementsAre("Copy All Outcomes to Create the Plan", "-", "Health", "-", "Create/Edit Purpose List..."));
}

TEST_F(RoleMenusTest, CopyingOutcomesMakesLinkedBlocksOnce) {
  CWeekRole& role = Role("Work");
  CRoleOutcome& ship = Outcome(role, "Ship v2", {"Notes", "Release"});
  // The must marks are set on the outcome and on its second action so that the test can see
  // whether copying carries them over. Copying a single outcome drops both: the lines read "1" and
  // "2" without a star.
  ship.must = true;
  ship.GetActionAt(1)->must = true;
  EXPECT_EQ(MenuLines(OutcomeMenu(0, 0).items)[2], "Copy Outcome to Create Screen");
  EXPECT_EQ(RunOutcome(0, 0, command::kCopyOutcome), After::Refresh);
  ASSERT_EQ(week_.GetBlockCount(), 1);
  const CVELMBlock& block = *week_.GetBlock(0);
  EXPECT_TRUE(ship.linked);
  EXPECT_EQ(ship.linkedBlockId, block.id);
  EXPECT_EQ(block.outcome, "Ship v2");
  EXPECT_EQ(block.purpose, "Be present");
  EXPECT_FALSE(block.must) << "copying one outcome copies its texts";
  EXPECT_THAT(test::ActionLinesOf(block, plan_.actions), ElementsAre(Pair("Notes", "1"), Pair("Release", "2")));
  // The same line of the menu now leads to the block, because a linked outcome has nothing left to
  // copy.
  EXPECT_EQ(MenuLines(OutcomeMenu(0, 0).items)[2], "Go to Create Plan");

  CRoleOutcome& hire = Outcome(role, "Hire", {"Post", "Interview"});
  hire.must = true;
  // Numbers run against the order of the actions, which tells kept numbers from newly given ones.
  hire.GetActionAt(0)->number = 2;
  hire.GetActionAt(1)->number = 1;
  hire.GetActionAt(1)->must = true;
  Menus().RunRoleCommand(0, command::kCopyAllOutcomes);
  // The second run finds each outcome linked already, so the count stays at two blocks: one from
  // the single copy above and one for "Hire".
  Menus().RunRoleCommand(0, command::kCopyAllOutcomes);
  ASSERT_EQ(week_.GetBlockCount(), 2) << "linked outcomes are skipped";
  EXPECT_TRUE(week_.GetBlock(1)->must);
  // Copying all on this screen keeps numbers and must marks, and the lines stay in the order of
  // the actions rather than sorting by number.
  EXPECT_THAT(test::ActionLinesOf(*week_.GetBlock(1), plan_.actions),
              ElementsAre(Pair("Post", "2"), Pair("Interview", "1*")));

  Outcome(role, "Texts only", {"Call"}).must = true;
  Menus(Screen::OutcomesOnly).RunRoleCommand(0, command::kCopyAllOutcomes);
  ASSERT_EQ(week_.GetBlockCount(), 3);
  EXPECT_FALSE(week_.GetBlock(2)->must) << "Roles Capture copies texts only";
  EXPECT_EQ(week_.GetBlock(2)->nickName, "Texts only");
}

TEST_F(RoleMenusTest, GoingToTheCreatePlanFlagsTheBlock) {
  CRoleOutcome& outcome = Linked(Role("Work"), "Ship v2");
  EXPECT_EQ(RunOutcome(0, 0, command::kGoToCreatePlan), After::GoToCreatePlan);
  // The command returns where to go, and the flag on the block tells the target screen which one
  // to show.
  EXPECT_TRUE(BlockOf(outcome).reveal);
  // The outcome still counts as linked, but its id leads to no block, so the command must check
  // the lookup before it sets the flag.
  outcome.linkedBlockId = 999;
  EXPECT_EQ(RunOutcome(0, 0, command::kGoToCreatePlan), After::Nothing) << "a block no longer there";
}

TEST_F(RoleMenusTest, DeletingARoleLeavesAnUntitledRolePerOutcome) {
  CWeekRole& role = Role("Work");
  Outcome(role, "A");
  CRoleOutcome& b = Linked(role, "B");
  // Changed on the outcome alone, so the block still says "Be present" until the deletion passes
  // the purpose on.
  b.purpose = "Changed";
  Outcome(role, "C");
  Role("Home");
  EXPECT_EQ(Menus().RunRoleCommand(0, command::kDeleteRole), After::Refresh);
  // Home stays, and the three outcomes of Work each get a role of their own behind it: 1 + 3 = 4.
  ASSERT_EQ(week_.GetRoleCount(), 4);
  EXPECT_EQ(week_.GetRoleAt(0)->title, "Home");
  for (int r = 1; r < 4; ++r) {
    const CWeekRole& left = *week_.GetRoleAt(r);
    EXPECT_EQ(left.title, "");
    ASSERT_EQ(left.GetOutcomeCount(), 1);
    EXPECT_EQ(left.GetOutcomeAt(0)->text, (Lines{"A", "B", "C"}[r - 1]));
    // B and C stood second and third in Work; as the sole outcome of a new role each is numbered
    // from 1 again.
    EXPECT_EQ(left.GetOutcomeAt(0)->number, 1);
  }
  // Reads b after its role is gone, so the outcome object itself must have been moved, not copied
  // and destroyed.
  EXPECT_EQ(BlockOf(b).purpose, "Changed");
}

TEST_F(RoleMenusTest, DeletingAnOutcomeTakesItsBlockOffTheWeek) {
  CWeekRole& role = week_.AddRole();
  CRoleOutcome& outcome = Linked(role, "Ship v2");
  // Kept aside because the outcome no longer exists after the command.
  const std::int32_t id = outcome.linkedBlockId;
  EXPECT_EQ(RunOutcome(0, 0, command::kDeleteOutcome), After::Refresh);
  // The role had no title and no other outcome, so it goes too. The block leaves the week's order
  // but stays in the plan's store, where its id still finds it.
  EXPECT_EQ(week_.GetRoleCount(), 0);
  EXPECT_EQ(week_.GetOrderCount(), 0);
  EXPECT_NE(plan_.blocks.FindBlock(id), nullptr);
}

TEST_F(RoleMenusTest, MovingAnOutcomeTellsItsBlock) {
  struct Case {
    const char* name;
    Screen screen;
    const char* purpose;
  };
  for (const Case& c : {Case{"with actions", Screen::WithActions, "Be present"},
                        Case{"outcomes only", Screen::OutcomesOnly, "Be present (Family)"}}) {
    SCOPED_TRACE(c.name);
    // Clears what the previous pass left, the higher index first so that removing one role doesn't
    // shift the other. On the first pass the week is empty, so the test relies on indexes out of
    // range being accepted.
    week_.RemoveRoleAt(1);
    week_.RemoveRoleAt(0);
    // Without a title, this role is no target in the menu and disappears once its outcome has
    // moved out.
    CWeekRole& source = week_.AddRole();
    CRoleOutcome& outcome = Linked(source, "Call Mum");
    CWeekRole& family = Role("Family");
    const PopupMenu menu = OutcomeMenu(0, 0, c.screen);
    EXPECT_THAT(MenuLines(Entry(menu, "Insert Outcome in")->submenu), ElementsAre("Family"));
    RunOutcome(0, 0, CommandOf(menu, "Family"), c.screen);
    // On the screen without actions the block's purpose gains the title of the new role in
    // brackets; on the other it stays as it was.
    EXPECT_EQ(BlockOf(*family.GetOutcomeAt(0)).purpose, c.purpose);
    // Same address as before: the outcome is moved into the new role, so references to it stay
    // good.
    EXPECT_EQ(family.GetOutcomeAt(0), &outcome);
    ASSERT_EQ(week_.GetRoleCount(), 1) << "the untitled role left empty goes";
  }
  // Family is the one role left and holds the outcome itself, so the pop-up has no target and is
  // greyed.
  EXPECT_EQ(Entry(OutcomeMenu(0, 0), "Insert Outcome in")->enabled, false) << "no other titled role";
}

TEST_F(RoleMenusTest, ListPicksReachALinkedOutcomesBlockOnBothScreens) {
  plan_.outcomeLists.AddEntry("Run a marathon in spring", -1, -1);
  struct Case {
    const char* name;
    Screen screen;
    int command;
    const char* nickName;
  };
  // The text reaches outcome and block in the four cases. The nick name follows it in three of
  // them; the picker on the screen without actions leaves "Swim" in place.
  const Case cases[] = {
      {"entry, with actions", Screen::WithActions, command::kFirstListedOutcome, "Run a marathon in spring"},
      {"entry, outcomes only", Screen::OutcomesOnly, command::kFirstListedOutcome, "Run a marathon in spring"},
      {"picker, with actions", Screen::WithActions, command::kMoreOutcomes, "Run a marathon in spring"},
      {"picker, outcomes only", Screen::OutcomesOnly, command::kMoreOutcomes, "Swim"},
  };
  // The picker answers with the first entry, the same one that the direct command picks, so both
  // ways can be checked against one text.
  lists_.choice = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    while (week_.GetRoleCount() > 0) week_.RemoveRoleAt(0);
    CRoleOutcome& outcome = Linked(week_.AddRole(), "Swim");
    RunOutcome(0, 0, c.command, c.screen);
    EXPECT_EQ(outcome.text, "Run a marathon in spring");
    EXPECT_EQ(outcome.nickName, c.nickName);
    EXPECT_EQ(BlockOf(outcome).outcome, "Run a marathon in spring");
    // The block's nick name must match the outcome's in each case, including the one where it is
    // kept.
    EXPECT_EQ(BlockOf(outcome).nickName, c.nickName);
  }
}

TEST_F(RoleMenusTest, PurposesFromTheListReachTheBlock) {
  for (int j = 1; j <= 21; ++j) plan_.purposes.AddPurpose("Purpose " + std::to_string(j));
  CRoleOutcome& outcome = Linked(Role("Work"), "Ship v2");
  const Lines lines = MenuLines(Menus().PurposeMenu().items);
  EXPECT_THAT(Lines(lines.end() - 4, lines.end()),
              ElementsAre("-", "More Purposes...", "-", "Create/Edit Purpose List..."));
  // The first purpose has the base number, so adding 19 gives the twentieth, the last one that the
  // menu lists.
  RunPurpose(0, 0, command::kFirstListedPurpose + 19);
  EXPECT_EQ(outcome.purpose, "Purpose 20");
  EXPECT_EQ(BlockOf(outcome).purpose, "Purpose 20");
  // One past the menu's twenty entries, reachable through the picker alone.
  lists_.choice = 20;
  RunPurpose(0, 0, command::kMorePurposes);
  EXPECT_EQ(BlockOf(outcome).purpose, "Purpose 21");
  // Editing the list changes no outcome, so nothing needs to be redrawn, and the script's count
  // proves that the editor was opened.
  EXPECT_EQ(RunPurpose(0, 0, command::kPurposeList), After::Nothing);
  EXPECT_EQ(lists_.purposeLists, 1);
}

TEST_F(RoleMenusTest, SendingTheRolesCopiesThemToTheNextWeek) {
  Outcome(Role("Work"), "Ship v2", {"Notes"});
  EXPECT_EQ(Menus().RunRoleCommand(0, command::kSendRolesToNextWeek), After::Refresh);
  // The week after the one starting on 10 March starts on the 17th. It is looked up, not created
  // here, so the command must have made sure that it exists.
  const CWeekPage& next = *plan_.weeks.FindWeek(MakeLocalTime(2024, 3, 17));
  ASSERT_EQ(next.GetRoleCount(), 1);
  EXPECT_EQ(next.GetRoleAt(0)->title, "Work");
  // The copy goes down to the actions within the outcomes.
  EXPECT_EQ(next.GetRoleAt(0)->GetOutcomeAt(0)->GetActionAt(0)->text, "Notes");
}

}  // namespace
}  // namespace velm
