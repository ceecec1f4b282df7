// Roles Capture as a user drives it: role titles and outcomes typed in
// place, its own nick-name view, the menus it shares with Roles Capture with
// Actions, and its printed page.
#include <gtest/gtest.h>

#include "core/linked_outcome.h"
#include "framework/cell_grid.h"
#include "framework/velm_data_edit.h"
#include "planners/weekly_roles_actions_grid.h"
#include "planners/weekly_roles_actions_screen.h"
#include "planners/weekly_roles_grid.h"
#include "planners/weekly_roles_screen.h"
#include "tests/support/grid_input.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/scripted_dialogs.h"

namespace velm::test {
namespace {

using Lines = std::vector<std::string>;
constexpr int kRole = 0, kOutcome = 1;
// The outcome column of Roles Capture with Actions.
constexpr int kActionsOutcome = 5;

class WeeklyRoles : public ScreenTest {
 protected:
  CWeeklyRolesScreen& screen() { return Find<CWeeklyRolesScreen>("weeklyRolesScreen"); }
  CWeeklyRolesGrid& grid() { return *screen().grid(); }
  CCellGrid& cells() { return *grid().GetGrid(); }
  CWeeklyRolesActionsGrid& actionsGrid() { return Find<CWeeklyRolesActionsGrid>("weeklyRolesActionsGrid"); }
  CWeekPage& ThisWeek() { return doc_.GetWeekList().IndexedWeek(june13_, doc_.plan()); }
  void Show() { GoTo(2, 207, june16_); }

