// The Roles screen's capture pop-up: captured items become blocks with
// linked roles, or actions of the week's blocks and unlinked role outcomes.
#include "planners/roles_capture_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/linked_outcome.h"
#include "core/plan.h"
#include "platform/clock.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using testing::ElementsAre;

// Stands in for the Palm organizer. It is unavailable by default, so a test sees the import entry
// only after it sets the flag.
class FakePalm : public PalmCaptureSource {
 public:
  bool IsPalmUserAvailable() const override { return available; }
  std::vector<std::string> ReadMemoCategoryNames() override { return {"Ideas"}; }
  bool available = false;
};

// An entry of the pop-up as "text = command".
std::vector<std::string> Entries(const std::vector<MenuItem>& items) {
  // Lists one level only; a sub-menu is passed in separately. A pop-up shows up with command 0.
  std::vector<std::string> lines;
  for (const MenuItem& item : items) {
    lines.push_back(item.separator ? "-"
                                   : item.text + " = " + std::to_string(item.command) + (item.enabled ? "" : "~"));
  }
  return lines;
}

// Uses a real plan and week, so the same objects serve to build the pop-up and to apply its
// commands, and a test can see that both sides number the targets alike.
class RolesCaptureMenu : public testing::Test {
 protected:
  RolesCaptureMenu() : week_(plan_.weeks.IndexedWeek(MakeLocalTime(2024, 3, 10), plan_)) {}

  CVELMBlock& Block(const std::string& outcome) {
    // The nick name is the first four characters, "Ship" for "Ship version two", so a menu line
    // tells which of the two texts it shows.
    CVELMBlock& block = *week_.AddNewBlock(plan_);
    block.outcome = outcome;
    block.nickName = outcome.substr(0, 4);
    return block;
  }
  CRoleOutcome& Outcome(CWeekRole& role, const std::string& text) {
    CRoleOutcome& outcome = role.AddOutcome();
    outcome.text = text;
    outcome.nickName = text.substr(0, 4);
    return outcome;
  }
  std::vector<int> Capture(std::initializer_list<const char*> texts) {
    std::vector<int> rows;
    for (const char* text : texts) {
      // The count before adding is the index the new item will get, so two texts in an empty list
      // return rows 0 and 1.
      rows.push_back(week_.GetCaptureItemCount());
      week_.AddCaptureItem(plan_.actions)->text = text;
    }
    return rows;
  }
  PopupMenu Menu(bool nickNames = false) { return BuildRolesCaptureMenu(plan_, week_, nickNames, &palm_); }

  // Set before the clock and the week, as both work out their dates in local time.
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2024, 3, 12, 9)};
  Plan plan_;
  CWeekPage& week_;
  FakePalm palm_;
};

TEST_F(RolesCaptureMenu, NewActionsGoToTheBlocksThenToTheUnlinkedOutcomes) {
  Block("Ship version two");
  Block("Hire a designer");
  CWeekRole& role = week_.AddRole();
  Outcome(role, "Draft the budget");
  CRoleOutcome& linked = Outcome(role, "Linked one");
  // The flag alone keeps the outcome out of the targets, even though no block is named; its block
  // would be the one to take actions.
  linked.linked = true;
  const PopupMenu menu = Menu();
  EXPECT_THAT(Entries(menu.items), ElementsAre("New Outcome(s) = 2100", "-", "New Action(s) in = 0"));
  // Numbers follow 2100, blocks first and unlinked outcomes after them: two blocks take 2101 and
  // 2102, which leaves 2103 for the first outcome.
  EXPECT_THAT(Entries(menu.items[2].submenu),
              ElementsAre("Ship version two = 2101", "Hire a designer = 2102", "Draft the budget = 2103"));
  // Nick names change the texts but not the numbers.
  EXPECT_THAT(Entries(Menu(true).items[2].submenu), ElementsAre("Ship = 2101", "Hire = 2102", "Draf = 2103"));

  const std::vector<int> rows = Capture({"Keep", "Draft"});
  // Passes the second row only. 2103 lies past the two blocks, so the item becomes an action of
  // "Draft the budget".
  week_.ApplyCaptureCommand(plan_, {rows[1]}, 2103);
  ASSERT_EQ(role.GetOutcomeAt(0)->GetActionCount(), 1);
  EXPECT_EQ(role.GetOutcomeAt(0)->GetActionAt(0)->text, "Draft");
  EXPECT_EQ(week_.GetCaptureItemCount(), 1) << "the item used leaves the list";
  EXPECT_EQ(week_.GetCaptureItem(plan_.actions, 0)->text, "Keep");
}

