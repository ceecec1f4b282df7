/*
 * Checks the grid that lists a project's blocks, with an empty row below them on screen where a
 * new one can be started. Cells are addressed with the column before the row. Edits, toggles,
 * dialogs and menu commands change the block in the plan and return a GridResult that says what to
 * redraw, which sound to play or which message to show. Dialog answers come from queues in
 * services_, so a test must push them before the click or command that asks for them.
 */
#include "projects/must_outcome_grid.h"

#include <gtest/gtest.h>

#include "core/command_ids.h"
#include "core/plan.h"
#include "platform/sound_player.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scripted_grid_services.h"
#include "tests/support/scripted_menus.h"

namespace velm {
namespace {

using Columns = ProjectMustOutcomes;
using test::MenuLines;
using Lines = std::vector<std::string>;

const std::string kNeedsOutcome = "You must enter an outcome first.";

// The plan owns the project; the returned pointer is good only as long as the plan keeps it. The
// id is set to 3 so that a test can find it again in the projectId of a block made by the grid.
CVELMProject* NewProject(Plan& plan) {
  auto owned = std::make_unique<CVELMProject>();
  owned->id = 3;
  return plan.projects.Append(std::move(owned));
}

// The order of the members matters, as C++ builds them from top to bottom: the project needs the
// plan, and the grid takes the plan, project, display and services, so it comes last and is
// destroyed first. Changing nickNames_ in a test reaches the grid through display_.
class ProjectMustOutcomeGrid : public testing::Test {
 protected:
  CVELMBlock& AddBlock(const std::string& outcome, bool must = true) {
    CVELMBlock& block = *project_->AddNewBlock(plan_.blocks, must);
    block.outcome = outcome;
    // The nick name is the first four characters, so "Call the bank" gets "Call" and a test can
    // tell which of the two texts a cell shows.
    block.nickName = outcome.substr(0, 4);
    return block;
  }
  CVELMBlock& BlockAt(int i) { return *project_->GetBlock(plan_.blocks, i, false); }
  int Rows(bool printing = false) const { return grid_.ItemCount(0, Columns::kOutcome, printing); }
  std::string TextOf(int i, int column, bool forEdit = false) const {
    // The marker keeps a cell that gives no text at all apart from one whose text is empty.
    return grid_.Text({0, column, i}, forEdit).value_or("<none>");
  }
  void AddOutcomeListEntries(int count) {
    for (int k = 0; k < count; ++k) plan_.outcomeLists.AddEntry("Listed outcome " + std::to_string(k), -1, -1);
  }

