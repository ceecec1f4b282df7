/*
 * Checks the capture popup menu and the commands behind it, which turn a captured item into a
 * block, an action or a copy on a later day or week. One list of block ids ties the two halves
 * together: the menu numbers its action entries by position in that list, and the command handler
 * turns the number back into the same position. A negative id marks a block that is only scheduled
 * there, and the sign decides whether a new action is committed. The tests go from menu contents
 * to single commands, then to command numbers and whole selections.
 */
#include "core/capture_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "core/plan.h"
#include "platform/clock.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FakePalm : public PalmCaptureSource {
 public:
  bool IsPalmUserAvailable() const override { return true; }
  std::vector<std::string> ReadMemoCategoryNames() override { return {"Business", "Personal"}; }
};

class CaptureCommands : public testing::Test {
 protected:
  // The nickname is the first three characters of the outcome, so for longer texts the two differ
  // and a menu that shows the wrong one is noticed.
  CVELMBlock& NewBlock(const std::string& outcome) {
    CVELMBlock& block = *plan_.blocks.NewBlock();
    block.outcome = outcome;
    block.nickName = outcome.substr(0, 3);
    return block;
  }
  CAction& Capture(const std::string& text) {
    CAction& item = *plan_.actions.NewAction();
    item.text = text;
    return item;
  }
  std::vector<std::string> SubmenuTexts(const PopupMenu& menu, std::size_t item) {
    std::vector<std::string> texts;
    for (const MenuItem& entry : menu.items.at(item).submenu) texts.push_back(entry.text);
    return texts;
  }

  // Must stay the first member. Members are initialized in declaration order, and the clock and
  // the dates below are local times that depend on the zone.
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
  Plan plan_;
  const Time sunday_ = MakeLocalTime(2026, 12, 13);
  const Time tuesday_ = MakeLocalTime(2026, 12, 15);
};

TEST_F(CaptureCommands, MenuForAnEmptyListGreysNewActionsAndCanLeaveOutTheMove) {
  // The five items are the outcome entry, a separator, the action entry, a second separator and
  // the move. With no block to list, the action entry stays in place but is disabled, so the
  // positions of the others hold.
  const PopupMenu daily = BuildCaptureMenu(plan_.blocks, {}, false, false, false, nullptr);
  ASSERT_EQ(daily.items.size(), 5u);
  EXPECT_EQ(daily.items[0].text, "New Outcome(s)");
  EXPECT_EQ(daily.items[0].command, 2100);
  EXPECT_TRUE(daily.items[1].separator);
  EXPECT_EQ(daily.items[2].text, "New Action(s) in");
  EXPECT_FALSE(daily.items[2].enabled);
  EXPECT_EQ(daily.items[4].text, "Move Capture(s) to Next Day");
  EXPECT_EQ(daily.items[4].command, 4381);

  const PopupMenu weekly = BuildCaptureMenu(plan_.blocks, {}, false, true, false, nullptr);
  EXPECT_EQ(weekly.items.back().text, "Move Capture(s) to Next Week");
  struct Dismissed : PopupMenuTracker {
    std::size_t shownItems = 0;
    // Returns 0, the answer of a menu closed without a choice, and keeps the item count because
    // the menu itself is gone after the call.
    int TrackPopup(const PopupMenu& menu, MenuPoint) override {
      shownItems = menu.items.size();
      return 0;
    }
  } menus;
  // The flag before the null source leaves out the move together with its separator, which takes
  // the count from five to three.
  EXPECT_EQ(TrackCaptureMenu(menus, {}, plan_.blocks, {}, false, true, true, nullptr), 0);
  EXPECT_EQ(menus.shownItems, 3u) << "no move item";
}

