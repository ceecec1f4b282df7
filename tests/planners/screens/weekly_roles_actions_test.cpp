// Roles Capture with Actions as a user drives it: roles, outcomes, actions
// and purposes typed into the grid, numbers from the pop-ups, captures
// turned into roles and actions, and the printed page.
#include <gtest/gtest.h>

#include "core/action.h"
#include "core/linked_outcome.h"
#include "framework/cell_grid.h"
#include "framework/picture_button.h"
#include "framework/velm_data_edit.h"
#include "planners/block_outcomes_pane.h"
#include "planners/weekly_roles_actions_grid.h"
#include "planners/weekly_roles_actions_screen.h"
#include "planners/weekly_roles_panes.h"
#include "tests/support/grid_input.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

using Lines = std::vector<std::string>;
// The grid's columns.
constexpr int kEdge = 0, kRole = 1, kActionPri = 2, kAction = 3, kOutcomePri = 4, kOutcome = 5, kPurpose = 6;

class WeeklyRolesActions : public ScreenTest {
 protected:
  CWeeklyRolesActionsScreen& screen() { return Find<CWeeklyRolesActionsScreen>("weeklyRolesActionsScreen"); }
  CWeeklyRolesActionsGrid& grid() { return *screen().grid(); }
  CCellGrid& cells() { return *grid().GetGrid(); }
  CWeekPage& ThisWeek() { return doc_.GetWeekList().IndexedWeek(june13_, doc_.plan()); }
  void Show() { GoTo(2, 202, june16_); }

  // Types into a cell as the user does: a click opens the editor.
  void Type(CCellGrid& grid, int s, int c, int i, const std::string& text) {
    Click(grid, s, c, i);
    ASSERT_NE(grid.openEditor(), nullptr) << "no editor on " << s << "/" << c << "/" << i;
    grid.openEditor()->setPlainText(QString::fromStdString(text));
    grid.EndEdit();
  }
  void Type(int s, int c, int i, const std::string& text) { Type(cells(), s, c, i, text); }
  std::string Text(int s, int c, int i) { return grid().GetItemText(s, c, i, false).value_or("<none>").toStdString(); }
  static Lines Texts(CPlannerPane& pane) {
    Lines texts;
    for (int i = 0; i < pane.GetItemCount(0, 0); ++i) {
      texts.push_back(pane.GetItemText(0, 0, i, false).value_or("<none>").toStdString());
    }
    return texts;
  }
  // A block of the week and the untitled role whose outcome stands for it.
  CRoleOutcome& LinkedPair(const std::string& text, std::initializer_list<const char*> actions) {
    Plan& plan = doc_.plan();
    CVELMBlock& block = *ThisWeek().AddNewBlock(plan);
    CRoleOutcome& outcome = LinkedOutcome::AddRoleFor(ThisWeek(), block.id);
    block.outcome = outcome.text = block.nickName = outcome.nickName = text;
    for (const char* action : actions) {
      block.AddNewAction(plan.actions)->text = action;
      outcome.AddAction().text = action;
    }
    return outcome;
  }
  CVELMBlock& BlockOf(const CRoleOutcome& outcome) { return *doc_.plan().blocks.FindBlock(outcome.linkedBlockId); }

  const Time june13_ = MakeLocalTime(1999, 6, 13);
  const Time june16_ = MakeLocalTime(1999, 6, 16);
};

TEST_F(WeeklyRolesActions, GoBannerAndStepReachTheScreen) {
  GoTo(2, 203, june16_);
  frame_.RunCommand(3691);  // Go > Weekly > Roles Capture w/Actions
  EXPECT_EQ(view_.screen(), 202);
  EXPECT_TRUE(screen().isVisible());
  EXPECT_TRUE(Find<CPictureButton>("step1025").highlight()) << "the Capture step stands for it";
  GoTo(2, 201, june16_);
  Find<CPictureButton>("banner1027").click();
  QApplication::processEvents();
  EXPECT_EQ(view_.screen(), 202);

  EXPECT_EQ(grid().GetColumnCount(), 8);
  EXPECT_EQ(grid().GetSectionCount(), 1) << "the empty section of a week never planned";
  EXPECT_TRUE(grid().isVisible());
  EXPECT_TRUE(screen().capturePane()->isVisible());
  EXPECT_TRUE(screen().blockOutcomesPane()->isVisible());
  EXPECT_FALSE(screen().printGrid()->isVisible());
  const QRect roles = grid().geometry();
  const QRect capture = screen().capturePane()->geometry();
  const QRect blocks = screen().blockOutcomesPane()->geometry();
  EXPECT_EQ(capture.height(), screen().height() / 4);
  EXPECT_EQ(capture.top(), roles.bottom() + 1 + 3);
  EXPECT_EQ(blocks.top(), capture.top());
  EXPECT_EQ(blocks.left(), capture.right() + 1 + 3);
  EXPECT_LE(blocks.right(), screen().width() - 1);
}

