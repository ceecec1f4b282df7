// Roles Capture with Actions as a user drives it: roles, outcomes, actions
// and purposes typed into the grid, numbers from the pop-ups, captures
// turned into roles and actions, and the printed page.
#include <gtest/gtest.h>

#include "core/action.h"
#include "core/linked_outcome.h"
#include "core/numbering.h"
#include "framework/cell_grid.h"
#include "framework/picture_button.h"
#include "framework/velm_data_edit.h"
#include "planners/roles_grid.h"
#include "planners/screens/weekly_roles_actions_screen.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

using Lines = std::vector<std::string>;
using Col = RolesColumn;

// Every test here works on the week that begins on Sunday 13 June 1999, shown by way of Wednesday
// the 16th. The accessors look the screen and its grid up again on each call, so no test holds a
// widget across a change of screen.
class WeeklyRolesActions : public ScreenTest {
 protected:
  CWeeklyRolesActionsScreen& screen() { return Find<CWeeklyRolesActionsScreen>("weeklyRolesActionsScreen"); }
  GridDriver grid() { return Grid(*screen().grid()); }
  CCellGrid& cells() { return grid().cells(); }
  // A cell's rectangle in the grid.
  WinRect Rect(int s, Col column, int i) { return cells().GetCellRect(s, grid().Column(column), i); }
  // The week is asked for by its first day, june13_, while Show() passes a day inside it. Tests
  // that need data fill this page first and then call Show(), so that the grid is laid out from
  // it.
  CWeekPage& ThisWeek() { return doc_.GetWeekList().IndexedWeek(june13_, doc_.plan()); }
  void Show() { GoTo(group::kWeekly, screen::kWeeklyRolesWithActions, june16_); }
  // A block of the week and the untitled role whose outcome stands for it.
  CRoleOutcome& LinkedPair(const std::string& text, std::initializer_list<const char*> actions) {
    // The block has to exist before the outcome, because AddRoleFor is given its id. The actions
    // are then added to both sides in one loop, so index i names the same action in the block and
    // in the outcome, which the renumbering test relies on.
    Plan& plan = doc_.plan();
    CVELMBlock& block = *ThisWeek().AddNewBlock(plan);
    CRoleOutcome& outcome = LinkedOutcome::AddRoleFor(ThisWeek(), block.id);
    // One chained assignment gives the four texts the same value, so a later difference between
    // block and outcome can come only from the edit under test.
    block.outcome = outcome.text = block.nickName = outcome.nickName = text;
    for (const char* action : actions) {
      block.AddNewAction(plan.actions)->text = action;
      outcome.AddAction().text = action;
    }
    return outcome;
  }
  // Needs an outcome whose linkedBlockId names a block of this plan: the result of FindBlock is
  // dereferenced without a check, so tests assert the link first when the program was meant to
  // make it.
  CVELMBlock& BlockOf(const CRoleOutcome& outcome) { return *doc_.plan().blocks.FindBlock(outcome.linkedBlockId); }

  const Time june13_ = MakeLocalTime(1999, 6, 13);
  const Time june16_ = MakeLocalTime(1999, 6, 16);
};

TEST_F(WeeklyRolesActions, GoBannerAndStepReachTheScreen) {
  // Starting on another screen makes the command do real work. The same is done again before the
  // banner is clicked, otherwise the first arrival would already satisfy the last expectation.
  GoTo(group::kWeekly, screen::kWeeklyCreate, june16_);
  frame_.RunCommand(command::kGoWeeklyRolesWithActions);
  EXPECT_EQ(view_.screen(), screen::kWeeklyRolesWithActions);
  EXPECT_TRUE(screen().isVisible());
  EXPECT_TRUE(Find<CPictureButton>("step1025").highlight()) << "the Capture step stands for it";
  GoTo(group::kWeekly, screen::kWeeklyCapture, june16_);
  Find<CPictureButton>("banner1027").click();
  // Lets events queued by the click run before the view is asked where it is.
  QApplication::processEvents();
  EXPECT_EQ(view_.screen(), screen::kWeeklyRolesWithActions);

  EXPECT_EQ(grid().pane().GetColumnCount(), 8);
  EXPECT_EQ(grid().Sections(), 1) << "the empty section of a week never planned";
  EXPECT_TRUE(grid().pane().isVisible());
  EXPECT_TRUE(screen().capturePane()->isVisible());
  EXPECT_TRUE(screen().blockOutcomesPane()->isVisible());
  EXPECT_FALSE(screen().printGrid()->isVisible());
  const QRect roles = grid().pane().geometry();
  const QRect capture = screen().capturePane()->geometry();
  const QRect blocks = screen().blockOutcomesPane()->geometry();
  EXPECT_EQ(capture.height(), screen().height() / 4);
  // QRect::bottom() is the last pixel row inside the rectangle, so the first row below is bottom()
  // + 1, and 3 more pixels are the gap. A grid of height 300 at the top has bottom 299, and the
  // capture pane then begins at 303. The same sum with right() places the outcomes pane.
  EXPECT_EQ(capture.top(), roles.bottom() + 1 + 3);
  EXPECT_EQ(blocks.top(), capture.top());
  EXPECT_EQ(blocks.left(), capture.right() + 1 + 3);
  EXPECT_LE(blocks.right(), screen().width() - 1);
}