TEST_F(CaptureCommands, BlockEntriesAreCutPlainTexts) {
  const std::string exact(65, 'a');
  const std::string longer = std::string(65, 'b') + "c";
  NewBlock(exact);
  NewBlock(longer);
  NewBlock(R"({\rtf1\ansi Rich outcome})");
  // The entries follow this list, not the block collection: -2 still names block 2, and 42 names
  // no block at all.
  const IdList ids{1, -2, 3, 42};
  const PopupMenu menu = BuildCaptureMenu(plan_.blocks, ids, false, false, false, nullptr);
  EXPECT_TRUE(menu.items[2].enabled);
  // Outcomes are cut after 65 characters, so 65 stay whole while 66 become 65 plus three dots. The
  // missing block keeps an empty entry; dropping it would shift the later entries away from their
  // ids.
  EXPECT_THAT(SubmenuTexts(menu, 2), ElementsAre(exact, std::string(65, 'b') + "...", "Rich outcome", ""));
  std::vector<int> commands;
  for (const MenuItem& entry : menu.items[2].submenu) commands.push_back(entry.command);
  EXPECT_THAT(commands, ElementsAre(2101, 2102, 2103, 2104));

  plan_.blocks.FindBlock(1)->nickName = std::string(71, 'n');
  // With the nickname flag set the limit is 70 characters, not 65, so 71 are the shortest text
  // that gets cut.
  const PopupMenu nicks = BuildCaptureMenu(plan_.blocks, {1}, true, false, false, nullptr);
  EXPECT_THAT(SubmenuTexts(nicks, 2), ElementsAre(std::string(70, 'n') + "..."));
}

TEST_F(CaptureCommands, PalmCategoriesFollowUnfiled) {
  FakePalm palm;
  // No move is asked for, so the import submenu takes the fifth place. Its commands count up from
  // Unfiled, which makes Personal, at index 2, 3627.
  const PopupMenu menu = BuildCaptureMenu(plan_.blocks, {}, false, false, true, &palm);
  ASSERT_EQ(menu.items.size(), 5u);
  EXPECT_TRUE(menu.items[3].separator);
  EXPECT_EQ(menu.items[4].text, "Import Captures from Palm III(TM) Organizer Category");
  EXPECT_THAT(SubmenuTexts(menu, 4), ElementsAre("Unfiled", "Business", "Personal"));
  EXPECT_EQ(menu.items[4].submenu[2].command, 3627);
}

TEST_F(CaptureCommands, NewOutcomeMakesANumberedBlockFromTheItem) {
  CAction& item = Capture(std::string(55, 'o'));
  // None of these ids needs a block behind it. The new block is numbered by its place in the list:
  // four entries are there, so it becomes the fifth, and its id is appended unsigned.
  IdList ids{7, 8, -9, 10};
  EXPECT_TRUE(DoCaptureCommand(plan_, &item, &ids, 2100, false, &tuesday_, 4));
  ASSERT_EQ(ids.size(), 5u);
  const CVELMBlock& block = *plan_.blocks.FindBlock(ids.back());
  EXPECT_EQ(block.outcome, item.text);
  // The nickname is cut at 50 characters without dots, unlike the menu texts.
  EXPECT_EQ(block.nickName, std::string(50, 'o'));
  EXPECT_EQ(block.projectId, 4);
  EXPECT_EQ(block.number, 5);
  EXPECT_EQ(block.numberedFullLabel, "(5) " + item.text);
  EXPECT_EQ(block.numberedNickLabel, "(5) " + std::string(50, 'o'));
  // A missing item or a missing id list is refused with false instead of being dereferenced.
  EXPECT_FALSE(DoCaptureCommand(plan_, nullptr, &ids, 2100, false, &tuesday_, 4));
  EXPECT_FALSE(DoCaptureCommand(plan_, &item, nullptr, 2100, false, &tuesday_, 4));
}

