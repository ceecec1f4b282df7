/*
 * Drives the daily master plan the way a grid would: it asks for section and item counts, texts,
 * colours and menus, ends edits, toggles ticks and runs menu commands. A section stands for a
 * block, with the block itself in row 0 and its actions from row 1, followed on screen by an empty
 * row and an empty last section for new entries. Edits are written to the plan, so a model built
 * afterwards sees them. The returned refresh tells the grid how much to redraw. Scripted services
 * stand in for the dialogs a command opens.
 */
#include "planners/master_plan.h"

#include <gtest/gtest.h>

#include "core/command_ids.h"
#include "core/numbering.h"
#include "core/plan.h"
#include "planners/daily_master_plan.h"
#include "platform/sound_player.h"
#include "tests/support/sample_plan.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scripted_grid_services.h"
#include "tests/support/scripted_menus.h"
#include "tests/support/typed_edit.h"

namespace velm {
namespace {

using test::MenuLines;
// Time spans count seconds, so 45 * kMinute is 2700 and shows as "45m".
constexpr TimeSpan kMinute = 60;
constexpr const char* kNeedsAction = "You must enter an action first.";

// Takes the section, the column and the row within the section; row 0 is the block's own.
GridCell Cell(int s, PlanColumn column, int i) { return {s, static_cast<int>(column), i}; }

class DailyMasterPlanTest : public testing::Test {
 protected:
  // Fetched through the plan on each call, so tests read the day as the plan holds it now.
  CDayPlan& day() { return plan.dayPlans.IndexedDay(tuesday, plan); }
  // Builds a new model each time, so what a helper reads comes from the plan and not from a model
  // an earlier step used.
  DailyMasterPlan Model() { return DailyMasterPlan(plan, day(), display, services); }
  // A block typed into the empty section, with its actions typed under it.
  CVELMBlock& TypeBlock(const std::string& outcome, std::initializer_list<const char*> actions) {
    // The empty section is the last one when not printing, so its index is the count less one.
    // Typing the outcome there creates the block at that same index.
    const int s = Model().SectionCount(false) - 1;
    Model().EndEdit(Cell(s, PlanColumn::Outcome, 0), outcome);
    int row = 1;
    // Each text goes into the row just after the last action, which is the empty row: 1 for the
    // first action, 2 for the second.
    for (const char* text : actions) Model().EndEdit(Cell(s, PlanColumn::Action, row++), text);
    return *Model().Block(s);
  }
  std::string Text(int s, PlanColumn column, int i) {
    return Model().Text(Cell(s, column, i), false).value_or("<none>");
  }
  Refresh Typed(int s, PlanColumn column, int i, const std::string& text) {
    return Model().EndEdit(Cell(s, column, i), text).refresh;
  }
  std::vector<std::string> MenuAt(int s, PlanColumn column, int i) {
    // Expects a cell that has a menu; a cell whose menu is refused is tested through RefuseMenu
    // instead.
    return MenuLines(Model().ContextMenu(Cell(s, column, i)).value().items);
  }