  void Type(int s, int c, int i, const std::string& text) {
    Click(cells(), s, c, i);
    ASSERT_NE(cells().openEditor(), nullptr) << "no editor on " << s << "/" << c << "/" << i;
    cells().openEditor()->setPlainText(QString::fromStdString(text));
    cells().EndEdit();
  }
  std::string Text(CPlannerPane& pane, int s, int c, int i) {
    return pane.GetItemText(s, c, i, false).value_or("<none>").toStdString();
  }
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
  ScopedScriptedDialogs scripted_;
  ScriptedDialogs& dialogs_ = scripted_.dialogs;
};

TEST_F(WeeklyRoles, AnEmptyWeekShowsOneEmptySectionAndTypedOutcomesStay) {
  GoTo(2, 203, june16_);
  frame_.RunCommand(3708);  // Go > Weekly > Roles Capture
  EXPECT_EQ(view_.screen(), 207);
  ASSERT_TRUE(screen().isVisible());
  EXPECT_EQ(grid().GetColumnCount(), 2);
  EXPECT_EQ(grid().GetSectionCount(), 1);
  EXPECT_EQ(grid().GetItemBkColor(0, kRole, 0), kPaletteWhite);
  EXPECT_EQ(grid().GetItemBkColor(0, kOutcome, 0), kPalettePaleYellow);

  Type(0, kOutcome, 0, "Call Mum every Sunday");
  Type(0, kRole, 0, "Family");
  Type(0, kOutcome, 1, "Fix the bike");
  ASSERT_EQ(ThisWeek().GetRoleCount(), 1);
  EXPECT_EQ(ThisWeek().GetRoleAt(0)->title, "Family");
  EXPECT_EQ(grid().GetItemCount(0, kOutcome), 3) << "two outcomes and the row for a new one";
  Type(0, kOutcome, 0, "");
  ASSERT_EQ(ThisWeek().GetRoleAt(0)->GetOutcomeCount(), 2) << "a cleared outcome stays";
  EXPECT_EQ(ThisWeek().GetRoleAt(0)->GetOutcomeAt(0)->text, "");
  EXPECT_EQ(Text(grid(), 0, kOutcome, 1), "Fix the bike");
  const int bottom = screen().height() - 3;
  EXPECT_EQ(grid().geometry().bottom() + 1, bottom);
}

TEST_F(WeeklyRoles, ItsNickNameViewIsItsOwn) {
  CWeekRole& role = ThisWeek().AddRole();
  role.title = "Work";
  CRoleOutcome& outcome = role.AddOutcome();
  outcome.text = "Ship version two to every customer";
  outcome.nickName = "Ship v2";
  Show();
  menus_.Choose("View Outcome by Nick Name");
  RightClick(cells(), 0, kOutcome, 0);
  EXPECT_EQ(Text(grid(), 0, kOutcome, 0), "Ship v2");
  EXPECT_EQ(doc_.showNickNames, 0) << "the program's setting stays";
  RightClick(cells(), 0, kOutcome, 0);
  EXPECT_NE(FindMenuItem(menus_.last().items, "View Outcome by Full Text"), nullptr);
  Type(0, kOutcome, 0, "Shipped");
  EXPECT_EQ(outcome.nickName, "Shipped");
  EXPECT_EQ(outcome.text, "Ship version two to every customer");

  GoTo(2, 202, june16_);
  EXPECT_EQ(Text(actionsGrid(), 0, kActionsOutcome, 0), "Ship version two to every customer");
}

TEST_F(WeeklyRoles, MovesAndListPicksReachALinkedOutcomesBlock) {
  doc_.plan().outcomeLists.AddEntry("Visit Gran", -1, -1);
  CRoleOutcome& outcome = LinkedPair(ThisWeek().AddRole(), "Call Mum");
  outcome.purpose = "Be present";
  ThisWeek().AddRole().title = "Family";
  Show();
  EXPECT_EQ(Text(grid(), 0, kOutcome, 0), "(C) Call Mum");
  menus_.Choose("Family");
  RightClick(cells(), 0, kOutcome, 0);
  ASSERT_EQ(ThisWeek().GetRoleCount(), 1) << "the untitled role left empty goes";
  EXPECT_EQ(BlockOf(outcome).purpose, "Be present (Family)");
  EXPECT_EQ(grid().GetSectionCount(), 2);

  menus_.Choose("Visit Gran");
  RightClick(cells(), 0, kOutcome, 0);
  EXPECT_EQ(outcome.text, "Visit Gran");
  EXPECT_EQ(BlockOf(outcome).outcome, "Visit Gran");
  EXPECT_EQ(BlockOf(outcome).nickName, "Visit Gran");

  Type(0, kOutcome, 0, "Visit Gran on Sunday");
  EXPECT_EQ(outcome.text, "Visit Gran on Sunday") << "no mark stored";
  EXPECT_EQ(BlockOf(outcome).outcome, "Visit Gran on Sunday");
  SaveScreenshot(frame_, "weekly-roles");
}

TEST_F(WeeklyRoles, TheRoleMenuLeadsToTheOtherRolesScreenAndBack) {
  ThisWeek().AddRole().title = "Work";
  Show();
  menus_.Choose("View Roles with Outcomes/Actions");
  RightClick(cells(), 0, kRole, 0);
  EXPECT_EQ(view_.screen(), 202);
  EXPECT_EQ(view_.date(), june16_);
  menus_.Choose("View Outcome List");
  RightClick(*actionsGrid().GetGrid(), 0, 1, 0);
  EXPECT_EQ(view_.screen(), 207);
}

TEST_F(WeeklyRoles, PrintScreenLeavesOutTheEmptyRows) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  CWeekRole& role = ThisWeek().AddRole();
  role.title = "Family";
  role.AddOutcome().text = "Call Mum";
  role.AddOutcome().text = "Fix the bike";
  LinkedPair(ThisWeek().AddRole(), "Ship v2");
  Show();
  EXPECT_EQ(grid().GetItemCount(0, kOutcome), 3);
  const std::vector<std::string> pages = PrintToPdf(kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* text : {"MASTER PLAN", "WEEK OF JUN 13, 1999", "ROLES", "OUTCOMES", "Family", "Call Mum",
                           "Fix the bike", "(C) Ship v2"}) {
    EXPECT_NE(pages[0].find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace velm::test
