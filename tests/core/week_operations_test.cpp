/*
 * Tests that move, send on and edit the contents of one week page inside a Plan. Both fixtures pin
 * the time zone and the clock before they open a page for a known Sunday; WeekOperations runs its
 * tests once for the week daylight saving starts and once for the week it ends. A test fills the
 * page with blocks, roles, outcomes or captured items, calls a page operation, and then looks at
 * this week, the following week and the plan's shared blocks and actions. Where a test schedules a
 * block by hand and then reads week entries by position, it calls RebuildIndex in between.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/capture_commands.h"
#include "core/plan.h"
#include "core/week_page.h"
#include "platform/clock.h"
#include "tests/core/scripted_planner_dialogs.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Sending appends this to the block's outcome and to the text of the linked role outcome. The
// tests match it with EndsWith, so the line break and the leading space are part of what is
// compared.
constexpr const char* kSent = "\n (Sent to Next Week)";

// The weeks in which daylight saving starts and ends in New York.
class WeekOperations : public testing::TestWithParam<int> {
 protected:
  // The parameter is the month: 3 gives Sunday March 10 and 11 gives Sunday November 3, both at
  // local midnight. Members are initialised in the order they are declared, so zone_ is already in
  // force when this local time is worked out.
  WeekOperations() : sunday_(MakeLocalTime(2024, GetParam(), GetParam() == 3 ? 10 : 3)) {}

  // Adds a block to the week with one action per flag, so {true, false, true} gives "step 1" done,
  // "step 2" open and "step 3" done. The numbers in the texts let a test tell later which actions
  // survived. The reference is used while further blocks are added, so stored blocks must keep
  // their address.
  CVELMBlock& BlockWithActions(std::initializer_list<bool> done) {
    CVELMBlock& block = *week_.AddNewBlock(plan_);
    block.outcome = "Launch";
    int k = 0;
    for (const bool isDone : done) {
      CAction& action = *block.AddNewAction(plan_.actions);
      action.text = "step " + std::to_string(++k);
      action.done = isDone;
    }
    // The actions went straight into the block, past the week, so the week's index is brought up
    // to date before a test reads from it.
    week_.RebuildIndex(plan_);
    return block;
  }
  // Sets the text, the flag and the block id by hand, so that the role outcome and the block start
  // with equal text and sending can be seen to change both.
  CRoleOutcome& LinkedOutcome(CWeekRole& role, const CVELMBlock& block) {
    CRoleOutcome& outcome = role.AddOutcome();
    outcome.text = block.outcome;
    outcome.linked = true;
    outcome.linkedBlockId = block.id;
    return outcome;
  }
  // Looks the page up without creating it, so a null result shows that the operation under test
  // made no page for next week.
  CWeekPage* NextWeek() { return plan_.weeks.FindWeek(AddDays(sunday_, 7)); }

  // The order of these members matters: the zone must be set before the clock and sunday_ compute
  // local times, and week_ needs both plan_ and sunday_.
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2024, 6, 1, 9)};
  Plan plan_;
  const Time sunday_;
  CWeekPage& week_ = plan_.weeks.FindOrCreateWeek(sunday_);
  test::ScriptedPlannerDialogs dialogs_;
};

// Both directions are needed because the week is 167 hours long in March and 169 in November, and
// an error in one direction need not show in the other.
INSTANTIATE_TEST_SUITE_P(DaylightSavingWeeks, WeekOperations, testing::Values(3, 11),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(info.param == 3 ? "SummerTimeBegins" : "SummerTimeEnds");
                         });

TEST_P(WeekOperations, SendingRolesGoesToTheNextCalendarSundayOnce) {
  CVELMBlock& block = BlockWithActions({true, false, true});
  CWeekRole& role = week_.AddRole();
  role.title = "Work";
  CRoleOutcome& linked = LinkedOutcome(role, block);
  // The linked outcome gets one done and one open action, matching the mix in its block, so that
  // dropping done actions can be checked on both sides.
  linked.AddAction().text = "step 1";
  linked.GetActionAt(0)->done = true;
  linked.AddAction().text = "step 2";
  CRoleOutcome& plain = role.AddOutcome();
  plain.text = "Rest";
  // A done action in an unlinked outcome must survive the copy, unlike one in a linked outcome.
  plain.AddAction().done = true;
  plain.AddAction();

  week_.CopyRolesToNextWeek(plan_);

  CWeekPage* next = NextWeek();
  ASSERT_NE(next, nullptr);
  // The expected date is built from the calendar day, 10 + 7 = March 17 or 3 + 7 = November 10.
  // Adding seven times 24 hours would give 01:00 on March 17 or 23:00 on November 9 instead.
  EXPECT_EQ(next->GetDate(), MakeLocalTime(2024, GetParam(), ToLocal(sunday_).day + 7));
  // Ten days after the Sunday is the Wednesday of next week, so a lookup by a weekday has to reach
  // the page that the copy created.
  EXPECT_EQ(plan_.weeks.FindWeek(AddDays(sunday_, 10)), next) << "the page the weekly screens show";
  EXPECT_EQ(plan_.weeks.GetCount(), 2);
  ASSERT_EQ(next->GetRoleCount(), 1);
  const CWeekRole& copy = *next->GetRoleAt(0);
  EXPECT_EQ(copy.title, "Work");
  ASSERT_EQ(copy.GetOutcomeCount(), 2);

  const CRoleOutcome& linkedCopy = *copy.GetOutcomeAt(0);
  EXPECT_TRUE(linkedCopy.linked);
  const CVELMBlock* newBlock = plan_.blocks.FindBlock(linkedCopy.linkedBlockId);
  ASSERT_NE(newBlock, nullptr);
  // Sending roles gives the next week a block of its own, while the old block stays behind with
  // its done actions and the sent mark.
  EXPECT_NE(newBlock->id, block.id);
  EXPECT_THAT(next->GetBlockOrder(), ElementsAre(newBlock->id));
  ASSERT_EQ(newBlock->GetActionCount(), 1);
  EXPECT_EQ(newBlock->GetAction(plan_.actions, 0)->text, "step 2");
  EXPECT_EQ(newBlock->outcome, "Launch");
  EXPECT_EQ(linkedCopy.GetActionCount(), 1) << "a linked outcome leaves its done actions";
  EXPECT_EQ(copy.GetOutcomeAt(1)->GetActionCount(), 2);

  EXPECT_TRUE(block.sentToNextWeek);
  EXPECT_THAT(block.outcome, EndsWith(kSent));
  EXPECT_THAT(linked.text, EndsWith(kSent));
  EXPECT_TRUE(linked.sentToNextWeek);
  // The copy must take its text before the suffix is appended, or next week would start with the
  // sent note in its outcome.
  EXPECT_EQ(linkedCopy.text, "Launch");

  // The second call copies the role's title again but neither outcome, so the role count grows to
  // 2 while the new role is empty. The plain outcome is held back as well as the linked one.
  week_.CopyRolesToNextWeek(plan_);
  ASSERT_EQ(next->GetRoleCount(), 2);
  EXPECT_EQ(next->GetRoleAt(1)->title, "Work");
  EXPECT_EQ(next->GetRoleAt(1)->GetOutcomeCount(), 0);
  EXPECT_EQ(plan_.weeks.GetCount(), 2);
}

// Of four entries just one qualifies. The accomplished and the sent block each hold an open
// action, which shows that the block's own flags keep them in place and not the state of their
// actions.
TEST_P(WeekOperations, UncompletedBlocksMoveOnWithTheirRoleOutcomes) {
  CVELMBlock& open = BlockWithActions({false, true, true, false});
  CRoleOutcome& outcome = LinkedOutcome(week_.AddRole(), open);
  outcome.AddAction().text = "a";
  CVELMBlock& accomplished = BlockWithActions({false});
  accomplished.accomplished = true;
  CVELMBlock& sent = BlockWithActions({false});
  sent.sentToNextWeek = true;
  CVELMBlock& elsewhere = *plan_.blocks.NewBlock();
  // This block belongs to the plan and is only scheduled into the week. The page lists such an
  // entry under the negative of its id, which is why the order checked below holds -elsewhere.id.
  elsewhere.schedule.SetWeek(plan_, sunday_, true, 0, true);
  week_.AddScheduledBlockId(elsewhere.id);
  week_.RebuildIndex(plan_);
  ASSERT_EQ(week_.GetBlockCount(), 4);

  week_.MoveUncompletedToNextWeek(plan_);

  EXPECT_THAT(week_.GetBlockOrder(), ElementsAre(accomplished.id, sent.id, -elsewhere.id));
  CWeekPage* next = NextWeek();
  ASSERT_NE(next, nullptr);
  // The block itself moves and keeps its id, in contrast to CopyRolesToNextWeek, which makes a new
  // one.
  EXPECT_THAT(next->GetBlockOrder(), ElementsAre(open.id));
  // The done actions 2 and 3 leave the block, and the remaining two close up: "step 4" now carries
  // number 2.
  ASSERT_EQ(open.GetActionCount(), 2);
  EXPECT_EQ(open.GetAction(plan_.actions, 0)->text, "step 1");
  EXPECT_EQ(open.GetAction(plan_.actions, 1)->text, "step 4");
  EXPECT_EQ(open.GetAction(plan_.actions, 1)->number, 2);
  ASSERT_EQ(next->GetRoleCount(), 1);
  const CRoleOutcome& moved = *next->GetRoleAt(0)->GetOutcomeAt(0);
  // The outcome on the next page can link to the same id because the block was moved and not
  // copied. The outcome left behind stays as a record with the sent suffix.
  EXPECT_EQ(moved.linkedBlockId, open.id);
  EXPECT_EQ(moved.GetActionCount(), 1);
  EXPECT_THAT(outcome.text, EndsWith(kSent));
}

TEST_P(WeekOperations, CapturesMoveToTheNextCalendarWeek) {
  week_.AddCaptureItem(plan_.actions)->text = "idea";
  // The braces hold the positions of the chosen captures in the list, here just the first.
  week_.ApplyCaptureCommand(plan_, {0}, command::kMoveCaptures);
  EXPECT_THAT(week_.captureItems(), IsEmpty());
  ASSERT_NE(NextWeek(), nullptr);
  EXPECT_EQ(NextWeek()->GetCaptureItem(plan_.actions, 0)->text, "idea");
}

TEST_P(WeekOperations, AnActionAddedToAScheduledBlockIsScheduledOnEachDayOfTheWeek) {
  CVELMBlock& block = *plan_.blocks.NewBlock();
  block.schedule.SetWeek(plan_, sunday_, true, 0, true);
  week_.AddScheduledBlockId(block.id);
  week_.RebuildIndex(plan_);
  // The 0 is the position of the entry in the week, not a block id. The page must see that the
  // entry is a scheduled one and schedule the new action along with it.
  CAction& action = *week_.AddNewAction(plan_, 0);
  // AddDays steps by calendar day, so d = 1 to 6 stay on local midnight although the clocks change
  // on the Sunday. Day 7 is next week's Sunday and must be free.
  for (int d = 0; d < 7; ++d) EXPECT_TRUE(action.schedule.IsScheduledOn(AddDays(sunday_, d))) << d;
  EXPECT_FALSE(action.schedule.IsScheduledOn(AddDays(sunday_, 7)));
  EXPECT_TRUE(action.schedule.IsCommittedInWeek(sunday_));
  EXPECT_EQ(week_.GetActionCount(0), 1);
}

// A plain week away from any clock change, Sunday December 13 to Saturday December 19, with the
// clock set to its Thursday. As above, zone_ comes first because the members after it use local
// time.
class WeekCommands : public testing::Test {
 protected:
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
  Plan plan_;
  const Time sunday_ = MakeLocalTime(2026, 12, 13);
  CWeekPage& week_ = plan_.weeks.FindOrCreateWeek(sunday_);
  test::ScriptedPlannerDialogs dialogs_;
};

TEST_F(WeekCommands, ANewOutcomeFromACaptureGetsARoleLinkedToItsBlock) {
  week_.AddCaptureItem(plan_.actions)->text = "Write the book";
  week_.AddCaptureItem(plan_.actions)->text = "keep";
  // Turning the first capture into an outcome has to create three things that agree: a block, a
  // role with an outcome linked to it, and a nick name taken from the text. The other capture then
  // moves up to position 0.
  week_.ApplyCaptureCommand(plan_, {0}, command::kNewOutcomes);
  ASSERT_EQ(week_.GetBlockCount(), 1);
  const CVELMBlock& block = *week_.GetBlock(0);
  EXPECT_EQ(block.outcome, "Write the book");
  ASSERT_EQ(week_.GetRoleCount(), 1);
  const CRoleOutcome& outcome = *week_.GetRoleAt(0)->GetOutcomeAt(0);
  EXPECT_TRUE(outcome.linked);
  EXPECT_EQ(outcome.linkedBlockId, block.id);
  EXPECT_EQ(outcome.nickName, "Write the book");
  EXPECT_EQ(week_.GetCaptureItem(plan_.actions, 0)->text, "keep");

  // New Action(s) in that block reaches its linked outcome too.
  week_.ApplyCaptureCommand(plan_, {0}, command::kFirstNewActions);
  // The constant plus 0 addresses the first entry of the week. The one action shows up in the
  // block and in the linked role outcome, which is read through the reference taken before the
  // command.
  EXPECT_EQ(block.GetActionCount(), 1);
  EXPECT_EQ(outcome.GetActionAt(0)->text, "keep");
  EXPECT_THAT(week_.captureItems(), IsEmpty());
}

TEST_F(WeekCommands, CommunicationItemsBecomeActionsOfUnlinkedRoleOutcomes) {
  CVELMBlock& block = *week_.AddNewBlock(plan_);
  CWeekRole& first = week_.AddRole();
  first.AddOutcome();
  CRoleOutcome& linked = first.AddOutcome();
  linked.linked = true;
  linked.linkedBlockId = block.id;
  CRoleOutcome& target = week_.AddRole().AddOutcome();
  CAction& followUp = *plan_.actions.NewAction();
  followUp.text = "call back";
  week_.AddFollowUpId(followUp.id);
  week_.AddCommItem(plan_.actions)->text = "write";
  // Command offsets below n stand for the week's entries, and those from n on for unlinked role
  // outcomes counted across the roles.
  const int n = week_.GetOrderCount();

  // Offset n + 0 is the first role's unlinked outcome; the linked one is skipped, so n + 1 is the
  // target in the second role. Positions 0 and 1 pick the follow-up and then the written item, and
  // they arrive in that order.
  week_.ApplyCommCommand(plan_, {0, 1}, command::kFirstNewActions + n + 1);
  ASSERT_EQ(target.GetActionCount(), 2);
  EXPECT_EQ(target.GetActionAt(0)->text, "call back");
  EXPECT_EQ(target.GetActionAt(1)->text, "write");
  EXPECT_EQ(week_.GetCommItemCount(), 0);

  // An outcome that does not exist leaves the item where it is.
  week_.AddCommItem(plan_.actions);
  // Just two unlinked outcomes exist, so n + 5 matches none, and an item must not be removed
  // before its destination has been found.
  week_.ApplyCommCommand(plan_, {0}, command::kFirstNewActions + n + 5);
  EXPECT_EQ(week_.GetCommItemCount(), 1);
}

// A block scheduled into the week shows, edits and totals one figure: the
// duration of its week entry.
TEST_F(WeekCommands, AScheduledBlockUsesItsWeekEntryForEveryDuration) {
  CVELMBlock& block = *plan_.blocks.NewBlock();
  CAction& action = *block.AddNewAction(plan_.actions);
  block.defaultDuration = 60;
  // The week entry holds seconds, 90 * 60 for 90 minutes. The default duration set just above
  // differs from it, so a figure taken from the wrong place would show.
  block.schedule.SetWeek(plan_, sunday_, true, 90 * 60, true);
  action.schedule.SetWeek(plan_, sunday_, true, 30 * 60, true);
  week_.AddScheduledBlockId(block.id);
  week_.RebuildIndex(plan_);
  ASSERT_TRUE(week_.IsScheduledBlock(0));
  EXPECT_EQ(week_.FormatBlockDuration(0), "90m");
  EXPECT_EQ(week_.FormatActionDuration(0, 0), "30m");
  EXPECT_EQ(week_.GetActionDuration(0, 0), 30 * 60);

  // The scripted answers are used in order, the block's first and then the action's. The presets
  // recorded by the dialogs show that editing starts from the week entries.
  dialogs_.durations = {120 * 60, 40 * 60};
  EXPECT_TRUE(week_.EditBlockDuration(plan_, dialogs_, 0));
  EXPECT_TRUE(week_.EditActionDuration(plan_, dialogs_, 0, 0));
  EXPECT_THAT(dialogs_.durationPresets, ElementsAre(90 * 60, 30 * 60));
  // The index is rebuilt after the edits so that the figures read below reflect the new entries.
  // 90 minutes read as "90m", while 120 minutes become "2h".
  week_.RebuildIndex(plan_);
  EXPECT_EQ(week_.FormatBlockDuration(0), "2h");
  EXPECT_EQ(week_.FormatActionDuration(0, 0), "40m");
  EXPECT_EQ(week_.GetActionDuration(0, 0), 40 * 60);
}

TEST_F(WeekCommands, MovingABlockAwayUnlinksItsRoleOutcome) {
  CVELMBlock& block = *week_.AddNewBlock(plan_);
  CRoleOutcome& outcome = week_.AddRole().AddOutcome();
  outcome.linked = true;
  outcome.linkedBlockId = block.id;
  MoveBlockChoice toDay;
  // Tuesday of the same week: even a move to a day inside the week takes the block off the week
  // page.
  toDay.date = MakeLocalTime(2026, 12, 15);
  dialogs_.places = {toDay};
  EXPECT_TRUE(week_.MoveBlock(plan_, dialogs_, 0, nullptr));
  // The link is cleared but the block id is kept, so code that reads linkedBlockId must look at
  // the linked flag as well.
  EXPECT_FALSE(outcome.linked);
  EXPECT_EQ(outcome.linkedBlockId, block.id);
  EXPECT_EQ(week_.GetBlockCount(), 0);
  EXPECT_THAT(plan_.dayPlans.FindDay(toDay.date)->GetBlockOrder(), ElementsAre(block.id));
}

// A block scheduled into the week takes a new action for every day of the
// week, whichever list the item comes from.
TEST_F(WeekCommands, NewActionInAScheduledBlockIsCommittedForTheWholeWeekFromEitherList) {
  const struct {
    const char* list;
    bool captures;
  } cases[] = {{"captures", true}, {"communications", false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.list);
    CVELMBlock& block = *plan_.blocks.NewBlock();
    block.schedule.SetWeek(plan_, sunday_, true, 0, false);
    week_.AddScheduledBlockId(block.id);
    CAction& item = each.captures ? *week_.AddCaptureItem(plan_.actions) : *week_.AddCommItem(plan_.actions);
    // The week is shared by both rounds, so the new block is entry 0 in the first and entry 1 in
    // the second; the last entry is the one just added.
    const int entry = week_.GetOrderCount() - 1;
    if (each.captures) {
      week_.ApplyCaptureCommand(plan_, {0}, command::kFirstNewActions + entry);
    } else {
      week_.ApplyCommCommand(plan_, {0}, command::kFirstNewActions + entry);
    }
    ASSERT_EQ(block.GetActionCount(), 1);
    // Comparing addresses shows that the item itself became the block's action and was not copied.
    EXPECT_EQ(block.GetAction(plan_.actions, 0), &item);
    EXPECT_TRUE(item.schedule.IsCommittedInWeek(sunday_));
    for (int d = 0; d < 7; ++d) EXPECT_TRUE(item.schedule.IsScheduledOn(AddDays(sunday_, d))) << "day " << d;
    // Both lists must be empty before the next round, because that round selects its item by
    // position 0.
    EXPECT_EQ(week_.GetCaptureItemCount() + week_.GetCommItemCount(), 0);
  }
}

TEST_F(WeekCommands, AccomplishmentsAreListedUntilCleared) {
  week_.AddNewBlock(plan_);
  CVELMBlock& done = *week_.AddNewBlock(plan_);
  done.accomplished = true;
  EXPECT_EQ(week_.GetAccomplishedCount(), 1);
  EXPECT_EQ(week_.GetAccomplishedBlock(0), &done);
  week_.ClearAccomplishments();
  // Clearing sets a flag on the block, and the count and the list leave out blocks that carry it.
  EXPECT_TRUE(done.cleared);
  EXPECT_EQ(week_.GetAccomplishedCount(), 0);
}

}  // namespace
}  // namespace velm