  test::ScopedTimeZone zone{test::kNewYork};
  Plan plan;
  const Time tuesday = MakeLocalTime(1999, 6, 15);
  // Declared before display, which is built on it. Setting it to 1 later switches the same display
  // from outcomes to nick names.
  std::int32_t nickNames = 0;
  OutcomeDisplay display{nickNames};
  test::ScriptedGridServices services;
};

TEST_F(DailyMasterPlanTest, AnEmptyDayOffersOneEmptySectionForANewBlock) {
  DailyMasterPlan model = Model();
  EXPECT_EQ(model.SectionCount(false), 1);
  EXPECT_EQ(model.SectionCount(true), 0) << "printing shows no empty section";
  // The two items are the block's row and one empty action row; the outcome column has the block's
  // row alone.
  EXPECT_EQ(model.ItemCount(0, static_cast<int>(PlanColumn::Action), false), 2);
  EXPECT_EQ(model.ItemCount(0, static_cast<int>(PlanColumn::Outcome), false), 1);
  EXPECT_EQ(model.Color(Cell(0, PlanColumn::Action, 0)), kPaletteDarkGrey);
  EXPECT_EQ(model.Color(Cell(0, PlanColumn::Purpose, 0)), kPalettePaleYellow);
  EXPECT_EQ(model.Color(Cell(0, PlanColumn::Edge, 0)), kPaletteBlack);
  EXPECT_EQ(model.Color(Cell(0, PlanColumn::Action, 1)), kPaletteWhite);
  EXPECT_FALSE(model.Enabled(Cell(0, PlanColumn::Action, 0)));
  EXPECT_FALSE(model.Enabled(Cell(0, PlanColumn::Edge, 1)));
  EXPECT_EQ(model.RefuseMenu(Cell(0, PlanColumn::Number, 0)).message, "You must enter an outcome first.");
  EXPECT_EQ(TotalsLine(model.PageTotals()), "Total Est. Time: 0m     Total Must Time: 0m");
  // Ending an edit with no text in the empty section must neither create a block nor report a
  // change to the page.
  const GridResult nothing = model.EndEdit(Cell(0, PlanColumn::Outcome, 0), "");
  EXPECT_EQ(nothing.refresh, Refresh::None);
  EXPECT_FALSE(nothing.pageChanged);
  EXPECT_EQ(day().GetBlockCount(), 0) << "an empty text makes nothing";
}

TEST_F(DailyMasterPlanTest, TypedOutcomesFillTheNickNameOrTheOutcomeByTheView) {
  const std::string sixty(60, 'x');
  CVELMBlock& block = TypeBlock(sixty, {});
  EXPECT_EQ(block.outcome, sixty);
  // The nick name is filled from the typed outcome but cut to 50 characters, while the outcome
  // keeps its 60.
  EXPECT_EQ(block.nickName, std::string(50, 'x'));
  EXPECT_EQ(Typed(0, PlanColumn::Outcome, 0, "Shorter"), Refresh::Cell);
  EXPECT_EQ(block.nickName, std::string(50, 'x')) << "a nick name once made stays";

  nickNames = 1;
  // Section 0 now holds a block, so section 1 is the empty one and typing there creates the second
  // block.
  Typed(1, PlanColumn::Outcome, 0, "Nick only");
  CVELMBlock& second = *Model().Block(1);
  EXPECT_EQ(second.nickName, "Nick only");
  EXPECT_EQ(second.outcome, "Nick only") << "an empty outcome takes the typed nick name";
  EXPECT_EQ(Text(1, PlanColumn::Outcome, 0), "Nick only");
  // The first block's outcome is "Shorter" by now, so 50 x's show that the cell displays the nick
  // name.
  EXPECT_EQ(Text(0, PlanColumn::Outcome, 0), std::string(50, 'x'));
}

TEST_F(DailyMasterPlanTest, ActionsAreTypedIntoTheEmptyRowAndGoWhenCleared) {
  TypeBlock("Ship v2", {"Write the notes", "Test"});
  const int action = static_cast<int>(PlanColumn::Action);
  // Four items: the block's row, two actions and the empty row.
  EXPECT_EQ(Model().ItemCount(0, action, false), 4);
  EXPECT_EQ(Text(0, PlanColumn::Action, 2), "Test");
  EXPECT_EQ(Text(0, PlanColumn::Number, 2), "2");
  // Clearing the text removes the action, so the ones below move up and the whole section needs
  // showing afresh.
  EXPECT_EQ(Typed(0, PlanColumn::Action, 1, ""), Refresh::Section);
  EXPECT_EQ(Text(0, PlanColumn::Action, 1), "Test");
  EXPECT_EQ(Model().ItemCount(0, action, false), 3);
  // With one action left, row 2 is the empty row again, and there is no action to give a number
  // to.
  EXPECT_EQ(Model().RefuseMenu(Cell(0, PlanColumn::Number, 2)).message, kNeedsAction);
}

// Each edit asks the grid to show afresh only what it changed, one after the
// other over the same day.
TEST_F(DailyMasterPlanTest, AnEndedEditRefreshesOnlyWhatItChanged) {
  TypeBlock("Ship v2", {"Write the notes", "Test"});
  TypeBlock("Hire", {"Post the ad"});
  // The order matters, since rows and sections shift as the edits run. Once action 1 is cleared,
  // "Release" moves from row 3 to row 2, which makes row 3 the empty row that takes nothing. The
  // two new blocks push the empty section from 2 to 3 and then to 4.
  const test::RefreshingEdit<PlanColumn> edits[] = {
      {"a block's outcome", 0, PlanColumn::Outcome, 0, "Ship v3", Refresh::Cell},
      {"a block's purpose", 0, PlanColumn::Purpose, 0, "Growth", Refresh::Cell},
      {"a block's leverage", 0, PlanColumn::Leverage, 0, "L", Refresh::Cell},
      {"an action's text", 0, PlanColumn::Action, 1, "Write all the notes", Refresh::Cell},
      {"an action's leverage", 0, PlanColumn::Leverage, 2, "x", Refresh::Cell},
      {"an action typed into the empty row", 0, PlanColumn::Action, 3, "Release", Refresh::FromCell},
      {"an action cleared", 0, PlanColumn::Action, 1, "", Refresh::Section},
      {"nothing typed into the empty row", 0, PlanColumn::Action, 3, "", Refresh::None},
      {"an outcome typed into the empty section", 2, PlanColumn::Outcome, 0, "Plan Q3", Refresh::Section},
      {"an action typed into the empty section", 3, PlanColumn::Action, 1, "Call", Refresh::Section},
      {"nothing typed into the empty section", 4, PlanColumn::Purpose, 0, "", Refresh::None},
  };
  for (const auto& edit : edits) {
    EXPECT_EQ(Typed(edit.s, edit.column, edit.i, edit.text), edit.refresh) << edit.name;
  }
  // Two blocks were typed at the start and two by the edits; the empty texts added none.
  EXPECT_EQ(day().GetBlockCount(), 4);
  EXPECT_EQ(Text(0, PlanColumn::Action, 2), "Release");
}

TEST_F(DailyMasterPlanTest, TotalsCountTheActionsShownAndFootersEveryActionsDefault) {
  CVELMBlock& block = TypeBlock("Ship v2", {"Write", "Test"});
  block.GetAction(plan.actions, 0)->defaultDuration = 45 * kMinute;
  block.GetAction(plan.actions, 1)->defaultDuration = 45 * kMinute;
  block.GetAction(plan.actions, 1)->must = true;
  // Built after the durations and the must mark were set directly on the actions. The sum is 45 +
  // 45 minutes, 1h30m, of which the must action makes 45m.
  DailyMasterPlan model = Model();
  EXPECT_EQ(TotalsLine(model.PageTotals()), "Total Est. Time: 1h30m     Total Must Time: 45m");
  EXPECT_EQ(TotalsLine(model.BlockTotals(0)), "Total Est. Time: 1h30m     Total Must Time: 45m");
  EXPECT_EQ(Text(0, PlanColumn::Duration, 1), "45m");
}

// A project block scheduled onto the day shows its committed action with
// the day's time, on light blue rows, and cannot be moved from here.
TEST_F(DailyMasterPlanTest, ABlockScheduledOntoTheDayShowsItsCommittedTime) {
  CVELMBlock& block = *plan.blocks.NewBlock();
  block.outcome = "Home office ready";
  CAction& action = *block.AddNewAction(plan.actions);
  action.text = "Run the cable";
  action.defaultDuration = 60 * kMinute;
  block.AddNewAction(plan.actions)->text = "Not committed today";
  block.schedule.SetDay(plan, tuesday, true, 0, false);
  block.schedule.CommitDay(tuesday);
  action.schedule.SetDay(plan, tuesday, true, 20 * kMinute, true);
  // The schedules were set on the block and action directly, so the day's index is rebuilt before
  // the model reads which blocks belong to the day.
  day().RebuildIndex(plan);
  DailyMasterPlan model = Model();
  // Counted as for printing, which leaves out the empty section, so 1 is the scheduled block
  // alone.
  ASSERT_EQ(model.SectionCount(true), 1);
  EXPECT_EQ(model.ItemCount(0, static_cast<int>(PlanColumn::Action), true), 2) << "only the committed action";
  // The 20 minutes set for this day win over the action's default of 60, in the cell and in the
  // page total below.
  EXPECT_EQ(Text(0, PlanColumn::Duration, 1), "20m");
  EXPECT_EQ(model.Color(Cell(0, PlanColumn::Action, 1)), kPaletteLightBlue);
  EXPECT_EQ(TotalsLine(model.PageTotals()), "Total Est. Time: 20m     Total Must Time: 0m");
  const PopupMenu menu = model.ContextMenu(Cell(0, PlanColumn::Action, 1)).value();
  EXPECT_FALSE(FindMenuCommand(menu.items, command::kMoveBlock)->enabled);
}

TEST_F(DailyMasterPlanTest, DoneRowsAreGreyAndOnlyTheirTickStaysEnabled) {
  TypeBlock("Ship v2", {"Write"});
  EXPECT_EQ(Model().Toggle(Cell(0, PlanColumn::Done, 1)).sound, SoundPlayer::kCheck) << "ticked: the check sound";
  // A new model is built after the toggle, so the colour and enabled state come from the stored
  // tick.
  DailyMasterPlan model = Model();
  EXPECT_EQ(model.Color(Cell(0, PlanColumn::Action, 1)), kPaletteGrey);
  EXPECT_TRUE(model.Enabled(Cell(0, PlanColumn::Done, 1)));
  EXPECT_FALSE(model.Enabled(Cell(0, PlanColumn::Action, 1)));
  EXPECT_EQ(Model().Toggle(Cell(0, PlanColumn::Done, 1)).sound, 0) << "unticked: no sound";
  // Row 0 ticks the block itself. The action was unticked just before, so its disabled tick below
  // comes from the block being done.
  Model().Toggle(Cell(0, PlanColumn::Done, 0));
  const DailyMasterPlan accomplished = Model();
  EXPECT_EQ(accomplished.Color(Cell(0, PlanColumn::Purpose, 0)), kPaletteGrey);
  EXPECT_TRUE(accomplished.Enabled(Cell(0, PlanColumn::Done, 0)));
  // While the block is done, its actions' ticks are locked too; the block's own tick stays usable
  // so that it can be undone.
  EXPECT_FALSE(accomplished.Enabled(Cell(0, PlanColumn::Done, 1)));
  EXPECT_FALSE(accomplished.Enabled(Cell(0, PlanColumn::P, 0)));
}

TEST_F(DailyMasterPlanTest, AMustNumberMovesTheThirdBlockFirst) {
  for (const char* outcome : {"A", "B", "C"}) TypeBlock(outcome, {});
  DailyMasterPlan model = Model();
  EXPECT_EQ(MenuLines(model.CellMenu(Cell(2, PlanColumn::Number, 0)).value().items).front(), "1");
  // The command id carries the wanted number as an offset from the base, so base + 1 asks for must
  // number 1. Blocks move between sections, hence the refresh of everything.
  EXPECT_EQ(model.RunCommand(Cell(2, PlanColumn::Number, 0), velm::kMustNumberBase + 1).refresh, Refresh::All);
  EXPECT_EQ(Text(0, PlanColumn::Outcome, 0), "C");
  EXPECT_EQ(Text(0, PlanColumn::Number, 0), "1*");
  // The block that was first gives way and becomes the second, with a plain number.
  EXPECT_EQ(Text(1, PlanColumn::Number, 0), "2");
}

TEST_F(DailyMasterPlanTest, TheMenusListTenOutcomesAndTwentyPurposesAtMost) {
  TypeBlock("Ship v2", {});
  const auto lines = [&](PlanColumn column) { return MenuAt(0, column, 0); };
  auto has = [](const std::vector<std::string>& all, const std::string& line) {
    return std::find(all.begin(), all.end(), line) != all.end();
  };
  EXPECT_TRUE(has(lines(PlanColumn::Outcome), "<No Outcomes>~"));
  // Nine entries and the long one below make exactly ten, which fit without the "More" line; the
  // eleventh brings it up.
  for (int k = 0; k < 9; ++k) plan.outcomeLists.AddEntry("Outcome " + std::to_string(k), -1, -1);
  plan.outcomeLists.AddEntry(std::string(45, 'o'), -1, -1);
  EXPECT_FALSE(has(lines(PlanColumn::Outcome), "More Outcomes..."));
  // The entry has 45 characters; the menu shows 40 of them and three dots.
  EXPECT_TRUE(has(lines(PlanColumn::Outcome), std::string(40, 'o') + "...")) << "cut to 40 characters";
  plan.outcomeLists.AddEntry("Eleventh", -1, -1);
  EXPECT_TRUE(has(lines(PlanColumn::Outcome), "More Outcomes..."));

  for (int k = 0; k < 20; ++k) plan.purposes.AddPurpose("Purpose " + std::to_string(k));
  EXPECT_FALSE(has(lines(PlanColumn::Purpose), "More Purposes..."));
  // Counting starts at 0, so "Purpose 19" is the twentieth and the last one to be listed.
  EXPECT_TRUE(has(lines(PlanColumn::Purpose), "Purpose 19"));
  plan.purposes.AddPurpose("Twenty-first");
  EXPECT_TRUE(has(lines(PlanColumn::Purpose), "More Purposes..."));
  EXPECT_FALSE(has(lines(PlanColumn::Purpose), "Twenty-first"));
  EXPECT_FALSE(has(lines(PlanColumn::Action), "More Purposes...")) << "the lists belong to their columns";
}

// A menu opened on the empty section makes no block; a command that needs
// one does.
TEST_F(DailyMasterPlanTest, TheEmptySectionsMenuMakesABlockOnlyForACommandThatNeedsOne) {
  plan.outcomeLists.AddEntry(std::string(60, 'y'), -1, -1);
  DailyMasterPlan model = Model();
  const GridCell outcome = Cell(0, PlanColumn::Outcome, 0);
  model.ContextMenu(outcome);
  EXPECT_EQ(day().GetBlockCount(), 0);
  // Moving needs an existing block, so on the empty section the command does nothing and creates
  // none.
  EXPECT_EQ(model.RunCommand(outcome, command::kMoveBlock).refresh, Refresh::None) << "nothing to move";
  EXPECT_EQ(day().GetBlockCount(), 0);
  // Choosing a listed outcome needs a block to hold it, so this command creates one first and then
  // fills it.
  model.RunCommand(outcome, command::kFirstListedOutcome);
  ASSERT_EQ(day().GetBlockCount(), 1);
  EXPECT_EQ(Model().Block(0)->nickName, std::string(50, 'y')) << "the nick name is renewed with the outcome";
}

TEST_F(DailyMasterPlanTest, ScheduledItemsAreMarkedWhileIndicatorsShow) {
  TypeBlock("Ship v2", {"Write the notes"});
  test::ScriptedEventDialog& dialog = services.events;
  const GridCell action = Cell(0, PlanColumn::Action, 1);
  // No answer stands for a cancelled dialog: no event may be added and nothing refreshed.
  dialog.answers.push_back(std::nullopt);
  EXPECT_EQ(Model().RunCommand(action, command::kScheduleItem).refresh, Refresh::None);
  EXPECT_EQ(day().GetEventCount(), 0);
  // Replays what the dialog was offered in the cancelled run, as if the user accepted it
  // unchanged. That run must come first, or there is no preset to copy.
  dialog.answers.push_back(dialog.presets.back());
  EXPECT_EQ(Model().RunCommand(action, command::kScheduleItem).refresh, Refresh::FromCell);
  EXPECT_EQ(dialog.presets.back().start, test::EventTime(9, 0));
  EXPECT_EQ(dialog.presets.back().text, "Write the notes");
  ASSERT_EQ(day().GetEventCount(), 1);
  EXPECT_EQ(Text(0, PlanColumn::Action, 1), "(S) Write the notes");
  // The second argument says the cell is being edited. The mark is left out there, since an ended
  // edit stores the text it is given.
  EXPECT_EQ(Model().Text(action, true), "Write the notes") << "not while editing";
  // Changes the display the fixture shares with its models, so the next model drops the mark while
  // the event stays on the day.
  display.indicators = false;
  EXPECT_EQ(Text(0, PlanColumn::Action, 1), "Write the notes") << "indicators hidden";
  EXPECT_EQ(Text(0, PlanColumn::Outcome, 0), "Ship v2");
}

}  // namespace
}  // namespace velm
