// The weekly Master Plan's model: each block made on it stands for a new
// role outcome of the week, and the pair stays in step from either side.
#include "planners/weekly_master_plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/action.h"
#include "core/command_ids.h"
#include "core/numbering.h"
#include "core/plan.h"
#include "platform/clock.h"
#include "tests/planners/action_lines.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scripted_grid_services.h"

namespace velm {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr TimeSpan kHalfHour = 30 * 60;

GridCell Cell(int s, PlanColumn column, int i) { return {s, static_cast<int>(column), i}; }

// The model under test works on the plan, the week and the display settings held here. The order
// of the members matters: the zone is set before the local times are made, and the model comes
// last because it is built from the members above it.
class WeeklyMasterPlanTest : public testing::Test {
 protected:
  WeeklyMasterPlanTest()
      : week_(plan_.weeks.IndexedWeek(MakeLocalTime(2024, 3, 10), plan_)), model_(plan_, week_, display_, services_) {}

  Refresh Type(int s, PlanColumn column, int i, const std::string& text) {
    return model_.EndEdit(Cell(s, column, i), text).refresh;
  }
  // Needs a week with one role that has an outcome. A wrong count is reported, but the first role
  // is read all the same.
  CRoleOutcome& OnlyOutcome() {
    EXPECT_EQ(week_.GetRoleCount(), 1);
    return *week_.GetRoleAt(0)->GetOutcomeAt(0);
  }
  static test::ActionLines RoleActions(const CRoleOutcome& outcome) { return test::ActionLinesOf(outcome); }
  // A block's actions are kept in the plan's list, so it takes the plan to read them, while an
  // outcome holds its own.
  test::ActionLines BlockActions(const CVELMBlock& block) { return test::ActionLinesOf(block, plan_.actions); }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2024, 3, 12, 9)};
  Plan plan_;
  CWeekPage& week_;
  std::int32_t nickNames_ = 0;
  OutcomeDisplay display_{nickNames_};
  test::ScriptedGridServices services_;
  WeeklyMasterPlan model_;
};

TEST_F(WeeklyMasterPlanTest, AnEmptyTextInTheEmptySectionMakesNothing) {
  EXPECT_EQ(Type(0, PlanColumn::Outcome, 0, ""), Refresh::None);
  // Action rows count from 1, because row 0 of a section belongs to the block itself.
  EXPECT_EQ(Type(0, PlanColumn::Action, 1, ""), Refresh::None);
  EXPECT_EQ(week_.GetBlockCount(), 0);
  EXPECT_EQ(week_.GetRoleCount(), 0);
}

TEST_F(WeeklyMasterPlanTest, EveryEditOfABlockMadeHereReachesItsRoleOutcome) {
  // Any text will do to turn the empty section into a block, even one in the leverage column. The
  // block's role outcome is made at the same moment, in a role without a title.
  EXPECT_EQ(Type(0, PlanColumn::Leverage, 0, "lever"), Refresh::Section);
  CVELMBlock& block = *week_.GetBlock(0);
  CRoleOutcome& outcome = OnlyOutcome();
  EXPECT_EQ(week_.GetRoleAt(0)->title, "");
  EXPECT_EQ(outcome.linkedBlockId, block.id);
  EXPECT_TRUE(outcome.linked);

  Type(0, PlanColumn::Outcome, 0, "Ship v2 to every customer");
  Type(0, PlanColumn::Purpose, 0, "Keep them");
  // From here on the test edits through the model and reads the outcome, so a copy step left out
  // for one kind of edit shows up at once.
  EXPECT_EQ(outcome.text, "Ship v2 to every customer");
  EXPECT_EQ(outcome.nickName, "Ship v2 to every customer");
  EXPECT_EQ(outcome.purpose, "Keep them");

  // The free row comes after the existing actions: with none it is row 1, after the first it is
  // row 2, and so on.
  for (const char* text : {"Write notes", "Test", "Release"})
    Type(0, PlanColumn::Action, week_.GetActionCount(0) + 1, text);
  Type(0, PlanColumn::Action, 2, "Test twice");
  // Row 1 is the first action, "Write notes". The done flag has to stay with it through the
  // renumbering and deletion below.
  model_.Toggle(Cell(0, PlanColumn::Done, 1));
  EXPECT_THAT(RoleActions(outcome),
              ElementsAre(Pair("Write notes", "1"), Pair("Test twice", "2"), Pair("Release", "3")));
  EXPECT_TRUE(outcome.GetActionAt(0)->done);

  // An action with its text cleared is removed and not kept blank, and "Release" moves up from 3
  // to 2 on both sides.
  EXPECT_EQ(Type(0, PlanColumn::Action, 2, ""), Refresh::Section);
  EXPECT_THAT(RoleActions(outcome), ElementsAre(Pair("Write notes", "1"), Pair("Release", "2")));

  // Row 2 is now "Release". The starred 1 moves it to the front and pushes "Write notes" down to
  // 2.
  model_.RunCommand(Cell(0, PlanColumn::Number, 2), velm::kMustNumberBase + 1);
  EXPECT_THAT(BlockActions(block), ElementsAre(Pair("Release", "1*"), Pair("Write notes", "2")));
  EXPECT_THAT(RoleActions(outcome), ElementsAre(Pair("Release", "1*"), Pair("Write notes", "2")));

  // Row 1 is "Release" after the move. Once it is gone, "Write notes" is number 1 again and still
  // done.
  model_.RunCommand(Cell(0, PlanColumn::Action, 1), command::kDeleteAction);
  EXPECT_THAT(RoleActions(outcome), ElementsAre(Pair("Write notes", "1")));
  EXPECT_TRUE(outcome.GetActionAt(0)->done);

  // Row 0 is the block's own mark, which goes to the outcome and not to an action.
  model_.Toggle(Cell(0, PlanColumn::Done, 0));
  EXPECT_TRUE(outcome.done);
}

