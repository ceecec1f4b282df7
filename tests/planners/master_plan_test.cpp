#include "planners/master_plan.h"

#include <gtest/gtest.h>

#include "core/block_placement.h"
#include "core/plan.h"
#include "planners/daily_master_plan.h"
#include "tests/support/sample_plan.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scripted_event_dialog.h"
#include "tests/core/scripted_planner_dialogs.h"
#include "tests/support/scripted_menus.h"

namespace {

using velm::MakeLocalTime;
using velm::test::MenuLines;
constexpr velm::TimeSpan kMinute = 60;
const MasterPlan::Display kFullText{false, true};
const MasterPlan::Display kNickNames{true, true};

class DailyMasterPlanTest : public testing::Test {
 protected:
  CDayPlan& day() { return plan.dayPlans.IndexedDay(tuesday, plan); }
  DailyMasterPlan Model() { return DailyMasterPlan(plan, day()); }
  // A block typed into the empty section, with its actions typed under it.
  CVELMBlock& TypeBlock(const std::string& outcome, std::initializer_list<const char*> actions) {
    DailyMasterPlan model = Model();
    const int s = model.SectionCount(false) - 1;
    model.EndEdit(s, PlanColumn::Outcome, 0, outcome, kFullText);
    int row = 1;
    for (const char* text : actions) Model().EndEdit(s, PlanColumn::Action, row++, text, kFullText);
    return *Model().Block(s);
  }
  std::string Text(int s, PlanColumn column, int i, const MasterPlan::Display& display = kFullText) {
    return Model().Text(s, column, i, display, false).value_or("<none>");
  }