TEST_F(RolesCaptureMenu, WithNothingToTakeActionsNewActionsIsGreyed) {
  CWeekRole& role = week_.AddRole();
  // The week has no blocks and its one outcome is linked, so no target is left. The Palm entry
  // doesn't depend on that and still appears, behind a separator of its own.
  Outcome(role, "Linked").linked = true;
  palm_.available = true;
  EXPECT_THAT(Entries(Menu().items), ElementsAre("New Outcome(s) = 2100", "-", "New Action(s) in = 0~", "-",
                                                 "Import Captures from Palm III(TM) Organizer Category = 0"));
}

TEST_F(RolesCaptureMenu, LongTextsAreCutPlain) {
  CWeekRole& role = week_.AddRole();
  // One character over each limit: the text is cut after 65 and the nick name after 70. The 66 are
  // counted without the RTF wrapping, which is removed before the cut.
  Outcome(role, "{\\rtf1 " + std::string(66, 'a') + "}").nickName = std::string(71, 'n');
  EXPECT_EQ(Menu().items[2].submenu[0].text, std::string(65, 'a') + "...");
  EXPECT_EQ(Menu(true).items[2].submenu[0].text, std::string(70, 'n') + "...");
}

TEST_F(RolesCaptureMenu, NewOutcomesGiveEachItemABlockAndALinkedRole) {
  const std::vector<int> rows = Capture({"One", "Two", "Three"});
  week_.ApplyCaptureCommand(plan_, rows, 2100);
  EXPECT_EQ(week_.GetCaptureItemCount(), 0);
  // One block and one role per item, in the order of the rows, so role r and the block at position
  // r belong together.
  ASSERT_EQ(week_.GetOrderCount(), 3);
  ASSERT_EQ(week_.GetRoleCount(), 3);
  for (int r = 0; r < 3; ++r) {
    const CRoleOutcome& outcome = *week_.GetRoleAt(r)->GetOutcomeAt(0);
    EXPECT_TRUE(outcome.linked);
    EXPECT_EQ(outcome.linkedBlockId, week_.GetOrderBlock(plan_.blocks, r)->id);
    // Outcome and block must start with the same text, as they are kept in step from here on.
    EXPECT_EQ(outcome.text, week_.GetOrderBlock(plan_.blocks, r)->outcome);
  }
  EXPECT_EQ(week_.GetRoleAt(2)->GetOutcomeAt(0)->nickName, "Three");
}

TEST_F(RolesCaptureMenu, EveryUnlinkedOutcomeIsReachedPastTheHundredth) {
  Block("Only block");
  for (int k = 0; k < 120; ++k) Outcome(week_.AddRole(), "Outcome " + std::to_string(k));
  const PopupMenu menu = Menu();
  const std::vector<MenuItem>& entries = menu.items[2].submenu;
  // One block and 120 outcomes.
  ASSERT_EQ(entries.size(), 121u);
  const MenuItem& last = entries.back();
  EXPECT_EQ(last.text, "Outcome 119");
  // The number is read from the menu rather than worked out, since this test requires that the
  // last entry is reached, not that the numbers run without a gap.
  week_.ApplyCaptureCommand(plan_, Capture({"Late"}), last.command);
  EXPECT_EQ(week_.GetRoleAt(119)->GetOutcomeAt(0)->GetActionAt(0)->text, "Late");
  // The neighbour must stay empty, which would fail if building and applying counted the outcomes
  // differently by one.
  EXPECT_EQ(week_.GetRoleAt(118)->GetOutcomeAt(0)->GetActionCount(), 0);
}

}  // namespace
}  // namespace velm
