/*
 * Tests the store of monthly records, from lookup by date to its place in the plan file. Records
 * are keyed by midnight on the first of their month and kept in date order, and they hold only ids
 * of actions that live in a separate CActionStore. Hand-built bytes pin down the stored form and
 * show how loading shifts dates between time zones and merges records of the same month.
 */
#include "core/month_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/action_store.h"
#include "core/plan_file.h"
#include "platform/clock.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using test::ByteBuilder;
using testing::ElementsAre;

class MonthStore : public testing::Test {
 protected:
  // Set before the clock, whose local time is worked out in this zone.
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2024, 3, 12, 9)};
  CMonthStore months_;
  CActionStore actions_;
};

TEST_F(MonthStore, MonthsAreKeyedByTheFirstAndKeptInOrder) {
  EXPECT_EQ(months_.FindMonth(MakeLocalTime(2024, 3, 15)), nullptr);
  EXPECT_EQ(months_.GetCount(), 0);
  // New York clocks go forward on March 10, 2024, so the 15th is on summer time and the 1st is
  // not. Counting back 14 spans of 24 hours would miss midnight by an hour, so the key has to
  // follow the calendar.
  CMonthRecord* march = &months_.FindOrCreateMonth(MakeLocalTime(2024, 3, 15, 17, 45));
  EXPECT_EQ(march->month, MakeLocalTime(2024, 3, 1));
  EXPECT_EQ(&months_.FindOrCreateMonth(MakeLocalTime(2024, 3, 31, 23)), march);
  CMonthRecord* january = &months_.FindOrCreateMonth(MakeLocalTime(2024, 1, 2));
  EXPECT_EQ(months_.FindMonth(MakeLocalTime(2024, 2, 2)), nullptr);
  CMonthRecord* february = &months_.FindOrCreateMonth(MakeLocalTime(2024, 2, 2));
  // January and February went in ahead of March, and the pointers taken earlier still match:
  // adding a month must not move the existing records.
  EXPECT_EQ(months_.GetAt(0), january);
  EXPECT_EQ(months_.GetAt(1), february);
  EXPECT_EQ(months_.GetAt(2), march);
}

TEST_F(MonthStore, EntriesAreActionsOfTheStoreAndOnlyTheirIdsGo) {
  CMonthRecord& month = months_.FindOrCreateMonth(MakeLocalTime(2024, 3, 1));
  const CAction* first = month.NewOutcome(actions_);
  const CAction* second = month.NewOutcome(actions_);
  const CAction* third = month.NewOutcome(actions_);
  month.NewAchievement(actions_)->text = "won";
  // Position 5 does not exist and the call changes nothing. Position 1 then removes the second id,
  // while its action remains in the store.
  month.RemoveOutcome(5);
  month.RemoveOutcome(1);
  EXPECT_THAT(month.outcomeIds, ElementsAre(first->id, third->id));
  EXPECT_EQ(actions_.FindById(second->id), second);
  EXPECT_EQ(month.GetAchievement(actions_, 0)->text, "won");
  EXPECT_EQ(month.GetOutcome(actions_, 2), nullptr);
  month.outcomeIds.push_back(99);
  EXPECT_EQ(month.GetOutcome(actions_, 2), nullptr) << "an id that names no action stays listed";
  EXPECT_EQ(month.GetOutcomeCount(), 3);
}

