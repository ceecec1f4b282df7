/*
 * Drives the grid model of a project's master plan, in which each block is a section and, on
 * screen, one more empty section follows for typing. A new model is built for nearly every call,
 * so whatever an edit, tick or menu command changes must end up in the shared plan, project,
 * display or services to be seen by the next call. Checks then read the result through cell texts,
 * colours and counts or straight from the blocks. Answers for dialogs are queued in the services
 * before the command that asks for them.
 */
#include "projects/project_master_plan.h"

#include <gtest/gtest.h>

#include "core/command_ids.h"
#include "core/plan.h"
#include "platform/sound_player.h"
#include "projects/project.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scripted_grid_services.h"
#include "tests/support/scripted_menus.h"

namespace velm {
namespace {

using test::MenuLines;
using Lines = std::vector<std::string>;
// Durations are in seconds, so 30 * kMinute is 1800.
constexpr TimeSpan kMinute = 60;

GridCell Cell(int s, PlanColumn column, int i) { return {s, static_cast<int>(column), i}; }

// The project is a member of the fixture and not of the plan's project list, but its blocks and
// actions are made in the plan, so both are needed to look them up. The nickname setting must be
// declared ahead of the display that is built from it.
class ProjectMasterPlanTest : public testing::Test {
 protected:
  ProjectMasterPlan Model() { return ProjectMasterPlan(plan_, project_, display_, services_); }
  // The nickname is set to the outcome, so full and nickname titles read alike until one of the
  // two is edited. Actions keep the order of the list.
  CVELMBlock& AddBlock(const std::string& outcome, std::initializer_list<const char*> actions) {
    CVELMBlock& block = *project_.AddNewBlock(plan_.blocks, false);
    block.outcome = outcome;
    block.nickName = outcome;
    for (const char* text : actions) block.AddNewAction(plan_.actions)->text = text;
    return block;
  }
  int Items(int s, PlanColumn column, bool printing = false) {
    return Model().ItemCount(s, static_cast<int>(column), printing);
  }
  // The placeholder separates a cell that has no text at all from one whose text is empty.
  std::string Text(int s, PlanColumn column, int i) { return Model().Text(Cell(s, column, i), false).value_or("<none>"); }
  // Calling value() throws when the cell offers no menu, so a test that uses this also checks that
  // there is one.
  Lines MenuAt(int s, PlanColumn column, int i) { return MenuLines(Model().ContextMenu(Cell(s, column, i)).value().items); }