TEST_F(CaptureCommands, NewActionInAScheduledBlockIsCommittedThereWithNoTime) {
  CVELMBlock& own = NewBlock("own");
  own.AddNewAction(plan_.actions);
  CVELMBlock& scheduled = NewBlock("scheduled");
  CAction& placed = Capture("placed");
  CAction& daily = Capture("daily");
  CAction& weekly = Capture("weekly");
  IdList ids{own.id, -scheduled.id};

  // False does not mean failure here: the action lands in its block all the same. Among these
  // calls only the new outcome, which lengthens the id list, returns true.
  EXPECT_FALSE(DoCaptureCommand(plan_, &placed, &ids, 2101, false, &tuesday_, -1));
  EXPECT_EQ(placed.ownerBlockId, own.id);
  // The block already held one action, so the captured one is appended as number 2.
  EXPECT_EQ(placed.number, 2);
  EXPECT_TRUE(placed.schedule.weeks().empty());

  // Command 2102 picks the second id, which is negative. The action joins that block and is also
  // committed to the day, with a duration of 0 because no time was chosen.
  DoCaptureCommand(plan_, &daily, &ids, 2102, false, &tuesday_, -1);
  EXPECT_THAT(scheduled.actionIds, ElementsAre(daily.id));
  EXPECT_TRUE(daily.schedule.IsCommittedOn(tuesday_));
  EXPECT_EQ(daily.schedule.GetDayDuration(tuesday_), 0);

  DoCaptureCommand(plan_, &weekly, &ids, 2102, true, &sunday_, -1);
  EXPECT_TRUE(weekly.schedule.IsCommittedInWeek(sunday_));
  // The 19th is the Saturday of the week that starts on the 13th, so a weekly commitment reaches
  // to the last day of its week.
  EXPECT_TRUE(weekly.schedule.IsScheduledOn(MakeLocalTime(2026, 12, 19)));
  EXPECT_EQ(scheduled.GetActionCount(), 2);
}

TEST_F(CaptureCommands, MoveCopiesTheTextToTheNextDayOrWeek) {
  CAction& item = Capture("later");
  // Gives the source a number so the check below can tell that the copy starts at -1 and does not
  // inherit it.
  item.number = 4;
  IdList ids;
  // The day after the spring change is still the next calendar day.
  const Time springSunday = MakeLocalTime(2026, 3, 8);
  EXPECT_FALSE(DoCaptureCommand(plan_, &item, &ids, 4381, false, &springSunday, -1));
  CDayPlan& monday = *plan_.dayPlans.FindDay(MakeLocalTime(2026, 3, 9));
  ASSERT_EQ(monday.GetCaptureItemCount(), 1);
  EXPECT_EQ(monday.GetCaptureItem(plan_.actions, 0)->text, "later");
  EXPECT_EQ(monday.GetCaptureItem(plan_.actions, 0)->number, -1);

  DoCaptureCommand(plan_, &item, &ids, 4381, true, &springSunday, -1);
  CWeekPage& next = *plan_.weeks.FindWeek(MakeLocalTime(2026, 3, 15));
  EXPECT_EQ(next.GetCaptureItem(plan_.actions, 0)->text, "later");
  // The weekly move writes to the week pages only, so the day made by the first move is still the
  // only one.
  EXPECT_EQ(plan_.dayPlans.GetCount(), 1);
}

TEST_F(CaptureCommands, EveryBlockEntryIsRoutedBeyondTheFirstHundred) {
  // Only the length of the list counts for routing, so repeated ids will do. With 150 entries the
  // last action command is 2100 + 150 = 2250.
  IdList ids(150, 1);
  EXPECT_TRUE(IsCaptureCommand(2100, ids));
  EXPECT_TRUE(IsCaptureCommand(2201, ids));
  EXPECT_TRUE(IsCaptureCommand(2250, ids));
  EXPECT_FALSE(IsCaptureCommand(2251, ids));
  EXPECT_FALSE(IsCaptureCommand(2099, ids));
  EXPECT_TRUE(IsCaptureCommand(4381, ids));
  EXPECT_FALSE(IsCaptureCommand(2101, {}));

  // The 150th block of a day takes its action.
  for (int i = 0; i < 150; ++i) NewBlock("b");
  // A fresh plan numbers its blocks from 1, so ids 1 to 150 match the blocks just made.
  std::iota(ids.begin(), ids.end(), 1);
  CAction& item = Capture("last");
  DoCaptureCommand(plan_, &item, &ids, 2250, false, &tuesday_, -1);
  EXPECT_EQ(item.ownerBlockId, 150);
}

