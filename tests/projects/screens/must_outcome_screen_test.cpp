// The project Must Outcome screen as a user drives it: the ultimate outcome
// and purpose typed over the grid, must outcomes typed into the empty row,
// ticked, dated, timed and numbered, the context menu, the total under the
// grid and the printed pages.
#include <gtest/gtest.h>

#include <QLabel>

#include "framework/cell_grid.h"
#include "framework/velm_data_edit.h"
#include "projects/must_outcome_grid.h"
#include "projects/screens/must_outcome_panes.h"
#include "projects/screens/must_outcome_screen.h"
#include "tests/projects/screens/project_screen_test.h"
#include "tests/support/grid_input.h"
#include "tests/support/screenshot.h"
#include "tests/support/scoped_planner_dialogs.h"

namespace velm::test {
namespace {

using Lines = std::vector<std::string>;
// The grid's columns.
constexpr int kDone = 0, kLev = 1, kCmp = 2, kDur = 3, kPri = 4, kOutcome = 5;
const std::string kNeedsOutcome = "You must enter an outcome first.";

// Reaches the grid, the header and the total through the screen, and the stored blocks through
// BlockAt(), so a test can compare what a cell shows with what the project keeps. The tests use
// one index for a grid row and its block, counted from 0; the empty row comes after the last block
// and has none.
class MustOutcomeScreen : public ProjectScreenTest {
 protected:
  CProjectMustOutcomeScreen& screen() { return Find<CProjectMustOutcomeScreen>("projectMustOutcomeScreen"); }
  CProjectMustOutcomeGrid& grid() { return *screen().grid(); }
  CCellGrid& cells() { return *grid().GetGrid(); }
  CCellGrid& headerCells() { return *screen().header()->GetGrid(); }
  // Valid only for a row that has a block. The result is dereferenced at once, so the index of the
  // empty row must not be passed here.
  CVELMBlock& BlockAt(int i) { return *projects().GetCurrentProject()->GetBlock(doc_.GetBlockList(), i, false); }

  // Types into a cell as the user does: a click opens the editor.
  static void Type(CCellGrid& cells, int c, int i, const std::string& text) {
    Click(cells, 0, c, i);
    // Only this helper is left when the check fails, and the test goes on. An edit reaches the
    // project when EndEdit() closes the editor.
    ASSERT_NE(cells.openEditor(), nullptr) << "no editor on " << c << "/" << i;
    cells.openEditor()->setPlainText(QString::fromStdString(text));
    cells.EndEdit();
  }
  std::string Text(int c, int i) {
    const auto text = grid().GetItemText(0, c, i, false);
    // Tells a cell without a text from one whose text is empty.
    return text ? text->toStdString() : "(none)";
  }
  std::string Total() { return screen().totalLabel()->text().toStdString(); }

  void ShowProject(const std::string& name) {
    AddProject(name);
    GoTo(group::kProject, screen::kProjectMustOutcome, today_);
  }