TEST_F(WeeklyMasterPlanTest, OutcomesAndPurposesFromTheListsReachTheRoleOutcome) {
  // The entry carries RTF markup. The outcome's text keeps it as it stands, while the nick name is
  // the plain "Run a marathon".
  plan_.outcomeLists.AddEntry("{\\rtf1 Run a marathon}", -1, -1);
  plan_.outcomeLists.AddEntry("Swim", -1, -1);
  plan_.purposes.AddPurpose("Health");
  model_.RunCommand(Cell(0, PlanColumn::Outcome, 0), command::kFirstListedOutcome);
  model_.RunCommand(Cell(0, PlanColumn::Purpose, 0), command::kFirstListedPurpose);
  EXPECT_EQ(week_.GetBlockCount(), 1);
  EXPECT_EQ(OnlyOutcome().text, "{\\rtf1 Run a marathon}");
  EXPECT_EQ(OnlyOutcome().nickName, "Run a marathon");
  EXPECT_EQ(OnlyOutcome().purpose, "Health");
  // Listed entries have consecutive ids, so adding 1 picks the second, "Swim".
  model_.RunCommand(Cell(0, PlanColumn::Outcome, 0), command::kFirstListedOutcome + 1);
  EXPECT_EQ(OnlyOutcome().nickName, "Swim") << "a new outcome renews the nick name";

  // With nick names in view, the same outcome cell edits the nick name, so the text stays "Swim".
  nickNames_ = 1;
  Type(0, PlanColumn::Outcome, 0, "Lake");
  EXPECT_EQ(OnlyOutcome().nickName, "Lake");
  EXPECT_EQ(OnlyOutcome().text, "Swim");
}

TEST_F(WeeklyMasterPlanTest, DeletingTheBlockTakesItsUntitledRoleAlong) {
  Type(0, PlanColumn::Outcome, 0, "Ship v2");
  Type(1, PlanColumn::Outcome, 0, "Hire");
  // The two blocks made above have a role each. Giving the second a title is what should save it
  // when its block goes.
  week_.GetRoleAt(1)->title = "Work";
  // The later section is deleted first, so section 0 still means the same block in the next line.
  model_.RunCommand(Cell(1, PlanColumn::Outcome, 0), command::kDeleteBlock);
  model_.RunCommand(Cell(0, PlanColumn::Outcome, 0), command::kDeleteBlock);
  EXPECT_EQ(week_.GetBlockCount(), 0);
  ASSERT_EQ(week_.GetRoleCount(), 1) << "the titled role stays";
  EXPECT_EQ(week_.GetRoleAt(0)->title, "Work");
  EXPECT_EQ(week_.GetRoleAt(0)->GetOutcomeCount(), 0);
}