TEST(CaptureEntryCommands, StepOverThePalmImportsAndTheMoveSoNoEntryIsLost) {
  struct Case {
    int entry;
    int command;
  };
  // Entries count up from 2101 until a reserved number is met. Entry 1523 gives 3624, and the next
  // one jumps over 3625 to 3675 to 3676. Entry 2228 gives 4380, and the next one skips the move
  // command 4381.
  for (const Case c : {Case{0, 2101}, Case{99, 2200}, Case{1523, 3624}, Case{1524, 3676}, Case{2228, 4380},
                       Case{2229, 4382}}) {
    EXPECT_EQ(NewActionCommand(c.entry), c.command) << "entry " << c.entry;
  }
  // The two functions must be exact inverses, or a click would reach another block than the one
  // shown. 3000 entries run well past both gaps.
  for (int entry = 0; entry < 3000; ++entry) {
    const int command = NewActionCommand(entry);
    ASSERT_EQ(NewActionEntry(command), entry) << command;
    ASSERT_FALSE(command >= command::kPalmUnfiled && command <= command::kLastPalmCategory) << entry;
    ASSERT_NE(command, command::kMoveCaptures) << entry;
  }
  for (const int other :
       {2099, command::kNewOutcomes, command::kPalmUnfiled, 3650, command::kLastPalmCategory, command::kMoveCaptures}) {
    EXPECT_EQ(NewActionEntry(other), -1) << other;
  }
}

TEST_F(CaptureCommands, RunningACommandTakesTheUsedItemsOutOfTheList) {
  CDayPlan& day = plan_.dayPlans.FindOrCreateDay(tuesday_);
  for (const char* text : {"one", "two", "three"}) day.AddCaptureItem(plan_.actions)->text = text;
  // A copy, since the commands below shrink the day's own list.
  const IdList captured = day.captureItems();
  IdList order;
  // The selection holds positions in the list as it was before the call, so removing the first
  // item must not shift the meaning of position 2.
  RunCaptureCommand(plan_, day.captureItems(), {0, 2}, order, 2100, false, tuesday_, -1);
  EXPECT_THAT(day.captureItems(), ElementsAre(captured[1]));
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(plan_.blocks.FindBlock(order[1])->outcome, "three");
  EXPECT_EQ(plan_.blocks.FindBlock(order[1])->number, 2);

  // Item "two" has moved up to position 0. Leaving the list does not delete the action, which now
  // belongs to the block.
  RunCaptureCommand(plan_, day.captureItems(), {0}, order, 2101, false, tuesday_, -1);
  EXPECT_THAT(day.captureItems(), IsEmpty());
  EXPECT_EQ(plan_.blocks.FindBlock(order[0])->GetAction(plan_.actions, 0)->text, "two");
  EXPECT_NE(plan_.actions.FindById(captured[1]), nullptr);
}

TEST_F(CaptureCommands, AnItemNoCommandCanUseStaysInTheList) {
  CDayPlan& day = plan_.dayPlans.FindOrCreateDay(tuesday_);
  day.AddCaptureItem(plan_.actions)->text = "keep me";
  IdList order{42};  // a block that no longer exists
  RunCaptureCommand(plan_, day.captureItems(), {0}, order, 2101, false, tuesday_, -1);
  // 3013 stands for entry 912, far beyond the single id in the list, so there is no block to take
  // the item and it must not be removed.
  RunCaptureCommand(plan_, day.captureItems(), {0}, order, 3013, false, tuesday_, -1);
  EXPECT_EQ(day.GetCaptureItemCount(), 1);
}

}  // namespace
}  // namespace velm
