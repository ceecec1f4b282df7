// The weekly Master Plan's model: each block made on it stands for a new
// role outcome of the week, and the pair stays in step from either side.
#include "planners/weekly_master_plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/action.h"
#include "core/plan.h"
#include "platform/clock.h"
#include "tests/planners/action_lines.h"
#include "tests/core/scripted_planner_dialogs.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr TimeSpan kHalfHour = 30 * 60;

class WeeklyMasterPlanTest : public testing::Test {
 protected:
  WeeklyMasterPlanTest() : week_(plan_.weeks.IndexedWeek(MakeLocalTime(2024, 3, 10), plan_)), model_(plan_, week_) {}

  MasterPlan::Change Type(int s, PlanColumn column, int i, const std::string& text) {
    return model_.EndEdit(s, column, i, text, {});
  }
  CRoleOutcome& OnlyOutcome() {
    EXPECT_EQ(week_.GetRoleCount(), 1);
    return *week_.GetRoleAt(0)->GetOutcomeAt(0);
  }
  static test::ActionLines RoleActions(const CRoleOutcome& outcome) { return test::ActionLinesOf(outcome); }
  test::ActionLines BlockActions(const CVELMBlock& block) { return test::ActionLinesOf(block, plan_.actions); }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2024, 3, 12, 9)};
  Plan plan_;
  CWeekPage& week_;
  WeeklyMasterPlan model_;
  test::ScriptedPlannerDialogs dialogs_;
};

TEST_F(WeeklyMasterPlanTest, AnEmptyTextInTheEmptySectionMakesNothing) {
  EXPECT_EQ(Type(0, PlanColumn::Outcome, 0, ""), MasterPlan::Change::None);
  EXPECT_EQ(Type(0, PlanColumn::Action, 1, ""), MasterPlan::Change::None);
  EXPECT_EQ(week_.GetBlockCount(), 0);
  EXPECT_EQ(week_.GetRoleCount(), 0);
}

TEST_F(WeeklyMasterPlanTest, EveryEditOfABlockMadeHereReachesItsRoleOutcome) {
  EXPECT_EQ(Type(0, PlanColumn::Leverage, 0, "lever"), MasterPlan::Change::All);
  CVELMBlock& block = *week_.GetBlock(0);
  CRoleOutcome& outcome = OnlyOutcome();
  EXPECT_EQ(week_.GetRoleAt(0)->title, "");
  EXPECT_EQ(outcome.linkedBlockId, block.id);
  EXPECT_TRUE(outcome.linked);

  Type(0, PlanColumn::Outcome, 0, "Ship v2 to every customer");
  Type(0, PlanColumn::Purpose, 0, "Keep them");
  EXPECT_EQ(outcome.text, "Ship v2 to every customer");
  EXPECT_EQ(outcome.nickName, "Ship v2 to every customer");
  EXPECT_EQ(outcome.purpose, "Keep them");

  for (const char* text : {"Write notes", "Test", "Release"})
    Type(0, PlanColumn::Action, week_.GetActionCount(0) + 1, text);
  Type(0, PlanColumn::Action, 2, "Test twice");
  model_.Toggle(0, PlanColumn::Done, 1);
  EXPECT_THAT(RoleActions(outcome),
              ElementsAre(Pair("Write notes", "1"), Pair("Test twice", "2"), Pair("Release", "3")));
  EXPECT_TRUE(outcome.GetActionAt(0)->done);

  EXPECT_EQ(Type(0, PlanColumn::Action, 2, ""), MasterPlan::Change::All);
  EXPECT_THAT(RoleActions(outcome), ElementsAre(Pair("Write notes", "1"), Pair("Release", "2")));

  dialogs_.menuChoices = {201};
  model_.ApplyNumber(0, 2, model_.TrackNumberMenu(0, 2, dialogs_, {}));
  EXPECT_THAT(BlockActions(block), ElementsAre(Pair("Release", "1*"), Pair("Write notes", "2")));
  EXPECT_THAT(RoleActions(outcome), ElementsAre(Pair("Release", "1*"), Pair("Write notes", "2")));

  model_.DeleteAction(0, 1);
  EXPECT_THAT(RoleActions(outcome), ElementsAre(Pair("Write notes", "1")));
  EXPECT_TRUE(outcome.GetActionAt(0)->done);

  model_.Toggle(0, PlanColumn::Done, 0);
  EXPECT_TRUE(outcome.done);
}