  velm::test::ScopedTimeZone zone{velm::test::kNewYork};
  Plan plan;
  const velm::Time tuesday = MakeLocalTime(1999, 6, 15);
};

TEST_F(DailyMasterPlanTest, AnEmptyDayOffersOneEmptySectionForANewBlock) {
  DailyMasterPlan model = Model();
  EXPECT_EQ(model.SectionCount(false), 1);
  EXPECT_EQ(model.SectionCount(true), 0) << "printing shows no empty section";
  EXPECT_EQ(model.ItemCount(0, PlanColumn::Action, false), 2);
  EXPECT_EQ(model.ItemCount(0, PlanColumn::Outcome, false), 1);
  EXPECT_EQ(model.Color(0, PlanColumn::Action, 0), kPaletteDarkGrey);
  EXPECT_EQ(model.Color(0, PlanColumn::Purpose, 0), kPalettePaleYellow);
  EXPECT_EQ(model.Color(0, PlanColumn::Edge, 0), kPaletteBlack);
  EXPECT_EQ(model.Color(0, PlanColumn::Action, 1), kPaletteWhite);
  EXPECT_FALSE(model.Enabled(0, PlanColumn::Action, 0));
  EXPECT_FALSE(model.Enabled(0, PlanColumn::Edge, 1));
  EXPECT_EQ(model.RowRefusal(0, 0), MasterPlan::Refusal::NeedsOutcome);
  EXPECT_EQ(MasterPlan::TotalsText(model.PageTotals()), "Total Est. Time: 0m     Total Must Time: 0m");
  EXPECT_EQ(model.EndEdit(0, PlanColumn::Outcome, 0, "", kFullText), MasterPlan::Change::None);
  EXPECT_EQ(day().GetBlockCount(), 0) << "an empty text makes nothing";
}

TEST_F(DailyMasterPlanTest, TypedOutcomesFillTheNickNameOrTheOutcomeByTheView) {
  const std::string sixty(60, 'x');
  CVELMBlock& block = TypeBlock(sixty, {});
  EXPECT_EQ(block.outcome, sixty);
  EXPECT_EQ(block.nickName, std::string(50, 'x'));
  EXPECT_EQ(Model().EndEdit(0, PlanColumn::Outcome, 0, "Shorter", kFullText), MasterPlan::Change::Cell);
  EXPECT_EQ(block.nickName, std::string(50, 'x')) << "a nick name once made stays";

  Model().EndEdit(1, PlanColumn::Outcome, 0, "Nick only", kNickNames);
  CVELMBlock& second = *Model().Block(1);
  EXPECT_EQ(second.nickName, "Nick only");
  EXPECT_EQ(second.outcome, "Nick only") << "an empty outcome takes the typed nick name";
  EXPECT_EQ(Text(1, PlanColumn::Outcome, 0, kNickNames), "Nick only");
  EXPECT_EQ(Text(0, PlanColumn::Outcome, 0, kNickNames), std::string(50, 'x'));
}

TEST_F(DailyMasterPlanTest, ActionsAreTypedIntoTheEmptyRowAndGoWhenCleared) {
  TypeBlock("Ship v2", {"Write the notes", "Test"});
  DailyMasterPlan model = Model();
  EXPECT_EQ(model.ItemCount(0, PlanColumn::Action, false), 4);
  EXPECT_EQ(Text(0, PlanColumn::Action, 2), "Test");
  EXPECT_EQ(Text(0, PlanColumn::Number, 2), "2");
  EXPECT_EQ(model.EndEdit(0, PlanColumn::Action, 1, "", kFullText), MasterPlan::Change::All);
  EXPECT_EQ(Text(0, PlanColumn::Action, 1), "Test");
  EXPECT_EQ(Model().ItemCount(0, PlanColumn::Action, false), 3);
  EXPECT_EQ(Model().RowRefusal(0, 2), MasterPlan::Refusal::NeedsAction);
}

TEST_F(DailyMasterPlanTest, TotalsCountTheActionsShownAndFootersEveryActionsDefault) {
  CVELMBlock& block = TypeBlock("Ship v2", {"Write", "Test"});
  block.GetAction(plan.actions, 0)->defaultDuration = 45 * kMinute;
  block.GetAction(plan.actions, 1)->defaultDuration = 45 * kMinute;
  block.GetAction(plan.actions, 1)->must = true;
  DailyMasterPlan model = Model();
  EXPECT_EQ(MasterPlan::TotalsText(model.PageTotals()), "Total Est. Time: 1h30m     Total Must Time: 45m");
  EXPECT_EQ(MasterPlan::TotalsText(model.BlockTotals(0)), "Total Est. Time: 1h30m     Total Must Time: 45m");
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
  day().RebuildIndex(plan);
  DailyMasterPlan model = Model();
  ASSERT_EQ(model.SectionCount(true), 1);
  EXPECT_EQ(model.ItemCount(0, PlanColumn::Action, true), 2) << "only the committed action";
  EXPECT_EQ(Text(0, PlanColumn::Duration, 1), "20m");
  EXPECT_EQ(model.Color(0, PlanColumn::Action, 1), kPaletteLightBlue);
  EXPECT_EQ(MasterPlan::TotalsText(model.PageTotals()), "Total Est. Time: 20m     Total Must Time: 0m");
  const velm::PopupMenu menu = model.ContextMenu(0, PlanColumn::Action, 1, kFullText, false, {});
  EXPECT_FALSE(velm::FindMenuCommand(menu.items, MasterPlan::kMoveBlock)->enabled);
}

TEST_F(DailyMasterPlanTest, DoneRowsAreGreyAndOnlyTheirTickStaysEnabled) {
  TypeBlock("Ship v2", {"Write"});
  EXPECT_TRUE(Model().Toggle(0, PlanColumn::Done, 1)) << "ticked: the check sound";
  DailyMasterPlan model = Model();
  EXPECT_EQ(model.Color(0, PlanColumn::Action, 1), kPaletteGrey);
  EXPECT_TRUE(model.Enabled(0, PlanColumn::Done, 1));
  EXPECT_FALSE(model.Enabled(0, PlanColumn::Action, 1));
  EXPECT_FALSE(Model().Toggle(0, PlanColumn::Done, 1)) << "unticked: no sound";
  Model().Toggle(0, PlanColumn::Done, 0);
  const DailyMasterPlan accomplished = Model();
  EXPECT_EQ(accomplished.Color(0, PlanColumn::Purpose, 0), kPaletteGrey);
  EXPECT_TRUE(accomplished.Enabled(0, PlanColumn::Done, 0));
  EXPECT_FALSE(accomplished.Enabled(0, PlanColumn::Done, 1));
  EXPECT_FALSE(accomplished.Enabled(0, PlanColumn::P, 0));
}

TEST_F(DailyMasterPlanTest, AMustNumberMovesTheThirdBlockFirst) {
  for (const char* outcome : {"A", "B", "C"}) TypeBlock(outcome, {});
  velm::test::ScriptedMenus menus;
  menus.Choose(201);
  DailyMasterPlan model = Model();
  const int chosen = model.TrackNumberMenu(2, 0, menus, {});
  EXPECT_EQ(MenuLines(menus.last().items).front(), "1");
  model.ApplyNumber(2, 0, chosen);
  EXPECT_EQ(Text(0, PlanColumn::Outcome, 0), "C");
  EXPECT_EQ(Text(0, PlanColumn::Number, 0), "1*");
  EXPECT_EQ(Text(1, PlanColumn::Number, 0), "2");
}

TEST_F(DailyMasterPlanTest, TheMenusListTenOutcomesAndTwentyPurposesAtMost) {
  TypeBlock("Ship v2", {});
  const auto lines = [&](PlanColumn column) {
    return MenuLines(Model().ContextMenu(0, column, 0, kFullText, false, {}).items);
  };
  auto has = [](const std::vector<std::string>& all, const std::string& line) {
    return std::find(all.begin(), all.end(), line) != all.end();
  };
  EXPECT_TRUE(has(lines(PlanColumn::Outcome), "<No Outcomes>~"));
  for (int k = 0; k < 9; ++k) plan.outcomeLists.AddEntry("Outcome " + std::to_string(k), -1, -1);
  plan.outcomeLists.AddEntry(std::string(45, 'o'), -1, -1);
  EXPECT_FALSE(has(lines(PlanColumn::Outcome), "More Outcomes..."));
  EXPECT_TRUE(has(lines(PlanColumn::Outcome), std::string(40, 'o') + "...")) << "cut to 40 characters";
  plan.outcomeLists.AddEntry("Eleventh", -1, -1);
  EXPECT_TRUE(has(lines(PlanColumn::Outcome), "More Outcomes..."));

  for (int k = 0; k < 20; ++k) plan.purposes.AddPurpose("Purpose " + std::to_string(k));
  EXPECT_FALSE(has(lines(PlanColumn::Purpose), "More Purposes..."));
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
  model.ContextMenu(0, PlanColumn::Outcome, 0, kFullText, false, {});
  EXPECT_EQ(day().GetBlockCount(), 0);
  velm::test::ScriptedPlannerDialogs dialogs;
  struct NoProjects : velm::ProjectBlockTarget {
    void AddBlockToProject(std::int32_t, std::int32_t) override {}
  } projects;
  EXPECT_FALSE(model.MoveBlock(0, dialogs, projects)) << "nothing to move";
  EXPECT_EQ(day().GetBlockCount(), 0);
  model.SetOutcome(0, plan.outcomeLists.GetText(0, -1, -1));
  ASSERT_EQ(day().GetBlockCount(), 1);
  EXPECT_EQ(Model().Block(0)->nickName, std::string(50, 'y')) << "the nick name is renewed with the outcome";
}

TEST_F(DailyMasterPlanTest, ScheduledItemsAreMarkedWhileIndicatorsShow) {
  TypeBlock("Ship v2", {"Write the notes"});
  velm::test::ScriptedEventDialog dialog;
  dialog.answers.push_back(std::nullopt);
  EXPECT_FALSE(Model().ScheduleItem(0, 1, dialog));
  EXPECT_EQ(day().GetEventCount(), 0);
  dialog.answers.push_back(dialog.presets.back());
  EXPECT_TRUE(Model().ScheduleItem(0, 1, dialog));
  EXPECT_EQ(dialog.presets.back().start, velm::test::EventTime(9, 0));
  EXPECT_EQ(dialog.presets.back().text, "Write the notes");
  ASSERT_EQ(day().GetEventCount(), 1);
  EXPECT_EQ(Text(0, PlanColumn::Action, 1), "(S) Write the notes");
  EXPECT_EQ(Model().Text(0, PlanColumn::Action, 1, kFullText, true), "Write the notes") << "not while editing";
  EXPECT_EQ(Text(0, PlanColumn::Action, 1, {false, false}), "Write the notes") << "indicators hidden";
  EXPECT_EQ(Text(0, PlanColumn::Outcome, 0), "Ship v2");
}

}  // namespace