TEST_F(WeeklyRolesActions, TypedRolesOutcomesAndActionsStayLevel) {
  Show();
  Type(0, kAction, 0, "Call");
  ASSERT_EQ(ThisWeek().GetRoleCount(), 1);
  EXPECT_EQ(grid().GetSectionCount(), 2);
  EXPECT_EQ(Text(0, kAction, 0), "Call");
  EXPECT_EQ(Text(0, kActionPri, 0), "1");
  Type(0, kRole, 0, "Work");
  Type(0, kOutcome, 0, "Ship version two of the product to every customer on the list");
  Type(0, kPurpose, 0, "Keep them");
  Type(0, kAction, 1, "Write");
  EXPECT_EQ(ThisWeek().GetRoleAt(0)->title, "Work");
  const CRoleOutcome& outcome = *ThisWeek().GetRoleAt(0)->GetOutcomeAt(0);
  EXPECT_EQ(outcome.purpose, "Keep them");
  EXPECT_EQ(outcome.nickName, "Ship version two of the product to every customer ");
  ASSERT_EQ(outcome.GetActionCount(), 2);

  // The outcome cell ends where its block's rows above the separator end,
  // and the role cell spans the section.
  const int outcomeBottom = cells().GetCellRect(0, kOutcome, 0).bottom;
  EXPECT_EQ(cells().GetCellRect(0, kAction, 2).bottom, outcomeBottom);
  EXPECT_EQ(cells().GetCellRect(0, kOutcome, 1).top, cells().GetCellRect(0, kAction, 3).top);
  EXPECT_EQ(cells().GetCellRect(0, kRole, 0).bottom, cells().GetCellRect(0, kOutcome, 2).bottom);
  EXPECT_EQ(cells().GetCellRect(0, kEdge, 0).bottom, cells().GetCellRect(0, kAction, 4).bottom);
}

TEST_F(WeeklyRolesActions, NumberPopupsRenumberAndRefuseOnEmptyRows) {
  CRoleOutcome& outcome = LinkedPair("Ship v2", {"Notes", "Test", "Release"});
  Show();
  menus_.Choose(203);
  Click(cells(), 0, kActionPri, 0);
  EXPECT_EQ(MenuLines(menus_.last().items), (Lines{"1*", "2", "3", "|1*", "2*", "3*"}));
  EXPECT_EQ(Text(0, kAction, 2), "Notes");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Text(0, kActionPri, i), (Lines{"1", "2", "3*"}[i]));
    EXPECT_EQ(BlockOf(outcome).GetAction(doc_.plan().actions, i)->FormatNumber(), (Lines{"1", "2", "3*"}[i]));
  }
  struct Case {
    const char* name;
    int s, c, i;
    const char* message;
  };
  const Case cases[] = {
      {"the new-outcome row", 0, kOutcomePri, 2, "You must enter an outcome first."},
      {"the empty section", 1, kOutcomePri, 0, "You must enter an outcome first."},
      {"the new-action row", 0, kActionPri, 3, "You must enter an action first."},
  };
  const std::size_t menus = menus_.shown.size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t shown = ui_.messages().size();
    Click(cells(), c.s, c.c, c.i);
    ASSERT_EQ(ui_.messages().size(), shown + 1);
    EXPECT_EQ(ui_.messages().back().text, c.message);
  }
  EXPECT_EQ(menus_.shown.size(), menus) << "no pop-up for a row without its record";
}

TEST_F(WeeklyRolesActions, ALinkedOutcomeEditedTwiceKeepsNoMark) {
  CRoleOutcome& outcome = LinkedPair("Ship v2", {});
  Show();
  EXPECT_EQ(Text(0, kOutcome, 0), "(C) Ship v2");
  for (const char* more : {" now", "!"}) {
    Click(cells(), 0, kOutcome, 0);
    ASSERT_NE(cells().openEditor(), nullptr);
    EXPECT_EQ(cells().openEditor()->toPlainText().toStdString().rfind("Ship v2", 0), 0u);
    cells().openEditor()->setPlainText(cells().openEditor()->toPlainText() + QString::fromLatin1(more));
    cells().EndEdit();
  }
  EXPECT_EQ(outcome.text, "Ship v2 now!");
  EXPECT_EQ(BlockOf(outcome).outcome, "Ship v2 now!");
  EXPECT_EQ(Text(0, kOutcome, 0), "(C) Ship v2 now!");
  EXPECT_EQ(Texts(*screen().blockOutcomesPane()), Lines{"Ship v2 now!"});

  outcome.done = true;
  Show();
  EXPECT_FALSE(grid().IsItemEnabled(0, kOutcome, 0));
  Click(cells(), 0, kOutcome, 0);
  EXPECT_EQ(cells().openEditor(), nullptr) << "a done linked outcome is closed to edits";
}

