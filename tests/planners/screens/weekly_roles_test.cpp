// Roles Capture as a user drives it: role titles and outcomes typed in
// place, its own nick-name view, the menus it shares with Roles Capture with
// Actions, and its printed page.
#include <gtest/gtest.h>

#include "core/linked_outcome.h"
#include "planners/roles_grid.h"
#include "planners/screens/weekly_roles_actions_screen.h"
#include "planners/screens/weekly_roles_screen.h"
#include "tests/support/scoped_planner_dialogs.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

using Lines = std::vector<std::string>;
using Col = RolesColumn;

// The tests share the week of 13 June 1999 with a grid of two columns, role and outcome. Some go
// on to the screen with actions, whose grid actionsGrid() finds by its object name.
class WeeklyRoles : public ScreenTest {
 protected:
  CWeeklyRolesScreen& screen() { return Find<CWeeklyRolesScreen>("weeklyRolesScreen"); }
  GridDriver grid() { return Grid(*screen().grid()); }
  GridDriver actionsGrid() { return Grid("weeklyRolesActionsGrid"); }
  CWeekPage& ThisWeek() { return doc_.GetWeekList().IndexedWeek(june13_, doc_.plan()); }
  void Show() { GoTo(group::kWeekly, screen::kWeeklyRoles, june16_); }
  // Unlike a pair in a role of its own, this one goes into a role the caller gives, so a test can
  // decide on its title. The link is set by hand and needs both the flag and the block's id: an id
  // without the flag does not count as a link.
  CRoleOutcome& LinkedPair(CWeekRole& role, const std::string& text) {
    CVELMBlock& block = *ThisWeek().AddNewBlock(doc_.plan());
    CRoleOutcome& outcome = role.AddOutcome();
    block.outcome = outcome.text = block.nickName = outcome.nickName = text;
    outcome.linked = true;
    outcome.linkedBlockId = block.id;
    return outcome;
  }
  CVELMBlock& BlockOf(const CRoleOutcome& outcome) { return *doc_.plan().blocks.FindBlock(outcome.linkedBlockId); }

  const Time june13_ = MakeLocalTime(1999, 6, 13);
  const Time june16_ = MakeLocalTime(1999, 6, 16);
  // Has to stand before dialogs_. Members are initialised in the order of declaration, and the
  // reference below binds to a member of this object.
  ScopedScriptedDialogs scripted_;
  ScriptedDialogs& dialogs_ = scripted_.dialogs;
};

TEST_F(WeeklyRoles, AnEmptyWeekShowsOneEmptySectionAndTypedOutcomesStay) {
  GoTo(group::kWeekly, screen::kWeeklyCreate, june16_);
  frame_.RunCommand(command::kGoWeeklyRoles);
  EXPECT_EQ(view_.screen(), screen::kWeeklyRoles);
  ASSERT_TRUE(screen().isVisible());
  EXPECT_EQ(grid().pane().GetColumnCount(), 2);
  EXPECT_EQ(grid().Sections(), 1);
  EXPECT_EQ(grid().Color(0, Col::Role, 0), kPaletteWhite);
  EXPECT_EQ(grid().Color(0, Col::Outcome, 0), kPalettePaleYellow);

  // The outcome comes first and makes the role. The title typed afterwards lands in the same
  // section, so there is still one role at the end.
  grid().Type(0, Col::Outcome, 0, "Call Mum every Sunday");
  grid().Type(0, Col::Role, 0, "Family");
  grid().Type(0, Col::Outcome, 1, "Fix the bike");
  ASSERT_EQ(ThisWeek().GetRoleCount(), 1);
  EXPECT_EQ(ThisWeek().GetRoleAt(0)->title, "Family");
  EXPECT_EQ(grid().Items(0, Col::Outcome), 3) << "two outcomes and the row for a new one";
  // Clearing the first of two outcomes must not close the gap: "Fix the bike" is expected to stay
  // in row 1.
  grid().Type(0, Col::Outcome, 0, "");
  ASSERT_EQ(ThisWeek().GetRoleAt(0)->GetOutcomeCount(), 2) << "a cleared outcome stays";
  EXPECT_EQ(ThisWeek().GetRoleAt(0)->GetOutcomeAt(0)->text, "");
  EXPECT_EQ(grid().Text(0, Col::Outcome, 1), "Fix the bike");
  // The grid stops 3 pixels above the screen's lower edge. On a screen 600 high its last pixel row
  // is 596, and bottom() + 1 gives 597.
  const int bottom = screen().height() - 3;
  EXPECT_EQ(grid().pane().geometry().bottom() + 1, bottom);
}

TEST_F(WeeklyRoles, AnEndedEditLeavesEveryRowAsAFullLayoutWould) {
  Show();
  const std::string several = "Call Mum every Sunday evening and ask about the garden, the neighbours and the cat";
  // The edits run in order on one grid. The first makes role 0, which turns section 1 into the
  // empty one for the second, and the later entries grow and shrink rows that the earlier ones
  // filled.
  grid().TypeEachAsLaidOutAfresh<Col>({
      {"an outcome typed into the empty section", 0, Col::Outcome, 0, "Fix the bike"},
      {"a title typed into the empty section", 1, Col::Role, 0, "Family"},
      {"an outcome typed into the row for a new one", 1, Col::Outcome, 0, several},
      {"another outcome", 1, Col::Outcome, 1, "Visit Ann"},
      {"an outcome shrunk to one line", 1, Col::Outcome, 0, "Call Mum"},
      {"a title grown to several lines", 0, Col::Role, 0, several},
  });
  // Just the first two entries make a role; the others edit those two.
  EXPECT_EQ(ThisWeek().GetRoleCount(), 2);
}

