/*
 * Checks how a block is stored, how it keeps its actions numbered and how it answers questions
 * about its schedule. PlanForm builds the stored bytes by hand; they serve both to check what Save
 * writes and to feed Load, so a change of layout has to be made there too. Blocks and actions live
 * in separate stores of the plan: a block names its actions by id, and its methods need the action
 * store passed in to reach them.
 */
#include "core/velm_block.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/plan.h"
#include "platform/clock.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using test::ByteBuilder;
using testing::ElementsAre;

class Block : public testing::Test {
 protected:
  // Members are built in the order they are declared, so the zone is in place before MakeLocalTime
  // works out the clock's time and the two dates below.
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
  Plan plan_;
  const Time tuesday_ = MakeLocalTime(2026, 12, 15);
  const Time byWhen_ = MakeLocalTime(2027, 1, 4);
};

// The plan form of a block up to its action ids, in the given layout.
ByteBuilder PlanForm(int version, std::int32_t byWhen) {
  ByteBuilder bytes;
  bytes.Ints({6, 3, 100, 1}).Str("Role").Str("Lev").Int(byWhen).Ints({1, 900, 2, 1, 0});
  // The gates work in both directions: layout 100 lacks this flag, 110 has it along with the nine
  // old integers below, and 162 has it without them.
  if (version >= 110) bytes.Int(1);
  // The 99 must not turn up among the action ids, which the load test expects to be just 11 and
  // 12.
  if (version < 120) bytes.Ints({0, 0, 0, 0, 0, 0, 0}).Ints({1, 99});
  bytes.Str("Res");
  if (version >= 120) bytes.Int(0);
  bytes.Str("Run a marathon").Str("Health");
  if (version >= 142) bytes.Str("Nick").Str("(2*) Run").Str("(2*) Nick").Int(1);
  // The number of ids comes first, then the ids themselves.
  bytes.Ints({2, 11, 12});
  if (version >= 146) bytes.Ints({1, 1});
  return bytes;
}

TEST_F(Block, SavesThePlanFormInItsStoredOrder) {
  CVELMBlock block;
  block.id = 6;
  block.projectId = 3;
  block.reservedDate = 100;
  block.accomplished = true;
  block.role = "Role";
  block.leverage = "Lev";
  block.byWhen = static_cast<std::int32_t>(byWhen_);
  block.hasDate = true;
  block.defaultDuration = 900;
  block.number = 2;
  block.must = true;
  block.cleared = true;
  block.resources = "Res";
  block.outcome = "Run a marathon";
  block.purpose = "Health";
  block.nickName = "Nick";
  block.numberedFullLabel = "(2*) Run";
  block.numberedNickLabel = "(2*) Nick";
  block.keyResult = true;
  block.actionIds = {11, 12};
  block.sentToNextWeek = true;
  block.pFlag = true;
  // This text and the reveal flag are set to values PlanForm does not carry, so the comparison
  // fails if Save starts to write either.
  block.displayText = "not stored";
  block.reveal = true;
  ArchiveWriter archive;
  block.Save(archive);
  EXPECT_EQ(archive.bytes(), PlanForm(162, static_cast<std::int32_t>(byWhen_)).bytes());
}

TEST_F(Block, ReadsEachLayoutWithItsGates) {
  // The versions sit around the gates at 110, 120, 142 and 146: 141 and 145 are the last values
  // below a gate, so a gate that is off by one shows up.
  for (const int version : {100, 110, 141, 145, 162}) {
    SCOPED_TRACE(version);
    const ByteBuilder bytes = PlanForm(version, static_cast<std::int32_t>(byWhen_));
    CVELMBlock block;
    ArchiveReader archive(bytes.bytes());
    block.Load(archive, version, 0);
    // A gate that reads too few fields leaves bytes behind, even where the values checked below
    // happen to match.
    EXPECT_EQ(archive.remaining(), 0u);
    EXPECT_EQ(block.id, 6);
    // The bytes hold 3 here in each layout, but below 120 Load gives -1 instead.
    EXPECT_EQ(block.projectId, version >= 120 ? 3 : -1);
    EXPECT_EQ(block.cleared, version >= 110);
    EXPECT_EQ(block.resources, "Res");
    EXPECT_EQ(block.outcome, "Run a marathon");
    EXPECT_THAT(block.actionIds, ElementsAre(11, 12));
    // Before 142 there is no nickname and there are no labels in the bytes, so the outcome stands
    // in for all three.
    const std::string nick = version >= 142 ? "Nick" : "Run a marathon";
    EXPECT_EQ(block.nickName, nick);
    EXPECT_EQ(block.numberedFullLabel, version >= 142 ? "(2*) Run" : "Run a marathon");
    EXPECT_EQ(block.numberedNickLabel, version >= 142 ? "(2*) Nick" : "Run a marathon");
    EXPECT_EQ(block.keyResult, version >= 142);
    EXPECT_EQ(block.sentToNextWeek, version >= 146);
    EXPECT_EQ(block.pFlag, version >= 146);
  }
}

