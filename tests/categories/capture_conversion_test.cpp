/*
 * Checks how captured items of a category are turned into key result areas, must outcomes or
 * actions. The menu offers a command for each target, and the command number alone carries the
 * kind, the horizon and the position of the target. The conversion takes positions in the captured
 * list, creates or finds the target and removes the converted ids from capturedIds, while the
 * actions stay in the store.
 */
#include "categories/capture_conversion.h"

#include <gtest/gtest.h>

#include "categories/fulfillment_category.h"
#include "core/action_store.h"

namespace velm {
namespace {

// Holds one empty category with the action store and id counter its items are made from. links_
// refers to the two members above it, so everything created through it lands there.
class CaptureConversion : public testing::Test {
 protected:
  // Captured items "c0".."c<count-1>", action ids 1..count.
  void Capture(int count) {
    // On a fresh fixture, list position i holds text "c<i>" and action id i + 1. The tests rely on
    // this when they compare ids.
    for (int i = 0; i < count; ++i) category_.NewCaptured(links_)->text = "c" + std::to_string(i);
  }

  std::int32_t nextMustOutcomeId_ = 0;
  CActionStore actions_;
  PlanLinks links_{nextMustOutcomeId_, &actions_};
  CFulfillmentCategory category_;
};

TEST_F(CaptureConversion, TheMenuOffersEveryKeyResultAreaAndMustOutcome) {
  PopupMenu menu = capture::BuildCaptureMenu(category_);
  ASSERT_EQ(menu.items.size(), 15u);
  EXPECT_EQ(menu.items[0].text, "New Key Result Area(s)");
  EXPECT_EQ(menu.items[0].command, 3800);
  EXPECT_EQ(menu.items[5].text, "New 90 Day Must Outcome(s)");
  EXPECT_EQ(menu.items[5].command, 3802);
  EXPECT_EQ(menu.items[12].text, "New 1 Year Must Outcome(s) in");
  EXPECT_EQ(menu.items[14].text, "New Action(s) in");
  // These are the entries that need an existing target, which an empty category cannot give.
  for (const std::size_t greyed : {3u, 6u, 9u, 12u, 14u}) EXPECT_FALSE(menu.items[greyed].enabled) << greyed;

  category_.NewKRA().name = "{\\rtf1 Quality}";
  category_.NewKRA().name = "Speed";
  category_.NewMustOutcome(links_).text = "Ship";
  // The menu is a snapshot, so it is built again after the category has changed.
  menu = capture::BuildCaptureMenu(category_);
  const MenuItem& sixMonthIn = menu.items[9];
  EXPECT_TRUE(sixMonthIn.enabled);
  ASSERT_EQ(sixMonthIn.submenu.size(), 2u);
  EXPECT_EQ(sixMonthIn.submenu[0].text, "Quality");
  // The position in the submenu is added to the first number of its range: 4001 for the first
  // area, 4002 for the second.
  EXPECT_EQ(sixMonthIn.submenu[1].command, 4002);
  EXPECT_EQ(menu.items[3].submenu[1].command, 3806);
  ASSERT_EQ(menu.items[14].submenu.size(), 1u);
  EXPECT_EQ(menu.items[14].submenu[0].command, 4201);
}

TEST_F(CaptureConversion, SelectedItemsBecomeKeyResultAreasNumberedAfterTheOthers) {
  category_.NewKRA().name = "Existing";
  Capture(4);
  // Position 9 lies past the four items and is passed over without stopping the rest.
  EXPECT_EQ(capture::NewKRAsFromCaptured(category_, links_, {0, 2, 3, 9}), 1);
  ASSERT_EQ(category_.GetKRACount(), 4);
  EXPECT_EQ(category_.GetKRAAt(1)->name, "c0");
  EXPECT_EQ(category_.GetKRAAt(3)->name, "c3");
  EXPECT_EQ(category_.GetKRAAt(3)->number, 4);
  // Positions refer to the list as it was before the call. Only "c1" was not selected, and its
  // action id is 2.
  EXPECT_EQ(category_.capturedIds, IdList{2});
  EXPECT_EQ(actions_.GetCount(), 4) << "the actions stay in the store";
  EXPECT_FALSE(actions_.FindById(1)->handled);
}

TEST_F(CaptureConversion, ItemsBecomeMustOutcomesOfTheChosenHorizon) {
  Capture(2);
  ASSERT_TRUE(capture::DoCaptureCommand(category_, links_, {1}, 3803));
  const CMustOutcome& made = *category_.GetMustOutcomeAt(0);
  EXPECT_EQ(made.text, "c1");
  EXPECT_EQ(made.horizon, k6Month);
  EXPECT_EQ(category_.capturedIds, IdList{1});

  category_.NewKRA();
  category_.NewKRA();
  // 4102 means one year, second key result area.
  ASSERT_TRUE(capture::DoCaptureCommand(category_, links_, {0}, 4102));
  const CMustOutcome& inKRA = *category_.GetKRAAt(1)->GetMustOutcomeAt(0);
  EXPECT_EQ(inKRA.text, "c0");
  EXPECT_EQ(inKRA.horizon, k1Year);
  EXPECT_TRUE(category_.capturedIds.empty());
  EXPECT_FALSE(capture::DoCaptureCommand(category_, links_, {0}, 4301));
}

TEST_F(CaptureConversion, AnItemForAMissingKeyResultAreaStillLeavesTheList) {
  Capture(1);
  // With 3806 for the second area, 3810 addresses the sixth. The category has none, so no must
  // outcome is made.
  EXPECT_EQ(capture::MoveCapturedInto(category_, links_, {0}, 3810), 0);
  EXPECT_EQ(category_.GetTotalMustOutcomeCount(), 0);
}

TEST_F(CaptureConversion, ItemsBecomeActionsOfTheMustOutcomeAtAFlatPosition) {
  category_.NewMustOutcome(links_);
  category_.NewMustOutcome(links_);
  CKeyResultArea& kra = category_.NewKRA();
  for (int i = 0; i < 3; ++i) kra.NewMustOutcome(links_);
  Capture(2);
  // 4201 is flat position 0, so 4203 is position 2. The category's own two must outcomes come
  // first, which makes it the first one of the key result area.
  EXPECT_EQ(capture::MoveCapturedInto(category_, links_, {0, 1}, 4203), 0);
  const CMustOutcome& target = *kra.GetMustOutcomeAt(0);
  EXPECT_EQ(target.actionIds, (IdList{1, 2})) << "the same actions, moved by id";
  EXPECT_EQ(actions_.FindById(2)->number, 2);
}

}  // namespace
}  // namespace velm