TEST_F(WeeklyRolesActions, TypedRolesOutcomesAndActionsStayLevel) {
  Show();
  // The action is typed first, into a section with neither title nor outcome. The role and outcome
  // it needs must be made on the way, and a fresh empty section follows, hence one role but two
  // sections.
  grid().Type(0, Col::Action, 0, "Call");
  ASSERT_EQ(ThisWeek().GetRoleCount(), 1);
  EXPECT_EQ(grid().Sections(), 2);
  EXPECT_EQ(grid().Text(0, Col::Action, 0), "Call");
  EXPECT_EQ(grid().Text(0, Col::ActionNumber, 0), "1");
  // Section 0 is now the role just made, so the title, outcome and purpose fill in that record
  // instead of making another.
  grid().Type(0, Col::Role, 0, "Work");
  grid().Type(0, Col::Outcome, 0, "Ship version two of the product to every customer on the list");
  grid().Type(0, Col::Purpose, 0, "Keep them");
  grid().Type(0, Col::Action, 1, "Write");
  EXPECT_EQ(ThisWeek().GetRoleAt(0)->title, "Work");
  const CRoleOutcome& outcome = *ThisWeek().GetRoleAt(0)->GetOutcomeAt(0);
  EXPECT_EQ(outcome.purpose, "Keep them");
  // The nick name is the first 50 characters of the outcome. The cut falls just after "customer ",
  // so the trailing blank is part of the expected text.
  EXPECT_EQ(outcome.nickName, "Ship version two of the product to every customer ");
  ASSERT_EQ(outcome.GetActionCount(), 2);

  // The outcome cell ends where its block's rows above the separator end,
  // and the role cell spans the section.
  const int outcomeBottom = Rect(0, Col::Outcome, 0).bottom;
  // With two actions, action rows 0 and 1 hold them, row 2 takes a new one, row 3 lies beside the
  // separator and row 4 beside the new-outcome row. The outcome column covers the same height with
  // three cells: 0 ends with row 2, 1 starts with row 3 and 2 ends the section.
  EXPECT_EQ(Rect(0, Col::Action, 2).bottom, outcomeBottom);
  EXPECT_EQ(Rect(0, Col::Outcome, 1).top, Rect(0, Col::Action, 3).top);
  EXPECT_EQ(Rect(0, Col::Role, 0).bottom, Rect(0, Col::Outcome, 2).bottom);
  EXPECT_EQ(Rect(0, Col::LeftEdge, 0).bottom, Rect(0, Col::Action, 4).bottom);
}

// The scroll bar's arrows step by a line of the grid, asking for no cell.
TEST_F(WeeklyRolesActions, TheScrollBarsLineStepIsOneLine) {
  Show();
  CPlannerPane& pane = *screen().grid();
  // The indices -1 stand for no cell, so the height has to come from the line height alone and not
  // from a record of the week.
  EXPECT_EQ(pane.GetItemHeight(-1, -1, -1), pane.GetLinesHeight(-1, -1, 1));
}