  test::ScopedTimeZone zone_{test::kNewYork};
  Plan plan_;
  CVELMProject* project_ = NewProject(plan_);
  std::int32_t nickNames_ = 0;
  OutcomeDisplay display_{nickNames_};
  test::ScriptedGridServices services_;
  ProjectMustOutcomes grid_{plan_, *project_, display_, services_};
};

TEST_F(ProjectMustOutcomeGrid, RowsAreTheProjectsBlocksAndAnEmptyRowOnScreen) {
  AddBlock("First", false);
  AddBlock("Second");
  AddBlock("Third");
  EXPECT_EQ(Rows(), 4);
  EXPECT_EQ(Rows(true), 3) << "printed without the empty row";
  // The star stands for the must flag: the first block was added without it, the other two with
  // it.
  EXPECT_EQ(TextOf(0, Columns::kNumber), "1");
  EXPECT_EQ(TextOf(1, Columns::kNumber), "2*");
  EXPECT_EQ(TextOf(3, Columns::kOutcome), "<none>");
  EXPECT_EQ(grid_.Color({0, Columns::kOutcome, 3}), kPalettePaleYellow);
  EXPECT_EQ(grid_.Color({0, Columns::kLeverage, 3}), kPaletteWhite);
}

TEST_F(ProjectMustOutcomeGrid, AnOutcomeTypedIntoTheEmptyRowMakesAMustOutcomeBlock) {
  AddBlock("One");
  AddBlock("Two");
  AddBlock("Three");
  // The text has 62 characters, more than the 50 a nick name takes from it, so the nick name ends
  // at "before the" while the block keeps its place as row 3.
  const std::string typed = "Land the contract with the city council before the end of June";
  const GridResult result = grid_.EndEdit({0, Columns::kOutcome, 3}, typed);
  EXPECT_EQ(result.refresh, Refresh::All);
  EXPECT_TRUE(result.pageChanged);
  ASSERT_EQ(Rows(), 5);
  EXPECT_EQ(TextOf(3, Columns::kNumber), "4*");
  EXPECT_EQ(BlockAt(3).nickName, typed.substr(0, 50));
  EXPECT_EQ(BlockAt(3).projectId, 3);

  // The new block has pushed the empty row down to 4. Clearing that row must not create a block,
  // or leaving its editor without typing would add one.
  grid_.EndEdit({0, Columns::kOutcome, 4}, "");
  EXPECT_EQ(Rows(), 5) << "an empty text makes nothing";
  grid_.EndEdit({0, Columns::kLeverage, 4}, "JD");
  EXPECT_EQ(TextOf(4, Columns::kNumber), "5*") << "leverage typed there makes a block too";
}

TEST_F(ProjectMustOutcomeGrid, TypedOutcomesFollowTheNickNameSwitch) {
  CVELMBlock& block = AddBlock("Full text");
  // The switch decides both what the cell shows and which field an edit changes, so the full
  // outcome stays as it was.
  nickNames_ = 1;
  EXPECT_EQ(TextOf(0, Columns::kOutcome), "Full");
  grid_.EndEdit({0, Columns::kOutcome, 0}, "Nick");
  EXPECT_EQ(block.nickName, "Nick");
  EXPECT_EQ(block.outcome, "Full text");
}

TEST_F(ProjectMustOutcomeGrid, KeyResultsShowTheirMarkWhileIndicatorsShow) {
  CVELMBlock& block = AddBlock("Win the bid");
  grid_.RunCommand({0, Columns::kOutcome, 0}, command::kKeyResult);
  EXPECT_TRUE(block.keyResult);
  EXPECT_EQ(TextOf(0, Columns::kOutcome), " {KR} Win the bid");
  // The mark belongs to the display only. If the editor opened with it, ending the edit would
  // store " {KR} " as part of the outcome.
  EXPECT_EQ(TextOf(0, Columns::kOutcome, true), "Win the bid") << "the editor opens on the stored text";
  EXPECT_EQ(block.numberedFullLabel, " {KR} (-) Win the bid");
  EXPECT_EQ(MenuLines(grid_.ContextMenu({0, Columns::kOutcome, 0})->items)[0],
            "Remove Outcome from Key Results List");

  grid_.RunCommand({0, Columns::kOutcome, 0}, command::kIndicators);
  EXPECT_EQ(TextOf(0, Columns::kOutcome), "Win the bid");
  EXPECT_EQ(MenuLines(grid_.ContextMenu({0, Columns::kOutcome, 0})->items)[2], "Show Indicators");
  grid_.EndEdit({0, Columns::kOutcome, 0}, "Win the bid again");
  EXPECT_EQ(block.outcome, "Win the bid again");
}

TEST_F(ProjectMustOutcomeGrid, DateAndLeverageRenewTheComposedTitles) {
  CVELMBlock& block = AddBlock("Call the bank");
  grid_.EndEdit({0, Columns::kLeverage, 0}, "phone");
  EXPECT_EQ(block.numberedFullLabel, "(-phone) Call the bank");
  // One date is queued, so the first click gets it and the second finds the queue empty and counts
  // as cancelled, leaving the date set. The cell pads the date to 03/03/99, while the titles use
  // 3/3 followed by the leverage.
  services_.dialogs.dates.push_back(MakeLocalTime(1999, 3, 3));
  const GridResult result = grid_.ClickDialog({0, Columns::kByWhen, 0});
  EXPECT_EQ(result.refresh, Refresh::Cell);
  EXPECT_EQ(TextOf(0, Columns::kByWhen), "03/03/99");
  EXPECT_EQ(block.numberedFullLabel, "(3/3-phone) Call the bank");
  EXPECT_EQ(block.numberedNickLabel, "(3/3-phone) Call");

  EXPECT_EQ(grid_.ClickDialog({0, Columns::kByWhen, 0}).refresh, Refresh::None) << "cancelled";
  EXPECT_TRUE(block.hasDate);
}

TEST_F(ProjectMustOutcomeGrid, TickingMGreysTheRowDisablesItsCellsAndPlaysTheCheckSound) {
  AddBlock("Done soon");
  GridResult result = grid_.Toggle({0, Columns::kDone, 0});
  EXPECT_EQ(result.sound, SoundPlayer::kCheck);
  EXPECT_EQ(result.refresh, Refresh::All);
  EXPECT_TRUE(grid_.Check({0, Columns::kDone, 0}));
  for (const int column : {Columns::kDone, Columns::kLeverage, Columns::kOutcome}) {
    EXPECT_EQ(grid_.Color({0, column, 0}), kPaletteGrey) << column;
  }
  // The tick cell has to stay enabled while the others are locked, since unticking it is how the
  // row is opened again.
  EXPECT_TRUE(grid_.Enabled({0, Columns::kDone, 0}));
  for (const int column : {Columns::kLeverage, Columns::kByWhen, Columns::kDuration, Columns::kNumber,
                           Columns::kOutcome}) {
    EXPECT_FALSE(grid_.Enabled({0, column, 0})) << column;
  }
  result = grid_.Toggle({0, Columns::kDone, 0});
  EXPECT_EQ(result.sound, 0) << "unticked";
  EXPECT_EQ(grid_.Color({0, Columns::kOutcome, 0}), kPalettePaleYellow);
}

TEST_F(ProjectMustOutcomeGrid, TheEmptyRowsCellsAskForAnOutcomeFirst) {
  AddBlock("Only");
  EXPECT_EQ(grid_.Toggle({0, Columns::kDone, 1}).message, kNeedsOutcome);
  EXPECT_EQ(grid_.ClickDialog({0, Columns::kByWhen, 1}).message, kNeedsOutcome);
  EXPECT_EQ(grid_.ClickDialog({0, Columns::kDuration, 1}).message, kNeedsOutcome);
  EXPECT_EQ(grid_.RefuseMenu({0, Columns::kNumber, 1}).message, kNeedsOutcome);
  // No recorded preset means the date dialog was never opened: the refusal comes before the
  // question, and no block is made for it.
  EXPECT_TRUE(services_.dialogs.datePresets.empty());
  EXPECT_EQ(Rows(), 2);
}

TEST_F(ProjectMustOutcomeGrid, TheNumberPopupMovesABlockAndSetsItsMustFlag) {
  AddBlock("A", false);
  AddBlock("B", false);
  AddBlock("C", false);
  EXPECT_EQ(grid_.RefuseMenu({0, Columns::kNumber, 2}).message, "");
  const auto menu = grid_.CellMenu({0, Columns::kNumber, 2});
  ASSERT_TRUE(menu);
  EXPECT_EQ(MenuLines(menu->items), (Lines{"1", "2", "3*", "|1*", "2*", "3*"}));
  // Command 201 moves the third block to the first place and sets its must flag. A and B each move
  // down one place, keep their order and stay without the flag.
  grid_.RunCommand({0, Columns::kNumber, 2}, 201);
  EXPECT_EQ(TextOf(0, Columns::kOutcome) + TextOf(0, Columns::kNumber), "C1*");
  EXPECT_EQ(TextOf(1, Columns::kOutcome) + TextOf(1, Columns::kNumber), "A2");
  EXPECT_EQ(TextOf(2, Columns::kOutcome) + TextOf(2, Columns::kNumber), "B3");
}

TEST_F(ProjectMustOutcomeGrid, TheDurationDialogChangesTheTotal) {
  AddBlock("A").defaultDuration = kSecondsPerDay + 2 * kSecondsPerHour;
  // A day counts as 24 hours here, so 26 hours read 1d2h0m. The dialog then replaces A's duration
  // with 30 minutes, and adding B's 26 hours gives 1d2h30m. Leading units that are zero are left
  // out, as in 30m, but zero minutes after hours are written.
  EXPECT_EQ(grid_.TotalText(), "Total Time: 1d2h0m");
  services_.dialogs.durations.push_back(30 * 60);
  const GridResult result = grid_.ClickDialog({0, Columns::kDuration, 0});
  EXPECT_TRUE(result.pageChanged);
  EXPECT_EQ(TextOf(0, Columns::kDuration), "30m");
  AddBlock("B").defaultDuration = kSecondsPerDay + 2 * kSecondsPerHour;
  EXPECT_EQ(grid_.TotalText(), "Total Time: 1d2h30m");
}

// A right click on the empty row makes no block; only a command that needs
// one does, so a dismissed menu changes nothing.
TEST_F(ProjectMustOutcomeGrid, TheEmptyRowsMenuMakesABlockOnlyForACommandThatNeedsOne) {
  AddBlock("A");
  AddBlock("B");
  AddBlock("C");
  const auto menu = grid_.ContextMenu({0, Columns::kOutcome, 3});
  ASSERT_TRUE(menu);
  EXPECT_EQ(MenuLines(menu->items),
            (Lines{"Designate Outcome as a Key Result", "-", "Hide Indicators", "View Outcome by Nick Name", "-",
                   "<No Outcomes>~", "-", "Create/Edit Outcome List..."}));
  EXPECT_EQ(Rows(), 4);
  // These three commands change the display or open the list, so they work without a block. The
  // list opens with the keys -1, -1, the same pair the tests give their own entries.
  grid_.RunCommand({0, Columns::kOutcome, 3}, command::kIndicators);
  grid_.RunCommand({0, Columns::kOutcome, 3}, command::kOutcomeList);
  grid_.RunCommand({0, Columns::kOutcome, 3}, command::kNickNames);
  EXPECT_EQ(nickNames_, 1);
  EXPECT_EQ(services_.dialogs.outcomeListKeys, (std::vector<test::KeyPair>{{-1, -1}}));
  EXPECT_EQ(Rows(), 4) << "no command so far needed a block";

  // Marking a key result needs a block to carry the mark, so one is made now. It gets no must
  // flag, unlike one made by typing into the row.
  grid_.RunCommand({0, Columns::kOutcome, 3}, command::kKeyResult);
  ASSERT_EQ(Rows(), 5);
  EXPECT_EQ(TextOf(3, Columns::kNumber), "4") << "made without the must flag";
  EXPECT_TRUE(BlockAt(3).keyResult);
}

TEST_F(ProjectMustOutcomeGrid, TheOutcomeListSetsOutcomesWithOrWithoutTheirNickName) {
  AddOutcomeListEntries(11);
  plan_.outcomeLists.AddEntry("An outcome of forty-five characters in length", -1, -1);
  CVELMBlock& block = AddBlock("Old");
  const Lines lines = MenuLines(grid_.ContextMenu({0, Columns::kOutcome, 0})->items);
  // Five fixed lines come first, then ten of the twelve entries at 5 to 14, a separator, the entry
  // for the rest, another separator and the list editor: 5 + 10 + 4 = 19.
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[5], "Listed outcome 0");
  EXPECT_EQ(lines[14], "Listed outcome 9");
  EXPECT_EQ(lines[15], "-");
  EXPECT_EQ(lines[16], "More Outcomes...");
  EXPECT_EQ(lines[18], "Create/Edit Outcome List...");

