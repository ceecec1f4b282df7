// The project Create screen as a user drives it: blocks and actions typed,
// ticked and timed, the totals in the footers and under the grid, the
// context menu's commands, the Palm memo pad and the printed page.
#include <gtest/gtest.h>

#include <QLabel>

#include "framework/cell_grid.h"
#include "palm/memo_pad.h"
#include "planners/master_plan.h"
#include "platform/sound_player.h"
#include "projects/screens/project_create_screen.h"
#include "tests/projects/screens/project_screen_test.h"
#include "tests/support/master_plan_typing.h"
#include "tests/support/scoped_planner_dialogs.h"

namespace velm::test {
namespace {

using Col = PlanColumn;
using Lines = std::vector<std::string>;
// TimeSpan counts in seconds here, so 30 * kMinute is 1800.
constexpr TimeSpan kMinute = 60;

// Tests queue answers in dialogs_ and then click the cell or choose the command that asks for
// them.
class ProjectCreate : public ProjectScreenTest {
 protected:
  CProjectCreateScreen& screen() { return Find<CProjectCreateScreen>("projectCreateScreen"); }
  GridDriver grid() { return Grid(*screen().grid()); }
  // Needs a current project and an index that exists, as both results are dereferenced unchecked.
  // The reference is to the plan's own block, so a test sees changes the screen makes to it.
  CVELMBlock& BlockAt(int i) { return *projects().GetCurrentProject()->GetBlock(doc_.GetBlockList(), i, false); }
  using Totals = std::pair<std::string, std::string>;
  // The estimated total comes first and the must total second. Comparing them as a pair checks
  // both labels in one go.
  Totals Labels() {
    return {screen().estimatedLabel()->text().toStdString(), screen().mustLabel()->text().toStdString()};
  }
  void Show() {
    RunCommand(command::kGoProjectCreate);
    ASSERT_EQ(view_.Shown().screen, screen::kProjectCreate);
  }