TEST_F(WeeklyRolesActions, AnEndedEditLeavesEveryRowAsAFullLayoutWould) {
  Show();
  const std::string several = "Ship version two of the product to every customer on the list before the summer";
  // The entries give a name, section, column, row and text, and they run in order on the same
  // grid. Each builds on those before it: section 1 is the empty one only because the first entry
  // has turned section 0 into a role. Moving or dropping an entry changes what the later ones
  // edit.
  grid().TypeEachAsLaidOutAfresh<Col>({
      {"an action typed into the empty section", 0, Col::Action, 0, "Call"},
      {"a second role typed into the empty section", 1, Col::Role, 0, "Home"},
      {"an action grown to several lines", 1, Col::Action, 0, several},
      {"an action typed into the new-action row", 1, Col::Action, 1, "Write"},
      {"an outcome grown to several lines", 1, Col::Outcome, 0, several},
      {"a purpose", 1, Col::Purpose, 0, "Keep them"},
      {"an action shrunk to one line", 1, Col::Action, 0, "Call"},
      {"an action cleared", 1, Col::Action, 1, ""},
      {"a title grown to several lines", 0, Col::Role, 0, several},
  });
  // The first two entries each make a role. The other seven edit those two, and clearing an action
  // or shrinking a text takes no role away.
  EXPECT_EQ(ThisWeek().GetRoleCount(), 2);
}

TEST_F(WeeklyRolesActions, NumberPopupsRenumberAndRefuseOnEmptyRows) {
  CRoleOutcome& outcome = LinkedPair("Ship v2", {"Notes", "Test", "Release"});
  Show();
  // The answer is lined up before the click, because the pop-up opens and is answered within the
  // click. The base plus 3 asks for the starred number 3.
  menus_.Choose(velm::kMustNumberBase + 3);
  grid().Click(0, Col::ActionNumber, 0);
  // The menu offers a plain and a starred number for each of the three actions, six in all.
  EXPECT_EQ(MenuLines(menus_.last().items), (Lines{"1*", "2", "3", "|1*", "2*", "3*"}));
  // Notes was number 1 in row 0. As 3* it moves to row 2, and the two actions after it close up to
  // 1 and 2.
  EXPECT_EQ(grid().Text(0, Col::Action, 2), "Notes");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(grid().Text(0, Col::ActionNumber, i), (Lines{"1", "2", "3*"}[i]));
    // The block keeps its own copies of the actions, so its numbers are checked separately from
    // what the grid shows.
    EXPECT_EQ(BlockOf(outcome).GetAction(doc_.plan().actions, i)->FormatNumber(), (Lines{"1", "2", "3*"}[i]));
  }
  struct Case {
    const char* name;
    int s;
    Col column;
    int i;
    const char* message;
  };
  // The rows follow from one outcome with three actions: outcome item 0 is the outcome, 1 the
  // separator and 2 the row for a new one, while action rows 0 to 2 are filled and 3 is free.
  // Section 1 is the empty one after the single role.
  const Case cases[] = {
      {"the new-outcome row", 0, Col::OutcomeNumber, 2, "You must enter an outcome first."},
      {"the empty section", 1, Col::OutcomeNumber, 0, "You must enter an outcome first."},
      {"the new-action row", 0, Col::ActionNumber, 3, "You must enter an action first."},
  };
  // Taken before the refusals, so that the comparison after the loop shows that none of the three
  // clicks opened a menu.
  const std::size_t menus = menus_.shown.size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t shown = ui_.messages().size();
    grid().Click(c.s, c.column, c.i);
    // This must stop the test when no message came, since the next line reads the last one.
    ASSERT_EQ(ui_.messages().size(), shown + 1);
    EXPECT_EQ(ui_.messages().back().text, c.message);
  }
  EXPECT_EQ(menus_.shown.size(), menus) << "no pop-up for a row without its record";
}

TEST_F(WeeklyRolesActions, ALinkedOutcomeEditedTwiceKeepsNoMark) {
  CRoleOutcome& outcome = LinkedPair("Ship v2", {});
  Show();
  EXPECT_EQ(grid().Text(0, Col::Outcome, 0), "(C) Ship v2");
  // Two rounds are needed. A mark stored by the first edit would show up at the start of the
  // second editor's text, or doubled in the cell.
  for (const char* more : {" now", "!"}) {
    grid().Click(0, Col::Outcome, 0);
    ASSERT_NE(cells().openEditor(), nullptr);
    // rfind with position 0 matches at the start only, so this is a "begins with" test. It suits
    // both rounds: the second editor opens on "Ship v2 now".
    EXPECT_EQ(cells().openEditor()->toPlainText().toStdString().rfind("Ship v2", 0), 0u);
    cells().openEditor()->setPlainText(cells().openEditor()->toPlainText() + QString::fromLatin1(more));
    cells().EndEdit();
  }
  EXPECT_EQ(outcome.text, "Ship v2 now!");
  EXPECT_EQ(BlockOf(outcome).outcome, "Ship v2 now!");
  EXPECT_EQ(grid().Text(0, Col::Outcome, 0), "(C) Ship v2 now!");
  EXPECT_EQ(Grid(*screen().blockOutcomesPane()).Lines(), Lines{"Ship v2 now!"});

  // The flag is set on the outcome alone, behind the grid's back, so the screen is shown again
  // before the cell is asked. The block is left as it was.
  outcome.done = true;
  Show();
  EXPECT_FALSE(grid().Enabled(0, Col::Outcome, 0));
  grid().Click(0, Col::Outcome, 0);
  EXPECT_EQ(cells().openEditor(), nullptr) << "a done linked outcome is closed to edits";
}