  grid_.RunCommand({0, Columns::kOutcome, 0}, command::kFirstListedOutcome + 2);
  EXPECT_EQ(block.outcome, "Listed outcome 2");
  EXPECT_EQ(block.nickName, "Listed outcome 2");

  // The choice counts from 0 through the whole list, so 11 is the twelfth entry. Its 45 characters
  // arrive uncut. An entry picked from the menu also replaces the nick name, but one from the
  // dialog does not.
  services_.dialogs.outcomeChoices.push_back(11);
  grid_.RunCommand({0, Columns::kOutcome, 0}, command::kMoreOutcomes);
  EXPECT_EQ(block.outcome, "An outcome of forty-five characters in length");
  EXPECT_EQ(block.nickName, "Listed outcome 2") << "the picker leaves the nick name";

  services_.dialogs.outcomeChoices.push_back(std::nullopt);
  grid_.RunCommand({0, Columns::kOutcome, 1}, command::kMoreOutcomes);
  EXPECT_EQ(Rows(), 2) << "a cancelled picker makes no block";
}

TEST_F(ProjectMustOutcomeGrid, ListedOutcomesAreCutToFortyCharacters) {
  plan_.outcomeLists.AddEntry(std::string(45, 'y'), -1, -1);
  // Row 0 is the empty row here, as no block was added; the menu lists the outcomes there as well.
  // Of 45 characters 40 remain, followed by three dots.
  EXPECT_EQ(MenuLines(grid_.ContextMenu({0, Columns::kOutcome, 0})->items)[5], std::string(40, 'y') + "...");
}

TEST_F(ProjectMustOutcomeGrid, TheHeaderEditsTheUltimateOutcomeAndPurpose) {
  ProjectOutcomeHeader header(*project_);
  header.EndEdit({0, ProjectOutcomeHeader::kOutcome, 0}, "A thriving shop");
  header.EndEdit({0, ProjectOutcomeHeader::kPurpose, 0}, "Freedom");
  EXPECT_EQ(project_->ultimateOutcome, "A thriving shop");
  EXPECT_EQ(project_->ultimatePurpose, "Freedom");
  EXPECT_EQ(header.Text({0, ProjectOutcomeHeader::kPurpose, 0}, false), "Freedom");
  EXPECT_EQ(header.Color({0, ProjectOutcomeHeader::kOutcome, 0}), kPalettePaleYellow);
  EXPECT_EQ(header.Color({0, ProjectOutcomeHeader::kPurpose, 0}), kPaletteWhite);
}

}  // namespace
}  // namespace velm