  ScopedScriptedDialogs scripted_;
  // Refers into scripted_, so it has to be declared after it: members are built in the order of
  // their declaration. Answers are queued here before the click that opens the dialog.
  ScriptedDialogs& dialogs_ = scripted_.dialogs;
};

TEST_F(MustOutcomeScreen, GoProjectMustOutcomeShowsTheProjectsHeaderAndOutcomes) {
  GoTo(group::kProject, screen::kProjectCapture, today_);
  // Without a project there is not even an empty row to type into, and the total has a wording of
  // its own.
  EXPECT_EQ(grid().GetItemCount(0, kOutcome), 0) << "no project";
  EXPECT_EQ(Total(), "Total Must Time: 0 min");
  CVELMProject& project = AddProject("Shop");
  project.ultimateOutcome = "A thriving corner shop";
  project.ultimatePurpose = "A living for the family";
  for (const char* outcome : {"Lease signed", "Shelves stocked"}) {
    // The flag makes the block a must outcome, which shows as the star after its number, "2*" for
    // the second.
    project.AddNewBlock(doc_.GetBlockList(), true)->outcome = outcome;
  }
  frame_.RunCommand(command::kGoProjectMustOutcome);
  EXPECT_EQ(view_.screen(), 401);
  ASSERT_TRUE(screen().isVisible());
  EXPECT_EQ(screen().header()->GetItemText(0, 0, 0, false)->toStdString(), "A thriving corner shop");
  EXPECT_EQ(screen().header()->GetItemText(0, 1, 0, false)->toStdString(), "A living for the family");
  EXPECT_EQ(grid().GetItemCount(0, kOutcome), 3) << "two blocks and the empty row";
  EXPECT_EQ(Text(kOutcome, 1), "Shelves stocked");
  EXPECT_EQ(Text(kPri, 1), "2*");
  EXPECT_EQ(Total(), "Total Time: 0m");

  // Column 0 of the header is the ultimate outcome and column 1 the purpose, so this edit must
  // change the purpose.
  Type(headerCells(), 1, 0, "Freedom");
  EXPECT_EQ(project.ultimatePurpose, "Freedom");
  bar().StepButton(command::kProjectCaptureStep)->click();
  bar().StepButton(command::kProjectMustOutcomeStep)->click();
  EXPECT_EQ(view_.screen(), 401);
}

TEST_F(MustOutcomeScreen, OutcomesTypedIntoTheEmptyRowBecomeNumberedMustOutcomes) {
  ShowProject("Shop");
  // At 77 characters the text is longer than the nick name made from it, which keeps the first 50
  // and so ends after "and the ".
  const std::string typed = "Opening day with a queue outside the door and the local paper taking pictures";
  Type(cells(), kOutcome, 0, typed);
  Type(cells(), kOutcome, 1, "");
  ASSERT_EQ(projects().GetCurrentProject()->blockIds.size(), 1u) << "an empty text makes nothing";
  EXPECT_EQ(Text(kPri, 0), "1*");
  EXPECT_EQ(BlockAt(0).nickName, typed.substr(0, 50));
  EXPECT_EQ(grid().GetItemCount(0, kOutcome), 2);

  frame_.RunCommand(command::kGoProjectMustOutcome);
  // The option is set directly in the document, so the screen has to be opened again before the
  // cells show nick names.
  doc_.showNickNames = 1;
  GoTo(group::kProject, screen::kProjectMustOutcome, today_);
  EXPECT_EQ(Text(kOutcome, 0), typed.substr(0, 50));
  Type(cells(), kOutcome, 1, "Stock");
  EXPECT_EQ(BlockAt(1).outcome, "Stock") << "a nick name typed fills an empty outcome";
}

TEST_F(MustOutcomeScreen, TickingMGreysTheRowAndPlaysTheCheckSound) {
  ShowProject("Shop");
  Type(cells(), kOutcome, 0, "Lease signed");
  Click(cells(), 0, kDone, 0);
  EXPECT_TRUE(BlockAt(0).accomplished);
  // The comparison is with the whole list, so a second sound would fail it as well as a wrong one.
  EXPECT_EQ(sounds_.played, (std::vector<int>{103}));
  EXPECT_EQ(grid().GetItemBkColor(0, kOutcome, 0), kPaletteGrey);
  EXPECT_FALSE(grid().IsItemEnabled(0, kLev, 0));
  // The click is tried as well as the enabled state, to show that the grid heeds it.
  Click(cells(), 0, kLev, 0);
  EXPECT_EQ(cells().openEditor(), nullptr) << "a disabled cell takes no click";
  SaveScreenshot(frame_, "project-must-outcome-ticked");
}

TEST_F(MustOutcomeScreen, DatesLeverageDurationsAndNumbersFromTheCells) {
  ShowProject("Shop");
  Type(cells(), kOutcome, 0, "Lease signed");
  Type(cells(), kOutcome, 1, "Shelves stocked");
  Type(cells(), kLev, 0, "phone");
  // The answer must be waiting before the click, as the date is asked for while the click is
  // handled.
  dialogs_.dates.push_back(MakeLocalTime(1999, 3, 3));
  Click(cells(), 0, kCmp, 0);
  EXPECT_EQ(Text(kCmp, 0), "03/03/99");
  // The label joins the short date and the leverage in front of the outcome, so both edits have to
  // arrive in the block.
  EXPECT_EQ(BlockAt(0).numberedFullLabel, "(3/3-phone) Lease signed");

  dialogs_.durations.push_back(kSecondsPerDay + 2 * kSecondsPerHour);
  Click(cells(), 0, kDur, 0);
  dialogs_.durations.push_back(30 * 60);
  Click(cells(), 0, kDur, 1);
  // The cell counts on in hours, 24 + 2 = 26, while the total splits off days: 26h and 30m
  // together make 1d2h30m.
  EXPECT_EQ(Text(kDur, 0), "26h");
  EXPECT_EQ(Total(), "Total Time: 1d2h30m");

  menus_.Choose(201);
  // The choice moves the second row to number 1 with its star, and the row that was first becomes
  // 2*. The rows change places at once, so index 0 now means the other outcome.
  Click(cells(), 0, kPri, 1);
  EXPECT_EQ(MenuLines(menus_.last().items), (Lines{"1", "2", "|1*", "2**"}));
  EXPECT_EQ(Text(kOutcome, 0), "Shelves stocked");
  EXPECT_EQ(Text(kPri, 0), "1*");
  EXPECT_EQ(Text(kPri, 1), "2*");
}

TEST_F(MustOutcomeScreen, TheEmptyRowsCellsAskForAnOutcomeFirst) {
  ShowProject("Shop");
  // The leverage column is left out because the others open a dialog or a menu or take a tick,
  // while leverage is typed.
  for (const int c : {kDone, kCmp, kDur, kPri}) {
    // Messages pile up, so they are dropped before each click to tie the one expected message to
    // its column.
    ui_.Forget();
    Click(cells(), 0, c, 0);
    EXPECT_EQ(ui_.messageTexts(), Lines{kNeedsOutcome}) << c;
  }
  // The number cell asks before it opens its menu, so no menu may have appeared.
  EXPECT_TRUE(menus_.shown.empty());
  EXPECT_TRUE(projects().GetCurrentProject()->blockIds.empty());
}

// A right click on the empty row makes no block; only a command that needs
// one does, so a dismissed menu changes nothing.
TEST_F(MustOutcomeScreen, TheContextMenuMakesABlockOnlyForACommandThatNeedsOne) {
  ShowProject("Shop");
  Type(cells(), kOutcome, 0, "Lease signed");
  RightClick(cells(), 0, kOutcome, 1);
  EXPECT_EQ(MenuLines(menus_.last().items),
            (Lines{"Designate Outcome as a Key Result", "-", "Hide Indicators", "View Outcome by Nick Name", "-",
                   "<No Outcomes>~", "-", "Create/Edit Outcome List..."}));
  EXPECT_EQ(grid().GetItemCount(0, kOutcome), 2) << "the dismissed menu made nothing";

  menus_.Choose("Designate Outcome as a Key Result");
  RightClick(cells(), 0, kOutcome, 0);
  EXPECT_EQ(Text(kOutcome, 0), " {KR} Lease signed");
  // The brackets hold the date and the leverage, as in "(3/3-phone)". Neither is set here, so only
  // the dash is left.
  EXPECT_EQ(BlockAt(0).numberedNickLabel, " {KR} (-) Lease signed");
  menus_.Choose("Hide Indicators");
  RightClick(cells(), 0, kOutcome, 0);
  EXPECT_EQ(Text(kOutcome, 0), "Lease signed");
  // The {KR} mark is added for display and is not part of the stored outcome, so hiding the
  // indicators changes no data.
  EXPECT_EQ(BlockAt(0).outcome, "Lease signed");

  menus_.Choose("Designate Outcome as a Key Result");
  // Row 1 is the empty row. This command has to mark a block, so one is made for it, and a new
  // empty row brings the count to 3.
  RightClick(cells(), 0, kOutcome, 1);
  ASSERT_EQ(grid().GetItemCount(0, kOutcome), 3);
  EXPECT_EQ(Text(kPri, 1), "2") << "a block the menu made has no must flag";
  EXPECT_TRUE(BlockAt(1).keyResult);
}

TEST_F(MustOutcomeScreen, KindElevenPrintsTheHeaderThenTheOutcomesWithoutTheEmptyRow) {
  CVELMProject& project = AddProject("Shop");
  project.ultimateOutcome = "A thriving corner shop";
  project.ultimatePurpose = "A living for the family";
  for (const char* outcome : {"Lease signed", "Shelves stocked"}) {
    CVELMBlock& block = *project.AddNewBlock(doc_.GetBlockList(), true);
    block.outcome = outcome;
    // Two blocks of three hours give the 6h0m expected in the printed total.
    block.defaultDuration = 3 * kSecondsPerHour;
  }
  GoTo(group::kProject, screen::kProjectMustOutcome, today_);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NE(pages[0].find("VELM PROJECT PLAN"), std::string::npos) << pages[0];
  EXPECT_NE(pages[0].find("1. ULTIMATE OUTCOME"), std::string::npos);
  EXPECT_NE(pages[0].find("A thriving corner shop"), std::string::npos);
  EXPECT_NE(pages[1].find("3. MUST OUTCOMES"), std::string::npos) << pages[1];
  EXPECT_NE(pages[1].find("Shelves stocked"), std::string::npos);
  EXPECT_NE(pages[1].find("2*"), std::string::npos);
  // Two outcomes are numbered 1* and 2*, so a 3* could only come from a further row. The heading
  // "3. MUST OUTCOMES" has no star and does not match.
  EXPECT_EQ(pages[1].find("3*"), std::string::npos) << "no empty row numbered";
  EXPECT_NE(pages[1].find("Total Time: 6h0m"), std::string::npos);
}

}  // namespace
}  // namespace velm::test