TEST_F(WeeklyRolesActions, CapturesBecomeRolesOrActionsAndTheScreenShowsThem) {
  CWeekRole& role = ThisWeek().AddRole();
  role.title = "Home";
  // An existing outcome gives the capture menu something to offer under its "New Action(s) in"
  // heading.
  role.AddOutcome().text = "Draft";
  Show();
  const GridDriver capture = Grid(*screen().capturePane());
  for (const char* text : {"Plan the party", "Book a hall", "Invite", "Buy paint"}) {
    capture.Type(0, 0, capture.Items(0, 0) - 1, text);
  }
  EXPECT_EQ(capture.Lines(), (Lines{"Plan the party", "Book a hall", "Invite", "Buy paint", "<none>"}));

  // The plain click selects row 0 and the Shift clicks stretch the selection to row 2, leaving
  // "Buy paint" outside.
  for (int i = 0; i < 3; ++i) capture.Click(0, 0, i, i == 0 ? Qt::NoModifier : Qt::ShiftModifier);
  // The menu is opened on row 1, inside the selection, and the command takes all three selected
  // captures, not just the row under the mouse.
  capture.Choose(0, 0, 1, command::kNewOutcomes);
  EXPECT_EQ(MenuLines(menus_.last().items), (Lines{"New Outcome(s)", "-", "New Action(s) in", "  Draft"}));
  EXPECT_EQ(capture.Lines(), (Lines{"Buy paint", "<none>"}));
  EXPECT_EQ(view_.screen(), screen::kWeeklyRolesWithActions);
  EXPECT_EQ(grid().Sections(), 5) << "three new roles and the empty section";
  // Home keeps section 0 and the new roles follow in capture order, so "Invite", the third, is in
  // section 3.
  EXPECT_EQ(grid().Text(3, Col::Outcome, 0), "(C) Invite");
  EXPECT_EQ(Grid(*screen().blockOutcomesPane()).Lines(), (Lines{"Plan the party", "Book a hall", "Invite"}));

  capture.Choose(0, 0, 0, "Draft");
  // Entry 2 is "New Action(s) in", after the outcome command and the separator. Its list puts the
  // three linked outcomes ahead of "Draft", although Draft's role comes first in the grid.
  EXPECT_EQ(MenuLines(menus_.last().items[2].submenu), (Lines{"Plan the party", "Book a hall", "Invite", "Draft"}));
  EXPECT_EQ(grid().Text(0, Col::Action, 0), "Buy paint");
  EXPECT_EQ(capture.Lines(), Lines{"<none>"});
  SaveScreenshot(frame_, "weekly-roles-actions");
}

// The roles capture list takes a memo category into the week's captures.
TEST_F(WeeklyRolesActions, APalmMemoCategoryImportsIntoTheWeeksCaptures) {
  // The number 4 ties the memo to the category named Errands. The user's data is written before
  // the screen is shown.
  WritePalmUser({{4, "Errands", "Err"}}, {{"Buy stamps.\r\nPost the parcel.", 4, 0}});
  Show();
  ASSERT_TRUE(view_.Palm().available);
  const GridDriver capture = Grid(*screen().capturePane());
  capture.Type(0, 0, 0, "Call Ann");
  capture.Choose(0, 0, 0, "Errands");
  EXPECT_EQ(MenuLines(menus_.last().items).back(), "  Errands");
  // The memo is split at its line break into two captures, each loses its full stop, and both go
  // after the one typed by hand.
  EXPECT_EQ(capture.Lines(), (Lines{"Call Ann", "Buy stamps", "Post the parcel", "<none>"}));
  EXPECT_EQ(ui_.messageTexts(), Lines{"Capture from Palm III(TM) Organizer complete."});
  EXPECT_EQ(view_.screen(), screen::kWeeklyRolesWithActions);
}