TEST_F(MonthStore, StoredFormIsDateThenTheTwoIdLists) {
  const Time march = MakeLocalTime(2024, 3, 1);
  CMonthRecord& month = months_.FindOrCreateMonth(march);
  month.outcomeIds = {4, 6};
  ByteBuilder expected;
  // One record: its date in 32 bits, a count of 2 with ids 4 and 6, then a count of 0 for the
  // achievements.
  expected.Int(1).Int(static_cast<std::int32_t>(march)).Ints({2, 4, 6}).Int(0);
  ArchiveWriter written;
  months_.Save(written);
  EXPECT_EQ(written.bytes(), expected.bytes());

  // Read in a zone three hours west of the writer's, the month still falls
  // on the reader's 1st.
  const std::vector<std::uint8_t> east = [&] {
    ByteBuilder bytes;
    // Midnight comes three hours earlier in the writer's zone, so the file holds March 1 less
    // 10800 seconds. Load is given 10800 to add, which restores the reader's own midnight.
    bytes.Int(1).Int(static_cast<std::int32_t>(march - 3 * 3600)).Ints({2, 4, 6}).Int(0);
    return bytes.bytes();
  }();
  ArchiveReader archive(east);
  CMonthStore loaded;
  loaded.Load(archive, 162, 3 * 3600);
  EXPECT_EQ(loaded.FindMonth(MakeLocalTime(2024, 3, 20)), loaded.GetAt(0));
}

// A month keyed an hour off its 1st (a plan from a zone whose summer time
// differs), and the record a reader that missed it made again: one month.
TEST_F(MonthStore, AMonthKeyedAnHourOffJoinsTheRecordOfItsMonth) {
  const Time march = MakeLocalTime(2024, 3, 1);
  ByteBuilder bytes;
  bytes.Int(2);
  // This key is February 29 at 23:00, so cutting it down to its calendar month would file it under
  // February. It has to go to the nearer first, March 1, where outcomes 4 and 6 join in file
  // order.
  bytes.Int(static_cast<std::int32_t>(march - 3600)).Ints({1, 4}).Ints({1, 5});
  bytes.Int(static_cast<std::int32_t>(march)).Ints({1, 6}).Ints({0});
  ArchiveReader archive(bytes.bytes());
  CMonthStore loaded;
  loaded.Load(archive, 162, 0);
  ASSERT_EQ(loaded.GetCount(), 1);
  EXPECT_EQ(loaded.FindMonth(MakeLocalTime(2024, 3, 20)), loaded.GetAt(0));
  EXPECT_THAT(loaded.GetAt(0)->outcomeIds, ElementsAre(4, 6));
  EXPECT_THAT(loaded.GetAt(0)->achievementIds, ElementsAre(5));
}

// The stores of days, weeks, months, purposes and outcome lists take their
// places in the plan file and come back from it.
TEST_F(MonthStore, ThePlanFileKeepsTheDatedStores) {
  Plan plan;
  CMonthRecord& month = plan.months.FindOrCreateMonth(MakeLocalTime(2024, 3, 5));
  month.NewOutcome(plan.actions)->text = "Ship";
  month.NewAchievement(plan.actions);
  plan.dayPlans.FindOrCreateDay(MakeLocalTime(2024, 3, 12)).AddEvent(0, 0, "Gym", nullptr);
  plan.weeks.FindOrCreateWeek(MakeLocalTime(2024, 3, 12)).AddRole().title = "Work";
  plan.purposes.AddPurpose("Because");
  plan.outcomeLists.AddEntry("Fit", 703, 4);

  const auto bytes = WritePlanFile(plan, {});
  const LoadedPlan loaded = ReadPlanFile(bytes);
  const CMonthRecord* back = loaded.plan.months.GetAt(0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->month, MakeLocalTime(2024, 3, 1));
  EXPECT_EQ(back->outcomeIds, month.outcomeIds);
  EXPECT_EQ(back->achievementIds, month.achievementIds);
  EXPECT_EQ(loaded.plan.dayPlans.GetAt(0)->GetEvent(0)->text, "Gym");
  EXPECT_EQ(loaded.plan.weeks.GetAt(0)->GetRoleAt(0)->title, "Work");
  EXPECT_EQ(loaded.plan.purposes.GetPurpose(0), "Because");
  EXPECT_EQ(loaded.plan.outcomeLists.GetText(0, 703, 4), "Fit");
  // Writing the loaded plan again must give identical bytes, which also covers values not compared
  // above.
  EXPECT_EQ(WritePlanFile(loaded.plan, {}), bytes);
}

}  // namespace
}  // namespace velm