TEST_F(Block, TheShiftMovesTheReservedDateAndADueDate) {
  const ByteBuilder bytes = PlanForm(162, static_cast<std::int32_t>(byWhen_));
  CVELMBlock block;
  ArchiveReader archive(bytes.bytes());
  block.Load(archive, 162, -3600);
  // The shift is added in seconds: 100 - 3600 gives -3500, and the negative result is kept as it
  // is.
  EXPECT_EQ(block.reservedDate, 100 - 3600);
  EXPECT_EQ(block.byWhen, byWhen_ - 3600);
}

TEST_F(Block, LoadingThePlanClaimsTheBlocksActions) {
  CAction& action = *plan_.actions.NewAction();
  action.ownerBlockId = 40;
  CBlockList blocks;
  ByteBuilder one;  // a list of one block, then the next id
  // The fields follow the order of PlanForm at 162, for block 6 with one action id.
  one.Int(1).Ints({6, -1, 0, 0}).Str("").Str("").Ints({0, 0, 0, -1, 0, 0, 0}).Str("").Int(0);
  one.Str("o").Str("p").Str("").Str("").Str("").Int(0).Ints({1, action.id}).Ints({0, 0}).Int(7);
  ArchiveReader archive(one.bytes());
  blocks.Load(archive, 162, 0, plan_.actions);
  // The list's Load needs the action store for this: the loaded block's id replaces the owner 40
  // set above.
  EXPECT_EQ(action.ownerBlockId, 6);
  EXPECT_EQ(blocks.GetNextId(), 7);
}

TEST_F(Block, RemovingAnActionClosesTheGapInTheNumbers) {
  CVELMBlock& block = *plan_.blocks.NewBlock();
  for (const char* text : {"a", "b", "c"}) block.AddNewAction(plan_.actions)->text = text;
  const std::int32_t removed = block.actionIds[1];
  block.RemoveAction(plan_.actions, 1);
  // Index 5 is past the end and must change nothing, so two actions remain.
  block.RemoveAction(plan_.actions, 5);
  ASSERT_EQ(block.GetActionCount(), 2);
  EXPECT_EQ(block.GetAction(plan_.actions, 0)->number, 1);
  EXPECT_EQ(block.GetAction(plan_.actions, 1)->number, 2);
  EXPECT_EQ(block.GetAction(plan_.actions, 1)->text, "c");
  // Removal takes the id out of the block's list but leaves the action in the store, with its
  // owner unchanged.
  EXPECT_EQ(plan_.actions.FindById(removed)->ownerBlockId, block.id);
}

TEST_F(Block, NumberPopupRenumbersTheBlocksActions) {
  CVELMBlock& block = *plan_.blocks.NewBlock();
  for (const char* text : {"a", "b", "c"}) block.AddNewAction(plan_.actions)->text = text;
  struct OneChoice : PopupMenuTracker {
    // The choice is made only if the menu has six items, which is what three actions should give;
    // otherwise 0 comes back and the check of the command fails.
    int TrackPopup(const PopupMenu& menu, MenuPoint) override { return menu.items.size() == 6 ? 201 : 0; }
  } menus;
  const int command = menus.TrackPopup(block.ActionNumberMenu(plan_.actions, 2).value(), {});
  EXPECT_EQ(command, 201);
  block.ApplyActionNumber(plan_.actions, 2, command);
  // Command 201 moves the third action to the front and sets its must flag, as the next check
  // shows.
  EXPECT_EQ(block.GetAction(plan_.actions, 0)->text, "c");
  EXPECT_TRUE(block.GetAction(plan_.actions, 0)->must);
  EXPECT_FALSE(block.ActionNumberMenu(plan_.actions, 3).has_value());
}