TEST_F(WeeklyRolesActions, TheOutcomeMenuCopiesToTheCreatePlanAndGoesThere) {
  Show();
  // No choice has been lined up, so the menu is shown and dismissed. Opening it must not create
  // the role that typing into this section would.
  grid().RightClick(0, Col::Outcome, 0);
  ASSERT_EQ(menus_.shown.size(), 1u);
  EXPECT_EQ(ThisWeek().GetRoleCount(), 0) << "a dismissed menu on the empty section makes nothing";

  grid().Type(0, Col::Outcome, 0, "Ship v2");
  grid().Type(0, Col::Action, 0, "Write notes");
  grid().Type(0, Col::Action, 1, "Release");
  menus_.Choose("Copy Outcome to Create Screen");
  grid().RightClick(0, Col::Outcome, 0);
  const CRoleOutcome& outcome = *ThisWeek().GetRoleAt(0)->GetOutcomeAt(0);
  // Checked with ASSERT because BlockOf in the next line dereferences the linked block.
  ASSERT_TRUE(outcome.linked);
  // The two actions typed before the copy go to the new block together with the outcome.
  EXPECT_EQ(BlockOf(outcome).GetActionCount(), 2);
  EXPECT_EQ(grid().Text(0, Col::Outcome, 0), "(C) Ship v2");
  EXPECT_EQ(Grid(*screen().blockOutcomesPane()).Lines(), Lines{"Ship v2"});

  menus_.Choose("Hide Indicators");
  grid().RightClick(0, Col::Outcome, 0);
  EXPECT_EQ(grid().Text(0, Col::Outcome, 0), "Ship v2");
  menus_.Choose("View Outcome by Nick Name");
  grid().RightClick(0, Col::Outcome, 0);
  EXPECT_EQ(doc_.showNickNames, 1) << "the whole program's setting";

  // The choice is first tried on the purpose menu, which lacks the entry, so the screen must stay.
  // Lining it up again for the outcome menu then shows that the entry works where it belongs.
  menus_.Choose("Go to Create Plan");
  grid().RightClick(0, Col::Purpose, 0);
  EXPECT_EQ(MenuLines(menus_.last().items)[0], "Copy All Outcomes to Create the Plan");
  EXPECT_EQ(view_.screen(), screen::kWeeklyRolesWithActions) << "the purpose menu has no such entry";
  menus_.Choose("Go to Create Plan");
  grid().RightClick(0, Col::Outcome, 0);
  EXPECT_EQ(view_.screen(), screen::kWeeklyCreate);
  // The outcome belongs to the week and not to the grid, so the reference is still good after the
  // change of screen.
  EXPECT_FALSE(BlockOf(outcome).reveal) << "the Create screen has shown it";
}

TEST_F(WeeklyRolesActions, PrintScreenGivesARowPerOutcome) {
  // The printed page is read back as text by an external tool, so without it there is nothing to
  // compare.
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  // The data holds the cases that shape the table: an outcome with several actions, a second
  // outcome of the same role without any, and a role with no outcome at all.
  CWeekRole& work = ThisWeek().AddRole();
  work.title = "Work";
  CRoleOutcome& ship = work.AddOutcome();
  ship.text = "Ship v2";
  ship.purpose = "Keep customers";
  for (const char* text : {"Write notes", "Test", "Release"}) ship.AddAction().text = text;
  work.AddOutcome().text = "Hire";
  ThisWeek().AddRole().title = "Home";
  Show();
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* text : {"MASTER PLAN", "WEEK OF JUN 13, 1999", "ROLES", "OUTCOMES", "ACTIONS", "PURPOSE", "Ship v2",
                           "Keep customers", "Write notes", "Release", "Hire"}) {
    EXPECT_NE(pages[0].find(text), std::string::npos) << text;
  }
  // The inner find gives the first "Work" and the outer one starts a character later, so a second
  // occurrence is required. If there is none at all, npos + 1 wraps to 0 and the search fails
  // again, as it should.
  EXPECT_NE(pages[0].find("Work", pages[0].find("Work") + 1), std::string::npos) << "beside each of its outcomes";
  EXPECT_EQ(pages[0].find("Home"), std::string::npos) << "a role without outcomes prints an empty row";
  EXPECT_EQ(pages[0].find("(C)"), std::string::npos);
}

}  // namespace
}  // namespace velm::test
