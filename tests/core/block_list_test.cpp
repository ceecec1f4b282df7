/*
 * Covers the plan's blocks from id assignment to placement. The first tests deal with the list
 * itself: ids, the number menu and renumbering. The last one places a single block on a day, in a
 * week and in a project in turn, and checks what each target receives.
 */
#include "core/block_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/block_placement.h"
#include "core/plan.h"
#include "core/plan_file.h"
#include "platform/clock.h"
#include "tests/core/scripted_planner_dialogs.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using testing::ElementsAre;

class BlockList : public testing::Test {
 protected:
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
  Plan plan_;
  const Time sunday_ = MakeLocalTime(2026, 12, 13);
  const Time tuesday_ = MakeLocalTime(2026, 12, 15);
};

// The reread plan goes on with block 3 and action 2, so both counters, not only the records, must
// survive the file. RemoveAll starts the ids at 1 again.
TEST_F(BlockList, IdsStartAtOneAndSurviveThePlanFile) {
  EXPECT_EQ(plan_.blocks.NewBlock()->id, 1);
  CVELMBlock& second = *plan_.blocks.NewBlock();
  second.outcome = "second";
  second.AddNewAction(plan_.actions)->text = "act";
  EXPECT_EQ(second.id, 2);
  EXPECT_EQ(plan_.blocks.FindBlock(3), nullptr);

  LoadedPlan loaded = ReadPlanFile(WritePlanFile(plan_, {}));
  Plan& reread = loaded.plan;
  EXPECT_EQ(reread.blocks.GetCount(), 2);
  const CVELMBlock& kept = *reread.blocks.FindBlock(2);
  EXPECT_EQ(kept.outcome, "second");
  EXPECT_EQ(kept.GetAction(reread.actions, 0)->text, "act");
  EXPECT_EQ(reread.blocks.NewBlock()->id, 3);
  EXPECT_EQ(reread.actions.NewAction()->id, 2);

  plan_.blocks.RemoveAll();
  EXPECT_EQ(plan_.blocks.NewBlock()->id, 1);
}

TEST_F(BlockList, GrayPlainNumberMenuLeavesOnlyTheStarredNumbers) {
  test::ScriptedPlannerDialogs menus;
  CBlockList::TrackNumberMenu(menus, 2, 1, true, {}, true);
  const PopupMenu& menu = menus.shownMenus.at(0);
  ASSERT_EQ(menu.items.size(), 4u);
  for (const MenuItem& item : menu.items) {
    // A starred number has its command 200 above the plain one: with two blocks the commands are
    // 1, 2, 201 and 202. The current number 1 with Must therefore ticks 201.
    EXPECT_EQ(item.enabled, item.command > 200) << item.text;
    EXPECT_EQ(item.checked, item.command == 201) << item.text;
  }
}

TEST_F(BlockList, BlocksAreRenumberedLikeActions) {
  IdList ids;
  for (int n = 1; n <= 3; ++n) {
    CVELMBlock& block = *plan_.blocks.NewBlock();
    block.number = n;
    ids.push_back(block.id);
  }
  ids.push_back(77);  // names no block: kept, after the numbered ones
  // Command 201 means number 1 with Must. Block 3 moves to the front and blocks 1 and 2 each move
  // back one place.
  plan_.blocks.ApplyNumber(201, 3, ids);
  EXPECT_THAT(ids, ElementsAre(3, 1, 2, 77));
  EXPECT_TRUE(plan_.blocks.FindBlock(3)->must);
}

// The same block goes to each target in turn. Day and week need no project target, so null is
// passed for them.
TEST_F(BlockList, PlacesABlockOnADayAWeekOrAProject) {
  CVELMBlock& block = *plan_.blocks.NewBlock();
  block.outcome = std::string(60, 'x');
  block.AddNewAction(plan_.actions)->text = "first step";
  block.AddNewAction(plan_.actions)->text = "second step";

  // Five hours past midnight must still land on Tuesday's plan. The entry is the positive id,
  // which marks a block placed directly and not through its schedule.
  PlaceBlock(plan_, block, {tuesday_ + 5 * kSecondsPerHour, BlockTarget::Daily, -1}, nullptr);
  EXPECT_THAT(plan_.dayPlans.FindDay(tuesday_)->GetBlockOrder(), ElementsAre(block.id));

  // Tuesday is given, but the block goes to the week that begins on sunday_.
  PlaceBlock(plan_, block, {tuesday_, BlockTarget::Weekly, -1}, nullptr);
  CWeekPage& week = *plan_.weeks.FindWeek(sunday_);
  EXPECT_THAT(week.GetBlockOrder(), ElementsAre(block.id));
  EXPECT_EQ(week.index().GetCount(), 1);
  ASSERT_EQ(week.GetRoleCount(), 1);
  const CRoleOutcome& outcome = *week.GetRoleAt(0)->outcomes.at(0);
  EXPECT_EQ(outcome.text, block.outcome);
  // The nick name is cut to 50 characters, while the outcome text above keeps all 60.
  EXPECT_EQ(outcome.nickName, std::string(50, 'x'));
  EXPECT_TRUE(outcome.linked);
  EXPECT_EQ(outcome.linkedBlockId, block.id);
  ASSERT_EQ(outcome.actions.size(), 2u);
  EXPECT_EQ(outcome.actions[1]->text, "second step");
  EXPECT_EQ(outcome.actions[1]->number, 2);

  // Records the calls, so the test can check that the project id and the block id arrive in the
  // right order, exactly once.
  struct Projects : ProjectBlockTarget {
    std::vector<std::pair<std::int32_t, std::int32_t>> added;
    void AddBlockToProject(std::int32_t projectId, std::int32_t blockId) override {
      added.emplace_back(projectId, blockId);
    }
  } projects;
  PlaceBlock(plan_, block, {tuesday_, BlockTarget::Project, 8}, &projects);
  EXPECT_THAT(projects.added, ElementsAre(std::make_pair(8, block.id)));
}

}  // namespace
}  // namespace velm