TEST_F(WeeklyMasterPlanTest, OutcomesAndPurposesFromTheListsReachTheRoleOutcome) {
  model_.SetOutcome(0, "{\\rtf1 Run a marathon}");
  model_.SetPurpose(0, "Health");
  EXPECT_EQ(week_.GetBlockCount(), 1);
  EXPECT_EQ(OnlyOutcome().text, "{\\rtf1 Run a marathon}");
  EXPECT_EQ(OnlyOutcome().nickName, "Run a marathon");
  EXPECT_EQ(OnlyOutcome().purpose, "Health");
  model_.SetOutcome(0, "Swim");
  EXPECT_EQ(OnlyOutcome().nickName, "Swim") << "a new outcome renews the nick name";

  MasterPlan::Display nickNames;
  nickNames.showNickNames = true;
  model_.EndEdit(0, PlanColumn::Outcome, 0, "Lake", nickNames);
  EXPECT_EQ(OnlyOutcome().nickName, "Lake");
  EXPECT_EQ(OnlyOutcome().text, "Swim");
}

TEST_F(WeeklyMasterPlanTest, DeletingTheBlockTakesItsUntitledRoleAlong) {
  Type(0, PlanColumn::Outcome, 0, "Ship v2");
  Type(1, PlanColumn::Outcome, 0, "Hire");
  week_.GetRoleAt(1)->title = "Work";
  model_.DeleteBlock(1);
  model_.DeleteBlock(0);
  EXPECT_EQ(week_.GetBlockCount(), 0);
  ASSERT_EQ(week_.GetRoleCount(), 1) << "the titled role stays";
  EXPECT_EQ(week_.GetRoleAt(0)->title, "Work");
  EXPECT_EQ(week_.GetRoleAt(0)->GetOutcomeCount(), 0);
}

TEST_F(WeeklyMasterPlanTest, ABlockWithoutARoleOutcomeIsEditedAlone) {
  CVELMBlock& block = *week_.AddNewBlock(plan_);
  Type(0, PlanColumn::Outcome, 0, "Ship v2");
  Type(0, PlanColumn::Action, 1, "Write notes");
  model_.Toggle(0, PlanColumn::Done, 0);
  model_.DeleteBlock(0);
  EXPECT_EQ(block.outcome, "Ship v2");
  EXPECT_EQ(week_.GetRoleCount(), 0);
}

TEST_F(WeeklyMasterPlanTest, TheMenuLeadsWithTheMoveToNextWeek) {
  const PopupMenu menu = model_.ContextMenu(0, PlanColumn::Action, 1, {}, false, {});
  ASSERT_GE(menu.items.size(), 3u);
  EXPECT_EQ(menu.items[0].text, "&Move Uncompleted VELM Blocks to Next Week");
  EXPECT_EQ(menu.items[0].command, MasterPlan::kMoveUncompleted);
  EXPECT_TRUE(menu.items[1].separator);
  EXPECT_EQ(menu.items[2].command, MasterPlan::kMoveBlock);
  EXPECT_EQ(week_.GetBlockCount(), 0) << "building the empty section's menu makes no block";
}

// The Roles screens edit the outcome and copy to its block.
TEST(LinkedOutcomeTest, AnOutcomesEditsReachItsBlock) {
  Plan plan;
  CVELMBlock& block = *plan.blocks.NewBlock();
  CRoleOutcome outcome;
  outcome.linkedBlockId = block.id;
  EXPECT_FALSE(LinkedOutcome::OfOutcome(outcome, plan)) << "an unlinked outcome has no block";
  outcome.linked = true;
  LinkedOutcome link = *LinkedOutcome::OfOutcome(outcome, plan);
  constexpr auto kFromOutcome = LinkedOutcome::Edited::Outcome;

  outcome.text = "Run a marathon";
  outcome.nickName = "Marathon";
  outcome.purpose = "Health";
  link.CopyTexts(kFromOutcome);
  EXPECT_EQ(block.outcome, "Run a marathon");
  EXPECT_EQ(block.nickName, "Marathon");
  EXPECT_EQ(block.purpose, "") << "the purpose is copied on its own";
  link.CopyPurpose(kFromOutcome);
  EXPECT_EQ(block.purpose, "Health");

  for (const char* text : {"Stretch", "Swim"}) {
    outcome.AddAction().text = text;
    link.AddAction(kFromOutcome);
    link.CopyAction(kFromOutcome, outcome.GetActionCount() - 1);
  }
  ASSERT_EQ(block.GetActionCount(), 2);
  EXPECT_EQ(block.GetAction(plan.actions, 1)->text, "Swim");
  EXPECT_EQ(block.GetAction(plan.actions, 1)->number, 2);

  outcome.menuActionIndex = 1;
  outcome.ApplyNumber(201);
  link.ApplyActionNumber(kFromOutcome, 1, 201);
  EXPECT_EQ(block.GetAction(plan.actions, 0)->text, "Swim");
  EXPECT_EQ(block.GetAction(plan.actions, 0)->FormatNumber(), "1*");

  outcome.RemoveActionAt(0);
  link.RemoveActionAt(kFromOutcome, 0);
  ASSERT_EQ(block.GetActionCount(), 1);
  EXPECT_EQ(block.GetAction(plan.actions, 0)->text, "Stretch");
  outcome.done = true;
  link.CopyDone(kFromOutcome);
  EXPECT_TRUE(block.accomplished);
}

}  // namespace
}  // namespace velm