TEST_F(WeeklyRoles, ItsNickNameViewIsItsOwn) {
  CWeekRole& role = ThisWeek().AddRole();
  role.title = "Work";
  CRoleOutcome& outcome = role.AddOutcome();
  // Text and nick name differ, so the cell shows which of the two is in view.
  outcome.text = "Ship version two to every customer";
  outcome.nickName = "Ship v2";
  Show();
  menus_.Choose("View Outcome by Nick Name");
  grid().RightClick(0, Col::Outcome, 0);
  EXPECT_EQ(grid().Text(0, Col::Outcome, 0), "Ship v2");
  EXPECT_EQ(doc_.showNickNames, 0) << "the program's setting stays";
  grid().RightClick(0, Col::Outcome, 0);
  // The entry has changed to its opposite, which shows that the menu follows this screen's own
  // setting, as the program's is still 0.
  EXPECT_NE(FindMenuItem(menus_.last().items, "View Outcome by Full Text"), nullptr);
  // While nick names are in view, typing into the cell changes the nick name and must leave the
  // full text alone.
  grid().Type(0, Col::Outcome, 0, "Shipped");
  EXPECT_EQ(outcome.nickName, "Shipped");
  EXPECT_EQ(outcome.text, "Ship version two to every customer");

  GoTo(group::kWeekly, screen::kWeeklyRolesWithActions, june16_);
  // The screen with actions goes by the program's setting, which is still off, so it shows the
  // full text.
  EXPECT_EQ(actionsGrid().Text(0, Col::Outcome, 0), "Ship version two to every customer");
}

TEST_F(WeeklyRoles, MovesAndListPicksReachALinkedOutcomesBlock) {
  doc_.plan().outcomeLists.AddEntry("Visit Gran", -1, -1);
  // The role gets no title and this is its single outcome, so moving the outcome away leaves
  // nothing worth keeping. The reference is read after the move, so the test relies on the outcome
  // object itself changing roles.
  CRoleOutcome& outcome = LinkedPair(ThisWeek().AddRole(), "Call Mum");
  outcome.purpose = "Be present";
  ThisWeek().AddRole().title = "Family";
  Show();
  EXPECT_EQ(grid().Text(0, Col::Outcome, 0), "(C) Call Mum");
  menus_.Choose("Family");
  grid().RightClick(0, Col::Outcome, 0);
  ASSERT_EQ(ThisWeek().GetRoleCount(), 1) << "the untitled role left empty goes";
  // The block's purpose is the outcome's purpose with the new role's title in brackets, which is
  // how the block learns of the move.
  EXPECT_EQ(BlockOf(outcome).purpose, "Be present (Family)");
  EXPECT_EQ(grid().Sections(), 2);

  // A pick from the list replaces the nick name as well as the text, and both have to reach the
  // block.
  menus_.Choose("Visit Gran");
  grid().RightClick(0, Col::Outcome, 0);
  EXPECT_EQ(outcome.text, "Visit Gran");
  EXPECT_EQ(BlockOf(outcome).outcome, "Visit Gran");
  EXPECT_EQ(BlockOf(outcome).nickName, "Visit Gran");

  // The cell shows "(C) " before the text while this is typed, yet neither the outcome nor the
  // block may store it.
  grid().Type(0, Col::Outcome, 0, "Visit Gran on Sunday");
  EXPECT_EQ(outcome.text, "Visit Gran on Sunday") << "no mark stored";
  EXPECT_EQ(BlockOf(outcome).outcome, "Visit Gran on Sunday");
  SaveScreenshot(frame_, "weekly-roles");
}

TEST_F(WeeklyRoles, TheRoleMenuLeadsToTheOtherRolesScreenAndBack) {
  ThisWeek().AddRole().title = "Work";
  Show();
  menus_.Choose("View Roles with Outcomes/Actions");
  grid().RightClick(0, Col::Role, 0);
  EXPECT_EQ(view_.screen(), screen::kWeeklyRolesWithActions);
  // The change of screen keeps the day the user was on, the 16th, and does not fall back to the
  // start of the week.
  EXPECT_EQ(view_.date(), june16_);
  // The way back is chosen by command id from the role menu of the other grid.
  actionsGrid().Choose(0, Col::Role, 0, command::kViewOutcomeList);
  EXPECT_EQ(view_.screen(), screen::kWeeklyRoles);
}

TEST_F(WeeklyRoles, PrintScreenLeavesOutTheEmptyRows) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  CWeekRole& role = ThisWeek().AddRole();
  role.title = "Family";
  role.AddOutcome().text = "Call Mum";
  role.AddOutcome().text = "Fix the bike";
  // A linked outcome under an untitled role: its row has to be printed even with an empty role
  // cell, and with its mark.
  LinkedPair(ThisWeek().AddRole(), "Ship v2");
  Show();
  // The screen shows two outcomes and a row for a new one, so there is an empty row for the
  // printout to drop.
  EXPECT_EQ(grid().Items(0, Col::Outcome), 3);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* text : {"MASTER PLAN", "WEEK OF JUN 13, 1999", "ROLES", "OUTCOMES", "Family", "Call Mum",
                           "Fix the bike", "(C) Ship v2"}) {
    EXPECT_NE(pages[0].find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace velm::test