  // Has to be declared before dialogs_, which refers to a member of it: members are initialised in
  // the order they are declared.
  ScopedScriptedDialogs scripted_;
  ScriptedDialogs& dialogs_ = scripted_.dialogs;
};

TEST_F(ProjectCreate, BlocksAndActionsTypedTimedAndTickedGiveTheTotals) {
  AddProject("Shop");
  Show();
  ASSERT_TRUE(screen().isVisible());
  EXPECT_EQ(grid().Sections(), 1);
  // The outcome goes in item 0 and the actions follow from item 1, so "Paint the walls" is item 2
  // in the calls below.
  TypeBlock(grid(), "Shop open", {"Sign the lease", "Paint the walls"});
  EXPECT_FALSE(BlockAt(0).must);
  // Giving the empty section an outcome turns it into a block, and a new empty section appears
  // below it. The action column has four items: item 0, the two actions and one more row to type
  // the next action in.
  EXPECT_EQ(grid().Sections(), 2);
  EXPECT_EQ(grid().Items(0, Col::Action), 4);

  // The answer is queued before the click, because the click itself opens the duration dialog and
  // takes the next answer.
  dialogs_.durations.push_back(30 * kMinute);
  grid().Click(0, Col::Duration, 1);
  dialogs_.durations.push_back(90 * kMinute);
  grid().Click(0, Col::Duration, 2);
  // "1*" makes the first action a must. The totals are then 30 + 90 = 120 minutes, shown as 2h0m,
  // while only the must action's 30 minutes count in the second label.
  menus_.Choose("1*");
  grid().Click(0, Col::Number, 1);
  EXPECT_EQ(grid().Text(0, Col::Number, 1), "1*");
  EXPECT_EQ(Labels(), Totals("Total Est. Time: 2h0m", "Total Must Time: 30m"));

  // Ticking the second action greys and disables its text and plays one sound. Comparing the whole
  // vector also shows that nothing before this made a sound.
  grid().Click(0, Col::Done, 2);
  EXPECT_EQ(sounds_.played, std::vector<int>{SoundPlayer::kCheck});
  EXPECT_EQ(grid().Color(0, Col::Action, 2), kPaletteGrey);
  EXPECT_FALSE(grid().Enabled(0, Col::Action, 2));

  // Clearing the text removes the whole action, so its star and its 30 minutes go with it and the
  // second action moves up as a plain "1". The 90 minutes left belong to the ticked action, so a
  // done action still counts in the estimate.
  grid().Type(0, Col::Action, 1, "");
  EXPECT_EQ(grid().Text(0, Col::Action, 1), "Paint the walls");
  EXPECT_EQ(grid().Text(0, Col::Number, 1), "1");
  EXPECT_EQ(Labels().first, "Total Est. Time: 1h30m");
}

// The message depends on what is missing: with no block the cell asks for an outcome, and once the
// block exists an empty action row asks for an action. The messages gather in order, so one check
// at the end covers all three clicks.
TEST_F(ProjectCreate, CellsWithoutTheirRecordAskForItFirst) {
  AddProject("Shop");
  Show();
  grid().Click(0, Col::Done, 0);
  grid().Click(0, Col::Duration, 1);
  TypeBlock(grid(), "Shop open", {});
  grid().Click(0, Col::ByWhen, 1);
  EXPECT_EQ(ui_.messageTexts(), (Lines{"You must enter an outcome first.", "You must enter an outcome first.",
                                       "You must enter an action first."}));
}

TEST_F(ProjectCreate, ABlockIsMovedExportedAndDeletedFromItsMenu) {
  AddProject("Shop");
  CVELMProject& other = AddProject("Garden");
  // The screen shows the current project, so Shop is made current again before anything is typed.
  // Garden is there only to receive the moved block.
  projects().SetCurrentProject(projects().GetAt(0)->id, nullptr);
  Show();
  TypeBlock(grid(), "Shop open", {"Sign the lease"});
  TypeBlock(grid(), "Website live", {});
  TypeBlock(grid(), "Sign painted", {});

  // The path is set first, since the export command asks for its file at once.
  ui_.AnswerNextFileDialog(folder_.Path("shop.velm"));
  grid().Choose(0, Col::Outcome, 0, "&Export VELM Block");
  EXPECT_FALSE(folder_.Read("shop.velm").empty());

  // The scripted place names the other project by its id, and the move command picks it up.
  dialogs_.places.push_back(MoveBlockChoice{today_, BlockTarget::Project, other.id, false});
  grid().Choose(0, Col::Outcome, 0, "&Move VELM Block...");
  // The sections close up after the move: "Website live" is now section 0, and "Sign painted" goes
  // from number 3 to 2.
  EXPECT_EQ(grid().Text(0, Col::Outcome, 0), "Website live");
  EXPECT_EQ(grid().Text(1, Col::Number, 0), "2");
  ASSERT_EQ(other.GetBlockCount(doc_.GetBlockList(), false), 1);
  EXPECT_EQ(other.GetBlock(doc_.GetBlockList(), 0, false)->outcome, "Shop open");

  // The commands are reached from the purpose cell as well as the outcome cell. Two blocks less
  // one, plus the empty section, gives two sections.
  grid().Choose(0, Col::Purpose, 0, "&Delete VELM Block");
  EXPECT_EQ(grid().Sections(), 2);
  EXPECT_EQ(grid().Text(0, Col::Outcome, 0), "Sign painted");
  EXPECT_EQ(grid().Text(0, Col::Number, 0), "1");
}

TEST_F(ProjectCreate, ARightClickOnTheEmptySectionMakesNoBlockUnlessACommandNeedsOne) {
  AddProject("Shop");
  // Purposes in the plan's list become lines of this menu, which is why one is added before the
  // screen is shown.
  doc_.plan().purposes.AddPurpose("For the family");
  Show();
  grid().RightClick(0, Col::Purpose, 0);
  EXPECT_EQ(MenuLines(menus_.last().items),
            (Lines{"&Move VELM Block...", "-", "&Delete VELM Block", "Delete &Action~", "-", "For the family", "-",
                   "Create/Edit Purpose List..."}));
  EXPECT_EQ(grid().Sections(), 1) << "a dismissed menu makes nothing";
  // Deleting needs a block to act on, so on the empty section it does nothing and makes none.
  // Choosing a purpose has to be stored in a block, so that command creates one, and a new empty
  // section follows it.
  grid().Choose(0, Col::Purpose, 0, "&Delete VELM Block");
  EXPECT_EQ(grid().Sections(), 1);
  grid().Choose(0, Col::Purpose, 0, "For the family");
  EXPECT_EQ(grid().Sections(), 2);
  EXPECT_EQ(grid().Text(0, Col::Purpose, 0), "For the family");
}

TEST_F(ProjectCreate, AFlaggedBlockIsScrolledIntoViewOnArrival) {
  CVELMProject& project = AddProject("Shop");
  // Thirty blocks are meant to be more than fits on view, so that block 29 can only be reached by
  // scrolling.
  for (int k = 0; k < 30; ++k) project.AddNewBlock(doc_.GetBlockList(), false)->outcome = "Block " + std::to_string(k);
  CVELMBlock& last = BlockAt(29);
  last.reveal = true;
  Show();
  // The flag works once: arriving on the screen clears it, so a later visit would not scroll there
  // again.
  EXPECT_FALSE(last.reveal);
  CCellGrid& cells = grid().cells();
  // The top of section 29 is measured against the scroll offset. Above zero means the grid moved,
  // and no greater than the top means it did not scroll past the block's start.
  const int top = cells.GetCellRect(29, grid().Column(Col::Outcome), 0).top;
  EXPECT_GT(cells.scrollY(), 0);
  EXPECT_LE(cells.scrollY(), top);
}

TEST_F(ProjectCreate, AllBlocksGoToThePalmMemoPad) {
  WritePalmUser({{7, "Projects", "Proj"}}, {});
  // The ultimate outcome is set on the record, as it is not typed on this screen, yet the memo has
  // to carry it.
  CVELMProject& project = AddProject("Shop");
  project.ultimateOutcome = "A thriving corner shop";
  Show();
  TypeBlock(grid(), "Shop open", {"Sign the lease"});
  grid().Choose(0, Col::Action, 1, "Projects");
  const Lines lines = MenuLines(menus_.last().items);
  // Only the last three lines are compared, because the Palm categories close a menu whose earlier
  // lines are covered elsewhere.
  EXPECT_EQ(Lines(lines.end() - 3, lines.end()),
            (Lines{"Send All VELM Blocks to Palm III(TM) Organizer", "  Unfiled", "  Projects"}));
  // The memo pad file is parsed back to see what was sent: the whole project goes into a single
  // memo, filed under category 7, the number given to "Projects" above.
  const auto memos = ::velm::palm::ParseMemoPad(folder_.Read("Palm/Ann/memopad/memopad.dat")).memos;
  ASSERT_EQ(memos.size(), 1u);
  EXPECT_EQ(memos[0].category, 7);
  for (const char* text : {"Shop", "A thriving corner shop", "Shop open", "Sign the lease"}) {
    EXPECT_NE(memos[0].text.find(text), std::string::npos) << text << " in " << memos[0].text;
  }
}

TEST_F(ProjectCreate, KindThirteenPrintsTheBlocksWithTheirTotalsAndNoEmptySection) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  AddProject("Shop");
  Show();
  TypeBlock(grid(), "Shop open", {"Sign the lease", "Paint"});
  // Items 1 and 2 are the two actions. At 45 minutes each they make the 1h30m total expected in
  // print, and as neither is a must, the must total stays 0m.
  for (int i = 1; i <= 2; ++i) {
    dialogs_.durations.push_back(45 * kMinute);
    grid().Click(0, Col::Duration, i);
  }
  dialogs_.dates.push_back(MakeLocalTime(1999, 7, 4));
  // Item 0 carries the block's own date, so this needs no action, and it prints as 07/04/99.
  grid().Click(0, Col::ByWhen, 0);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* text : {"MASTER PLAN", "Shop open", "Sign the lease", "07/04/99", "45m",
                           "Total Est. Time: 1h30m", "Total Must Time: 0m"}) {
    EXPECT_NE(pages[0].find(text), std::string::npos) << text << " in " << pages[0];
  }
  // The empty section's estimate would read 0m, so that text gives it away. The block's "Total
  // Must Time: 0m" cannot match, as the searched text includes the label.
  EXPECT_EQ(pages[0].find("Total Est. Time: 0m"), std::string::npos) << "no empty section in print";
}

// Print Section runs through the group's screens: the Create page follows
// the Must Outcome and Capture pages.
TEST_F(ProjectCreate, PrintSectionCarriesTheMasterPlanPage) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  CVELMProject& project = AddProject("Shop");
  project.ultimateOutcome = "A thriving corner shop";
  project.AddCapture(doc_.GetActionStore())->text = "Ask the bank";
  Show();
  TypeBlock(grid(), "Shop open", {"Sign the lease"});
  // The section covers several screens, so the pages are joined before searching and the test does
  // not depend on where the page breaks fall.
  const std::vector<std::string> pages = PrintToPdf(command::kPrintSection);
  std::string all;
  for (const std::string& page : pages) all += page;
  for (const char* text : {"A thriving corner shop", "Ask the bank", "MASTER PLAN", "Sign the lease"}) {
    EXPECT_NE(all.find(text), std::string::npos) << text;
  }
  // The order is meaningful only because the loop above has found both texts: a missing "Sign the
  // lease" would give npos, the largest position, and pass this comparison.
  EXPECT_LT(all.find("Ask the bank"), all.find("Sign the lease"));
}

}  // namespace
}  // namespace velm::test