  test::ScopedTimeZone zone_{test::kNewYork};
  Plan plan_;
  CVELMProject project_;
  std::int32_t nickNames_ = 0;
  OutcomeDisplay display_{nickNames_};
  test::ScriptedGridServices services_;
};

TEST_F(ProjectMasterPlanTest, ASectionPerBlockWithItsActionsAndAnEmptyOneOnScreen) {
  AddBlock("Shop open", {"Sign the lease", "Paint", "Stock the shelves"});
  AddBlock("Website live", {});
  ProjectMasterPlan model = Model();
  EXPECT_EQ(model.SectionCount(false), 3);
  EXPECT_EQ(model.SectionCount(true), 2);
  // Item 0 is the block's own row, the actions follow, and on screen a blank row for the next
  // action ends the section: 1 + 3 + 1 = 5. A section without actions still has 2. Printing drops
  // the blank row, which gives 4 and 1.
  EXPECT_EQ((std::vector{Items(0, PlanColumn::Action), Items(1, PlanColumn::Action), Items(2, PlanColumn::Action)}),
            (std::vector{5, 2, 2}));
  EXPECT_EQ(Items(0, PlanColumn::Action, true), 4);
  EXPECT_EQ(Items(1, PlanColumn::Action, true), 1);
  EXPECT_EQ(Items(0, PlanColumn::Outcome), 1);
  // Item 0 is not an action, so item 3 is the third action and bears the number 3.
  EXPECT_EQ(Text(0, PlanColumn::Action, 3), "Stock the shelves");
  EXPECT_EQ(Text(0, PlanColumn::Number, 3), "3");
  EXPECT_EQ(Text(1, PlanColumn::Outcome, 0), "Website live");
}

TEST_F(ProjectMasterPlanTest, ActionsTypedIntoTheEmptySectionMakeABlockAndClearedOnesRenumber) {
  // With no blocks yet, section 0 is the empty section, and text typed in its first action row
  // creates both the block and the action.
  EXPECT_EQ(Model().EndEdit(Cell(0, PlanColumn::Action, 1), "Call the bank").refresh, Refresh::Section);
  ASSERT_EQ(project_.GetBlockCount(plan_.blocks, false), 1);
  CVELMBlock& block = *project_.GetBlock(plan_.blocks, 0, false);
  EXPECT_FALSE(block.must) << "made here it is no must outcome";
  // The number at item 0 is the block's, while the one at item 1 belongs to its first action.
  EXPECT_EQ(Text(0, PlanColumn::Number, 0), "1");
  EXPECT_EQ(Text(0, PlanColumn::Action, 1), "Call the bank");
  EXPECT_EQ(Text(0, PlanColumn::Number, 1), "1");
  // Each action typed moves the blank row down by one, so the next text goes to item 2 and then to
  // item 3.
  Model().EndEdit(Cell(0, PlanColumn::Action, 2), "Sign");
  Model().EndEdit(Cell(0, PlanColumn::Action, 3), "Open");

  // Clearing the text removes the action, so "Sign" moves up from item 2 to item 1 and its number
  // drops from 2 to 1.
  Model().EndEdit(Cell(0, PlanColumn::Action, 1), "");
  EXPECT_EQ(block.GetActionCount(), 2);
  EXPECT_EQ((Lines{Text(0, PlanColumn::Action, 1), Text(0, PlanColumn::Number, 1), Text(0, PlanColumn::Action, 2),
                   Text(0, PlanColumn::Number, 2)}),
            (Lines{"Sign", "1", "Open", "2"}));
  EXPECT_EQ(Model().EndEdit(Cell(1, PlanColumn::Outcome, 0), "").refresh, Refresh::None)
      << "an empty text in the empty section makes nothing";
  EXPECT_EQ(project_.GetBlockCount(plan_.blocks, false), 1);
}

TEST_F(ProjectMasterPlanTest, AnAccomplishedBlockIsGreyAndOnlyItsTickStaysEnabled) {
  CVELMBlock& block = AddBlock("Shop open", {"Sign the lease"});
  block.hasDate = true;
  block.byWhen = MakeLocalTime(1999, 3, 3);
  EXPECT_EQ(Text(0, PlanColumn::ByWhen, 0), "03/03/99");
  EXPECT_EQ(Model().Color(Cell(0, PlanColumn::Leverage, 0)), kPalettePaleYellow);
  EXPECT_EQ(Model().Color(Cell(0, PlanColumn::Outcome, 0)), kPalettePaleYellow);
  EXPECT_EQ(Model().Color(Cell(0, PlanColumn::Purpose, 0)), kPaletteWhite);
  EXPECT_EQ(Model().Color(Cell(0, PlanColumn::Action, 0)), kPaletteDarkGrey);
  EXPECT_EQ(Model().Color(Cell(0, PlanColumn::Edge, 0)), kPaletteBlack);

  EXPECT_EQ(Model().Toggle(Cell(0, PlanColumn::Done, 0)).sound, SoundPlayer::kCheck);
  // One tick turns the cells grey in all four columns, whatever colours they had before.
  for (const PlanColumn column : {PlanColumn::Leverage, PlanColumn::Action, PlanColumn::Outcome, PlanColumn::Purpose}) {
    EXPECT_EQ(Model().Color(Cell(0, column, 0)), kPaletteGrey) << static_cast<int>(column);
    EXPECT_FALSE(Model().Enabled(Cell(0, column, 1))) << static_cast<int>(column);
  }
  // The block's own tick at item 0 has to stay usable, or the block could not be reopened. The
  // tick in the row below is disabled along with the rest.
  EXPECT_TRUE(Model().Enabled(Cell(0, PlanColumn::Done, 0)));
  EXPECT_FALSE(Model().Enabled(Cell(0, PlanColumn::Done, 1)));
  EXPECT_EQ(Model().Toggle(Cell(0, PlanColumn::Done, 0)).sound, 0) << "unticking is silent";
  EXPECT_EQ(Model().Color(Cell(0, PlanColumn::Purpose, 0)), kPaletteWhite);
}

TEST_F(ProjectMasterPlanTest, ASectionsFooterAndTheProjectTotalCountActionDefaults) {
  CVELMBlock& block = AddBlock("Shop open", {"Sign the lease", "Paint"});
  CAction& sign = *block.GetAction(plan_.actions, 0);
  sign.defaultDuration = 30 * kMinute;
  sign.must = true;
  block.GetAction(plan_.actions, 1)->defaultDuration = 90 * kMinute;
  // Ten hours on the block itself would stand out in the totals if it were counted beside the
  // actions.
  block.defaultDuration = 600 * kMinute;
  AddBlock("Website live", {"Pick a name"}).GetAction(plan_.actions, 0)->defaultDuration = 15 * kMinute;
  // 30 and 90 minutes make 2h0m, and only the first action is a must, which gives 30m.
  EXPECT_EQ(TotalsLine(Model().BlockTotals(0)), "Total Est. Time: 2h0m     Total Must Time: 30m");
  EXPECT_EQ(TotalsLine(Model().BlockTotals(2)), "Total Est. Time: 0m     Total Must Time: 0m") << "empty section";
  // The project total adds the second block's 15 minutes: 120 + 15 = 135, or 2h15m.
  EXPECT_EQ(TotalsLine(Model().PageTotals()), "Total Est. Time: 2h15m     Total Must Time: 30m")
      << "block durations are not counted";
}

TEST_F(ProjectMasterPlanTest, TheComposedTitlesFollowLeverageAndDateEdits) {
  CVELMBlock& block = AddBlock("Shop open", {});
  // Setting the field does not rebuild the titles. The edit on the next line does, and it picks up
  // the flag at the same time.
  block.keyResult = true;
  Model().EndEdit(Cell(0, PlanColumn::Leverage, 0), "phone");
  EXPECT_EQ(block.numberedFullLabel, " {KR} (-phone) Shop open");
  // The dialog takes its date from this queue, so the date must be there before the click.
  services_.dialogs.dates.push_back(MakeLocalTime(1999, 3, 3));
  Model().ClickDialog(Cell(0, PlanColumn::ByWhen, 0));
  EXPECT_EQ(block.numberedFullLabel, " {KR} (3/3-phone) Shop open");
  EXPECT_EQ(block.numberedNickLabel, " {KR} (3/3-phone) Shop open");
  Model().EndEdit(Cell(0, PlanColumn::Outcome, 0), "Shop open by May");
  EXPECT_EQ(block.outcome, "Shop open by May");
  EXPECT_EQ(block.numberedFullLabel, " {KR} (3/3-phone) Shop open by May");
}

TEST_F(ProjectMasterPlanTest, TheOutcomeMenuCopiesToTheGamePlanAndTheEmptySectionsMakesNothing) {
  // The entry appears near the end of the menu below, and its command creates a block when it is
  // used in the empty section.
  plan_.outcomeLists.AddEntry("Listed", -1, -1);
  // The copy command needs a game plan to copy into.
  project_.AddGamePlan(MakeLocalTime(1999, 6, 13));
  AddBlock("Shop open", {"Sign the lease"});
  EXPECT_EQ(MenuAt(0, PlanColumn::Outcome, 0),
            (Lines{"&Move VELM Block...", "-", "&Delete VELM Block", "Delete &Action~", "-", "&Export VELM Block", "-",
                   "Hide Indicators", "View Outcome by Nick Name", "-", "Copy VELM Block to Game Plan", "-", "Listed",
                   "-", "Create/Edit Outcome List..."}));
  // On an action's row, the fourth line comes without the tilde that it has in the menu of the
  // outcome cell.
  EXPECT_EQ(MenuAt(0, PlanColumn::Action, 1)[3], "Delete &Action");

  Model().RunCommand(Cell(0, PlanColumn::Outcome, 0), command::kCopyBlockToGamePlan);
  ASSERT_EQ(project_.GetGamePlan(0)->GetSectionCount(), 1);
  EXPECT_EQ(project_.GetGamePlan(0)->GetSection(0)->name, "Shop open");

  // The lines are not compared. The call only makes sure that the empty section has a menu too.
  MenuAt(1, PlanColumn::Outcome, 0);
  // These commands act on an existing block. In the empty section they must neither create one nor
  // fall back on the real block in section 0, so the count stays at 1 after each.
  for (const int command : {command::kMoveBlock, command::kDeleteBlock, command::kDeleteAction,
                            command::kCopyBlockToGamePlan, command::kExportBlock}) {
    Model().RunCommand(Cell(1, PlanColumn::Outcome, 0), command);
    EXPECT_EQ(project_.GetBlockCount(plan_.blocks, false), 1) << command;
  }
  EXPECT_TRUE(services_.ui.fileDialogs().empty()) << "nothing to export";
  Model().RunCommand(Cell(1, PlanColumn::Outcome, 0), command::kFirstListedOutcome);
  ASSERT_EQ(project_.GetBlockCount(plan_.blocks, false), 2) << "a listed outcome makes the block";
  EXPECT_EQ(Text(1, PlanColumn::Outcome, 0), "Listed");
}

TEST_F(ProjectMasterPlanTest, MovedAndDeletedBlocksLeaveTheProjectRenumbered) {
  AddBlock("First", {});
  AddBlock("Second", {});
  AddBlock("Third", {});
  Model().RunCommand(Cell(0, PlanColumn::Outcome, 0), command::kDeleteBlock);
  // The remaining blocks move up a section and are numbered again from 1.
  EXPECT_EQ((Lines{Text(0, PlanColumn::Outcome, 0), Text(0, PlanColumn::Number, 0), Text(1, PlanColumn::Number, 0)}),
            (Lines{"Second", "1", "2"}));
  // Gives the move a day as its destination. The block then leaves the project, so only "Second"
  // remains.
  services_.dialogs.places.push_back(MoveBlockChoice{MakeLocalTime(1999, 6, 15), BlockTarget::Daily, -1, false});
  EXPECT_EQ(Model().RunCommand(Cell(1, PlanColumn::Outcome, 0), command::kMoveBlock).refresh, Refresh::All);
  ASSERT_EQ(project_.GetBlockCount(plan_.blocks, false), 1);
  EXPECT_EQ(Text(0, PlanColumn::Outcome, 0), "Second");
  // An empty choice stands for a cancelled dialog, and the command then asks for no refresh.
  services_.dialogs.places.push_back(std::nullopt);
  EXPECT_EQ(Model().RunCommand(Cell(0, PlanColumn::Outcome, 0), command::kMoveBlock).refresh, Refresh::None);
  EXPECT_EQ(project_.GetBlockCount(plan_.blocks, false), 1) << "a cancelled move keeps the block";
}

}  // namespace
}  // namespace velm