TEST_F(WeeklyRolesActions, CapturesBecomeRolesOrActionsAndTheScreenShowsThem) {
  CWeekRole& role = ThisWeek().AddRole();
  role.title = "Home";
  role.AddOutcome().text = "Draft";
  Show();
  CWeeklyRolesCapturePane& capture = *screen().capturePane();
  for (const char* text : {"Plan the party", "Book a hall", "Invite", "Buy paint"}) {
    Type(*capture.GetGrid(), 0, 0, capture.GetItemCount(0, 0) - 1, text);
  }
  EXPECT_EQ(Texts(capture), (Lines{"Plan the party", "Book a hall", "Invite", "Buy paint", "<none>"}));

  CCellGrid& list = *capture.GetGrid();
  for (int i = 0; i < 3; ++i) Click(list, 0, 0, i, i == 0 ? Qt::NoModifier : Qt::ShiftModifier);
  menus_.Choose("New Outcome(s)");
  RightClick(list, 0, 0, 1);
  EXPECT_EQ(MenuLines(menus_.last().items), (Lines{"New Outcome(s)", "-", "New Action(s) in", "  Draft"}));
  EXPECT_EQ(Texts(capture), (Lines{"Buy paint", "<none>"}));
  EXPECT_EQ(view_.screen(), 202);
  EXPECT_EQ(grid().GetSectionCount(), 5) << "three new roles and the empty section";
  EXPECT_EQ(Text(3, kOutcome, 0), "(C) Invite");
  EXPECT_EQ(Texts(*screen().blockOutcomesPane()), (Lines{"Plan the party", "Book a hall", "Invite"}));

  menus_.Choose("Draft");
  RightClick(list, 0, 0, 0);
  EXPECT_EQ(MenuLines(menus_.last().items[2].submenu), (Lines{"Plan the party", "Book a hall", "Invite", "Draft"}));
  EXPECT_EQ(Text(0, kAction, 0), "Buy paint");
  EXPECT_EQ(Texts(capture), Lines{"<none>"});
  SaveScreenshot(frame_, "weekly-roles-actions");
}

TEST_F(WeeklyRolesActions, TheOutcomeMenuCopiesToTheCreatePlanAndGoesThere) {
  Show();
  RightClick(cells(), 0, kOutcome, 0);
  ASSERT_EQ(menus_.shown.size(), 1u);
  EXPECT_EQ(ThisWeek().GetRoleCount(), 0) << "a dismissed menu on the empty section makes nothing";

  Type(0, kOutcome, 0, "Ship v2");
  Type(0, kAction, 0, "Write notes");
  Type(0, kAction, 1, "Release");
  menus_.Choose("Copy Outcome to Create Screen");
  RightClick(cells(), 0, kOutcome, 0);
  const CRoleOutcome& outcome = *ThisWeek().GetRoleAt(0)->GetOutcomeAt(0);
  ASSERT_TRUE(outcome.linked);
  EXPECT_EQ(BlockOf(outcome).GetActionCount(), 2);
  EXPECT_EQ(Text(0, kOutcome, 0), "(C) Ship v2");
  EXPECT_EQ(Texts(*screen().blockOutcomesPane()), Lines{"Ship v2"});

  menus_.Choose("Hide Indicators");
  RightClick(cells(), 0, kOutcome, 0);
  EXPECT_EQ(Text(0, kOutcome, 0), "Ship v2");
  menus_.Choose("View Outcome by Nick Name");
  RightClick(cells(), 0, kOutcome, 0);
  EXPECT_EQ(doc_.showNickNames, 1) << "the whole program's setting";

  menus_.Choose("Go to Create Plan");
  RightClick(cells(), 0, kPurpose, 0);
  EXPECT_EQ(MenuLines(menus_.last().items)[0], "Copy All Outcomes to Create the Plan");
  EXPECT_EQ(view_.screen(), 202) << "the purpose menu has no such entry";
  menus_.Choose("Go to Create Plan");
  RightClick(cells(), 0, kOutcome, 0);
  EXPECT_EQ(view_.screen(), 203);
  EXPECT_FALSE(BlockOf(outcome).reveal) << "the Create screen has shown it";
}

TEST_F(WeeklyRolesActions, PrintScreenGivesARowPerOutcome) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  CWeekRole& work = ThisWeek().AddRole();
  work.title = "Work";
  CRoleOutcome& ship = work.AddOutcome();
  ship.text = "Ship v2";
  ship.purpose = "Keep customers";
  for (const char* text : {"Write notes", "Test", "Release"}) ship.AddAction().text = text;
  work.AddOutcome().text = "Hire";
  ThisWeek().AddRole().title = "Home";
  Show();
  const std::vector<std::string> pages = PrintToPdf(kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* text : {"MASTER PLAN", "WEEK OF JUN 13, 1999", "ROLES", "OUTCOMES", "ACTIONS", "PURPOSE", "Ship v2",
                           "Keep customers", "Write notes", "Release", "Hire"}) {
    EXPECT_NE(pages[0].find(text), std::string::npos) << text;
  }
  EXPECT_NE(pages[0].find("Work", pages[0].find("Work") + 1), std::string::npos) << "beside each of its outcomes";
  EXPECT_EQ(pages[0].find("Home"), std::string::npos) << "a role without outcomes prints an empty row";
  EXPECT_EQ(pages[0].find("(C)"), std::string::npos);
}

}  // namespace
}  // namespace velm::test
