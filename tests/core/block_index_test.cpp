/*
 * Checks which blocks and actions an index offers for a day or a week. Build walks a list of
 * signed entries: a positive id is a block placed there directly, a negative id is a block that is
 * there through its schedule and shows only once committed. The tests change the plan's schedules
 * and call Build again on the same index, which must then reflect the new state alone.
 */
#include "core/block_index.h"

#include <gtest/gtest.h>

#include "core/plan.h"
#include "platform/clock.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

class BlockIndex : public testing::Test {
 protected:
  CVELMBlock& BlockWithActions(int count) {
    CVELMBlock& block = *plan_.blocks.NewBlock();
    for (int i = 0; i < count; ++i) block.AddNewAction(plan_.actions);
    return block;
  }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
  Plan plan_;
  const Time sunday_ = MakeLocalTime(2026, 12, 13);
  const Time tuesday_ = MakeLocalTime(2026, 12, 15);
};

// The order list ends up as 5, -7, 0. Block 5 shows with both actions though nothing is committed;
// block 7 first stays hidden, then appears with its one committed action.
TEST_F(BlockIndex, AScheduledBlockShowsOnlyWhileCommittedAndOnlyItsCommittedActions) {
  for (int i = 1; i < 5; ++i) plan_.blocks.NewBlock();
  CVELMBlock& own = BlockWithActions(2);        // id 5
  plan_.blocks.NewBlock();                      // id 6
  CVELMBlock& scheduled = BlockWithActions(3);  // id 7
  ASSERT_EQ(own.id, 5);
  ASSERT_EQ(scheduled.id, 7);
  scheduled.schedule.SetDay(plan_, tuesday_, true, 0, false);

  CDayPlan& day = *plan_.dayPlans.FindDay(tuesday_);
  day.AppendOrderEntry(0);  // a migrated gap names no block
  IdList order = day.GetBlockOrder();
  order.insert(order.begin(), 5);
  CBlockIndex index;
  index.Build(plan_.blocks, plan_.actions, order, tuesday_, CBlockIndex::Mode::Day);
  ASSERT_EQ(index.GetCount(), 1);
  EXPECT_EQ(index.GetBlock(0), &own);
  EXPECT_EQ(index.GetActionCount(0), 2);

  scheduled.schedule.CommitDay(tuesday_);
  CAction& second = *scheduled.GetAction(plan_.actions, 1);
  second.schedule.SetDay(plan_, tuesday_, true, 0, true);
  index.Build(plan_.blocks, plan_.actions, order, tuesday_, CBlockIndex::Mode::Day);
  ASSERT_EQ(index.GetCount(), 2);
  EXPECT_EQ(index.GetBlock(1), &scheduled);
  // The source position is the place in the order list, here 1 for the entry -7. The action
  // position further down is likewise the place in the block's own action list, not among the
  // shown actions.
  EXPECT_EQ(index.GetSourcePos(1), 1);
  ASSERT_EQ(index.GetActionCount(1), 1);
  EXPECT_EQ(index.GetAction(1, 0), &second);
  EXPECT_EQ(index.GetActionPos(1, 0), 1);

  // Out of range answers nothing.
  EXPECT_EQ(index.GetBlock(2), nullptr);
  EXPECT_EQ(index.GetSourcePos(-1), -1);
  EXPECT_EQ(index.GetActionCount(5), 0);
  EXPECT_EQ(index.GetAction(1, 1), nullptr);
  EXPECT_EQ(index.GetActionPos(0, 9), -1);
}

// Planning a week is not enough: the block shows only after CommitWeek. Just the first of its two
// actions is committed as well, so the index holds one.
TEST_F(BlockIndex, WeekModeGoesByTheWeeksCommittedPlan) {
  CVELMBlock& block = BlockWithActions(2);
  const IdList order{-block.id};
  block.schedule.SetWeek(plan_, sunday_, true, 3600, false);
  CBlockIndex index;
  index.Build(plan_.blocks, plan_.actions, order, sunday_, CBlockIndex::Mode::Week);
  EXPECT_EQ(index.GetCount(), 0);

  block.schedule.CommitWeek(plan_, sunday_);
  block.GetAction(plan_.actions, 0)->schedule.CommitWeek(plan_, sunday_);
  index.Build(plan_.blocks, plan_.actions, order, sunday_, CBlockIndex::Mode::Week);
  ASSERT_EQ(index.GetCount(), 1);
  EXPECT_EQ(index.GetActionCount(0), 1);
  // A day index of the same entry asks the day, not the week.
  index.Build(plan_.blocks, plan_.actions, order, tuesday_, CBlockIndex::Mode::Day);
  EXPECT_EQ(index.GetCount(), 0);
}

TEST_F(BlockIndex, ADamagedEntryNamesNoBlock) {
  BlockWithActions(1);
  CBlockIndex index;
  // INT32_MIN has no positive counterpart in 32 bits, so it can't simply be negated to get an id.
  // 99 and -99 are well-formed but name no block, as only block 1 exists.
  index.Build(plan_.blocks, plan_.actions, IdList{INT32_MIN, 99, -99}, tuesday_, CBlockIndex::Mode::Day);
  EXPECT_EQ(index.GetCount(), 0);
}

}  // namespace
}  // namespace velm