TEST_F(Block, DeepTestsLookAtTheActionsCommittedTestsOnlyAtTheBlock) {
  CVELMBlock& block = *plan_.blocks.NewBlock();
  CAction& action = *block.AddNewAction(plan_.actions);
  action.schedule.SetDay(plan_, tuesday_, true, 60, false);
  // The block's own schedule is empty, so a true answer can come only from its action.
  EXPECT_TRUE(block.IsScheduledOnDeep(plan_.actions, tuesday_));
  EXPECT_TRUE(block.IsPlannedInWeekDeep(plan_.actions, tuesday_));
  EXPECT_FALSE(block.IsCommittedOn(tuesday_));

  EXPECT_TRUE(block.HasUncommittedOnDay(plan_.actions, tuesday_));
  action.done = true;
  EXPECT_FALSE(block.HasUncommittedOnDay(plan_.actions, tuesday_));
  // The week test counts done actions too: the week holds no committed plan.
  action.schedule.FindDay(tuesday_, false)->scheduled = false;
  action.schedule.SetWeek(plan_, tuesday_, true, 60, false);
  EXPECT_TRUE(block.HasUncommittedInWeek(plan_.actions, tuesday_));

  // Marking also clears: an action without a commitment on that day ends up unselected.
  block.MarkCommittedActions(plan_.actions, false, tuesday_);
  EXPECT_FALSE(action.selected);
  // The day's scheduled flag was cleared above, yet committing the day is enough for the action to
  // be marked.
  action.schedule.CommitDay(tuesday_);
  block.MarkCommittedActions(plan_.actions, false, tuesday_);
  EXPECT_TRUE(action.selected);
}

TEST_F(Block, TheTransferFormGivesFreshActionsEachTime) {
  CVELMBlock& source = *plan_.blocks.NewBlock();
  source.outcome = "Ship it";
  source.nickName = "Ship";
  source.keyResult = true;
  source.AddNewAction(plan_.actions)->text = "build";
  source.AddNewAction(plan_.actions)->text = "test";
  source.actionIds.push_back(999);  // names no action: not written
  source.schedule.SetDay(plan_, tuesday_, true, 60, false);
  ArchiveWriter archive;
  source.SaveWithActions(archive, plan_.actions);

  std::vector<CVELMBlock*> copies;
  for (int i = 0; i < 2; ++i) {
    ArchiveReader reader(archive.bytes());
    // The pointers to earlier blocks are used again after this call, so creating a block must not
    // move the ones already in the store.
    CVELMBlock& copy = *plan_.blocks.NewBlock();
    copy.LoadWithActions(reader, 162, plan_.actions);
    EXPECT_EQ(reader.remaining(), 0u);
    copies.push_back(&copy);
  }
  for (CVELMBlock* copy : copies) {
    EXPECT_EQ(copy->outcome, "Ship it");
    EXPECT_EQ(copy->nickName, "Ship");
    EXPECT_TRUE(copy->keyResult);
    EXPECT_TRUE(copy->schedule.IsScheduledOn(tuesday_));
    ASSERT_EQ(copy->GetActionCount(), 2);
    EXPECT_EQ(copy->GetAction(plan_.actions, 1)->text, "test");
    EXPECT_EQ(copy->GetAction(plan_.actions, 1)->ownerBlockId, copy->id);
  }
  EXPECT_NE(copies[0]->actionIds, copies[1]->actionIds);
  EXPECT_NE(copies[0]->actionIds[0], source.actionIds[0]);
  // Two source actions and two for each of the two copies make six; the id 999 adds none.
  EXPECT_EQ(plan_.actions.GetCount(), 6);
}

TEST_F(Block, RefreshingScheduleLinksPutsImportedBlocksOnTheirDays) {
  CVELMBlock& block = *plan_.blocks.NewBlock();
  CAction& action = *block.AddNewAction(plan_.actions);
  // Setting the flag directly goes round SetDay, so the day plan learns nothing of it, which is
  // the state RefreshScheduleLinks has to mend.
  action.schedule.FindDay(tuesday_, true)->scheduled = true;
  EXPECT_EQ(plan_.dayPlans.FindDay(tuesday_), nullptr);
  block.RefreshScheduleLinks(plan_);
  // The day's order holds the block's id negated, although it is the block's action that is
  // scheduled.
  EXPECT_THAT(plan_.dayPlans.FindDay(tuesday_)->GetBlockOrder(), ElementsAre(-block.id));
}

}  // namespace
}  // namespace velm