TEST_F(WeeklyMasterPlanTest, ABlockWithoutARoleOutcomeIsEditedAlone) {
  // A block added straight to the week gets no role outcome. The edits below have to work without
  // one and must not make one either, so the week ends with no role.
  CVELMBlock& block = *week_.AddNewBlock(plan_);
  Type(0, PlanColumn::Outcome, 0, "Ship v2");
  Type(0, PlanColumn::Action, 1, "Write notes");
  model_.Toggle(Cell(0, PlanColumn::Done, 0));
  model_.RunCommand(Cell(0, PlanColumn::Outcome, 0), command::kDeleteBlock);
  EXPECT_EQ(block.outcome, "Ship v2");
  EXPECT_EQ(week_.GetRoleCount(), 0);
}

TEST_F(WeeklyMasterPlanTest, TheMenuLeadsWithTheMoveToNextWeek) {
  // value() throws when there is no menu, which fails the test before the entries are read.
  const PopupMenu menu = model_.ContextMenu(Cell(0, PlanColumn::Action, 1)).value();
  ASSERT_GE(menu.items.size(), 3u);
  EXPECT_EQ(menu.items[0].text, "&Move Uncompleted VELM Blocks to Next Week");
  EXPECT_EQ(menu.items[0].command, command::kMoveUncompleted);
  EXPECT_TRUE(menu.items[1].separator);
  EXPECT_EQ(menu.items[2].command, command::kMoveBlock);
  EXPECT_EQ(week_.GetBlockCount(), 0) << "building the empty section's menu makes no block";
}

// The Roles screens edit the outcome and copy to its block.
TEST(LinkedOutcomeTest, AnOutcomesEditsReachItsBlock) {
  Plan plan;
  CVELMBlock& block = *plan.blocks.NewBlock();
  CRoleOutcome outcome;
  outcome.linkedBlockId = block.id;
  // The id is already set at this point, so it is the flag that decides whether an outcome counts
  // as linked.
  EXPECT_FALSE(LinkedOutcome::OfOutcome(outcome, plan)) << "an unlinked outcome has no block";
  outcome.linked = true;
  // The link is made while the outcome is still empty, and the copies below pick up later changes,
  // so it refers to both records and holds no snapshot of them.
  LinkedOutcome link = *LinkedOutcome::OfOutcome(outcome, plan);
  constexpr auto kFromOutcome = LinkedOutcome::Edited::Outcome;

  outcome.text = "Run a marathon";
  outcome.nickName = "Marathon";
  outcome.purpose = "Health";
  // Copies the text and the nick name together.
  link.CopyTexts(kFromOutcome);
  EXPECT_EQ(block.outcome, "Run a marathon");
  EXPECT_EQ(block.nickName, "Marathon");
  EXPECT_EQ(block.purpose, "") << "the purpose is copied on its own";
  link.CopyPurpose(kFromOutcome);
  EXPECT_EQ(block.purpose, "Health");

  for (const char* text : {"Stretch", "Swim"}) {
    outcome.AddAction().text = text;
    // The outcome gets its action first. The link then adds an empty counterpart to the block and
    // fills it by index, so the two lists must be of equal length before each round.
    link.AddAction(kFromOutcome);
    link.CopyAction(kFromOutcome, outcome.GetActionCount() - 1);
  }
  ASSERT_EQ(block.GetActionCount(), 2);
  EXPECT_EQ(block.GetAction(plan.actions, 1)->text, "Swim");
  EXPECT_EQ(block.GetAction(plan.actions, 1)->number, 2);

  outcome.ApplyNumber(1, velm::kMustNumberBase + 1);
  // Each side reorders its own list, so both calls take the old index 1. "Swim" goes from there to
  // the front as 1* in both.
  link.ApplyActionNumber(kFromOutcome, 1, velm::kMustNumberBase + 1);
  EXPECT_EQ(block.GetAction(plan.actions, 0)->text, "Swim");
  EXPECT_EQ(block.GetAction(plan.actions, 0)->FormatNumber(), "1*");

  outcome.RemoveActionAt(0);
  // Removal works the same way: the index counts in the block's own list, which still holds "Swim"
  // at 0.
  link.RemoveActionAt(kFromOutcome, 0);
  ASSERT_EQ(block.GetActionCount(), 1);
  EXPECT_EQ(block.GetAction(plan.actions, 0)->text, "Stretch");
  outcome.done = true;
  link.CopyDone(kFromOutcome);
  EXPECT_TRUE(block.accomplished);
}

}  // namespace
}  // namespace velm
