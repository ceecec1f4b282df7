/*
 * Checks how a block's or action's schedule keeps its own entries and the plan's day and week
 * lists in step, and how those entries are saved and loaded. Setting or committing through a plan
 * updates the schedule first-hand and puts the owning block on the lists or takes it off. Entries
 * are grouped by calendar week, keyed by local midnight of its Sunday, so several tests use weeks
 * in which the clocks change. The loading tests build the bytes of several layout versions by hand
 * and read them back.
 */
#include "core/schedule.h"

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
using testing::IsEmpty;

class Schedule : public testing::Test {
 protected:
  Schedule() {
    block_.AddNewAction(plan_.actions)->text = "first";
    block_.AddNewAction(plan_.actions)->text = "second";
  }

  // A day without a plan and a day with an empty plan both give an empty list here; tests that
  // care about the difference count the day plans instead.
  IdList DayOrder(Time day) {
    const CDayPlan* plan = plan_.dayPlans.FindDay(day);
    return plan ? plan->GetBlockOrder() : IdList{};
  }
  IdList WeekOrder(Time date) {
    const CWeekPage* page = plan_.weeks.FindWeek(date);
    return page ? page->GetBlockOrder() : IdList{};
  }
  CAction& Action(int i) { return *block_.GetAction(plan_.actions, i); }

  // Members are made in the order declared, so the zone must come before the clock and the dates,
  // which are worked out in local time. The plan likewise comes before the block taken from it.
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
  Plan plan_;
  CVELMBlock& block_ = *plan_.blocks.NewBlock();
  const Time sunday_ = MakeLocalTime(2026, 12, 13);
  const Time tuesday_ = MakeLocalTime(2026, 12, 15);
};

TEST_F(Schedule, SettingADayPutsTheBlockOnThatDayAndTakesItOffWithTheLastEntry) {
  Action(0).schedule.SetDay(plan_, tuesday_, true, 1800, false);
  Action(1).schedule.SetDay(plan_, tuesday_, true, 600, false);
  Action(1).schedule.SetDay(plan_, tuesday_, true, 900, false);
  // Two actions and three calls still give one entry. A block stands in these lists under its
  // negated id.
  EXPECT_THAT(DayOrder(tuesday_), ElementsAre(-block_.id));

  // A sibling still scheduled keeps the block on the day.
  Action(0).schedule.SetDay(plan_, tuesday_, false, 0, false);
  EXPECT_THAT(DayOrder(tuesday_), ElementsAre(-block_.id));
  Action(1).schedule.SetDay(plan_, tuesday_, false, 0, false);
  EXPECT_THAT(DayOrder(tuesday_), IsEmpty());
  // A block of no project never goes onto week pages through its schedule.
  EXPECT_THAT(WeekOrder(tuesday_), IsEmpty());
}

TEST_F(Schedule, AnItemOfNoBlockChangesNoList) {
  CAction& item = *plan_.actions.NewAction();
  item.schedule.SetDay(plan_, tuesday_, true, 60, false);
  EXPECT_THAT(DayOrder(tuesday_), IsEmpty());
  // The item's own schedule takes the entry all the same; only the day's list is left alone, as
  // there is no block to put on it.
  EXPECT_TRUE(item.schedule.IsScheduledOn(tuesday_));
}

TEST_F(Schedule, AProjectBlockGoesOnTheWeekPageToo) {
  // Belonging to a project is what lets the block onto week pages.
  block_.projectId = 4;
  block_.schedule.SetWeek(plan_, tuesday_, true, 3600, false);
  EXPECT_THAT(WeekOrder(sunday_), ElementsAre(-block_.id));
  EXPECT_THAT(DayOrder(tuesday_), IsEmpty());
  // Set by a Tuesday and cleared by the Sunday: both dates lead to the same week entry.
  block_.schedule.SetWeek(plan_, sunday_, false, 0, false);
  EXPECT_THAT(WeekOrder(sunday_), IsEmpty());
}

TEST_F(Schedule, CommittingAnUnplannedWeekSchedulesItsSevenCalendarDays) {
  // The week in which daylight saving ends: its Sunday has 25 hours.
  const Time fallSunday = MakeLocalTime(2026, 11, 1);
  block_.projectId = 2;
  block_.schedule.CommitWeek(plan_, fallSunday);
  for (int d = 0; d < 7; ++d) {
    // Days are counted by calendar date and not by adding 24 hours. Midnight of November 1 plus 24
    // hours is still 23:00 on November 1, so all the later days would miss their midnights.
    const Time day = MakeLocalTime(2026, 11, 1 + d);
    EXPECT_TRUE(block_.schedule.IsScheduledOn(day)) << d;
    EXPECT_EQ(block_.schedule.GetDayDuration(day), 0);
    EXPECT_THAT(DayOrder(day), ElementsAre(-block_.id)) << d;
  }
  EXPECT_EQ(plan_.dayPlans.GetCount(), 7);
  EXPECT_THAT(WeekOrder(fallSunday), ElementsAre(-block_.id));
  EXPECT_TRUE(block_.schedule.IsCommittedInWeek(fallSunday));
  // The change of clocks inside the week must not split it into two entries.
  EXPECT_EQ(block_.schedule.weeks().size(), 1u);
}

TEST_F(Schedule, CommittingAPlannedWeekOnlySetsItsFlag) {
  // One scheduled day is enough to make the week planned, so the commit below must not add the
  // other six days.
  block_.schedule.SetDay(plan_, tuesday_, true, 600, false);
  block_.schedule.CommitWeek(plan_, sunday_);
  EXPECT_TRUE(block_.schedule.weeks().front().committed);
  EXPECT_FALSE(block_.schedule.IsScheduledOn(sunday_));
}

TEST_F(Schedule, CommittingADayTouchesNoList) {
  // CommitDay is given no plan and so has no list to update. It schedules the day with a duration
  // of 0, and taking the commitment back leaves the day scheduled.
  block_.schedule.CommitDay(tuesday_);
  EXPECT_TRUE(block_.schedule.IsCommittedOn(tuesday_));
  EXPECT_EQ(block_.schedule.GetDayDuration(tuesday_), 0);
  EXPECT_EQ(plan_.dayPlans.GetCount(), 0);
  block_.schedule.UncommitDay(tuesday_);
  EXPECT_TRUE(block_.schedule.IsScheduledOn(tuesday_));
  EXPECT_FALSE(block_.schedule.IsCommittedOn(tuesday_));
}

TEST_F(Schedule, TestsAndFormatsNeverCreateEntries) {
  CSchedule& schedule = block_.schedule;
  EXPECT_FALSE(schedule.IsScheduledOn(tuesday_));
  EXPECT_FALSE(schedule.IsCommittedInWeek(tuesday_));
  EXPECT_EQ(schedule.FormatDayDuration(tuesday_, true), "");
  // The queries above must not have added a week as a side effect.
  EXPECT_TRUE(schedule.weeks().empty());

  // A scheduled day without a duration differs from an unscheduled one: with the flag true it
  // shows as "****", where the unscheduled day gave an empty text.
  schedule.SetDay(plan_, tuesday_, true, 0, false);
  EXPECT_EQ(schedule.FormatDayDuration(tuesday_, true), "****");
  EXPECT_EQ(schedule.FormatDayDuration(tuesday_, false), "");
  EXPECT_TRUE(schedule.IsCommittedInWeek(sunday_));  // any scheduled day counts
  EXPECT_FALSE(schedule.IsCommittedOn(tuesday_));
  // 150 minutes are 9000 seconds, two and a half hours; the expected text shows the whole hours
  // only.
  schedule.SetWeek(plan_, sunday_, true, 150 * 60, false);
  EXPECT_EQ(schedule.FormatWeekDuration(tuesday_, false), "2h");
  EXPECT_EQ(schedule.GetFirstScheduledDate(sunday_, 7), tuesday_);
  // The range holds only Sunday, which is not scheduled, and the answer is then the start date
  // itself.
  EXPECT_EQ(schedule.GetLastScheduledDate(sunday_, 1), sunday_);
}

TEST_F(Schedule, SavesWeeksInCreationOrder) {
  CSchedule& schedule = block_.schedule;
  const Time nextWeek = MakeLocalTime(2026, 12, 21);
  // December 21 is a Monday, so its week is saved under the 20th. It is made first and must be
  // written first, although the other week is earlier.
  schedule.SetDay(plan_, nextWeek, true, 60, true);
  schedule.SetWeek(plan_, sunday_, true, 120, true);
  ArchiveWriter archive;
  schedule.Save(archive);
  ByteBuilder expected;
  expected.Int(2).Int(static_cast<std::int32_t>(MakeLocalTime(2026, 12, 20)));
  // A day is written as duration, scheduled, committed, so Monday gives 60, 1, 1 after Sunday's
  // three zeros. The week's own three numbers follow the seven days in another order: committed,
  // duration, planned.
  expected.Ints({0, 0, 0, 60, 1, 1}).Ints({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).Ints({0, 0, 0});
  expected.Int(static_cast<std::int32_t>(sunday_));
  for (int d = 0; d < 7; ++d) expected.Ints({0, 0, 0});
  expected.Ints({1, 120, 1});
  EXPECT_EQ(archive.bytes(), expected.bytes());
}

TEST_F(Schedule, OldHourOffWeekKeysJoinTheirCalendarWeek) {
  // The old program keyed the days after the spring change by Saturday 23:00.
  const Time springSunday = MakeLocalTime(2026, 3, 8);
  const Time tuesday = MakeLocalTime(2026, 3, 10);
  ByteBuilder bytes;
  bytes.Int(2).Int(static_cast<std::int32_t>(springSunday));
  for (int d = 0; d < 7; ++d) bytes.Ints({0, d == 0, 0});
  bytes.Ints({0, 0, 0});
  // The second key is one hour before Sunday's midnight. Its entry at d == 2 still means Tuesday,
  // March 10, so loading must bring the key to the Sunday and merge both weeks, keeping the days
  // of each and the committed flag of the second.
  bytes.Int(static_cast<std::int32_t>(springSunday - kSecondsPerHour));
  for (int d = 0; d < 7; ++d) bytes.Ints({0, d == 2, d == 2});
  bytes.Ints({1, 0, 0});
  CSchedule schedule(block_);
  ArchiveReader archive(bytes.bytes());
  schedule.Load(archive, 162, 0);
  ASSERT_EQ(schedule.weeks().size(), 1u);
  EXPECT_TRUE(schedule.IsScheduledOn(springSunday));
  EXPECT_TRUE(schedule.IsCommittedOn(tuesday));
  EXPECT_TRUE(schedule.weeks().front().committed);
}

TEST_F(Schedule, OldLayoutsReadNoEntriesOrNoWeekPlan) {
  CSchedule none(block_);
  const auto empty = ByteBuilder().bytes();
  // There are no bytes at all, so at version 119 Load must not even try to read a count.
  ArchiveReader nothing(empty);
  none.Load(nothing, 119, 0);
  EXPECT_TRUE(none.weeks().empty());

  ByteBuilder v145;
  v145.Int(1).Int(static_cast<std::int32_t>(sunday_));
  for (int d = 0; d < 7; ++d) v145.Ints({0, 0, 0});
  // One number follows the seven days here, where version 162 has three. Nothing may remain
  // unread, and the week plan keeps its empty values.
  v145.Int(1);
  CSchedule old(block_);
  ArchiveReader archive(v145.bytes());
  old.Load(archive, 145, 0);
  EXPECT_EQ(archive.remaining(), 0u);
  EXPECT_FALSE(old.weeks().front().planned);
  EXPECT_EQ(old.weeks().front().weekDuration, 0);
}

TEST_F(Schedule, ALoadedPlanInAnotherZoneKeepsItsSchedules) {
  // Written in Los Angeles, read in New York: the shift puts the stored
  // Pacific midnights onto Eastern midnights.
  ArchiveWriter written;
  {
    // The Pacific zone lasts to the end of this block; the reading below needs New York back.
    test::ScopedTimeZone pacific(test::kLosAngeles);
    Plan la;
    CVELMBlock& block = *la.blocks.NewBlock();
    block.schedule.SetDay(la, MakeLocalTime(2026, 12, 15), true, 60, true);
    written = ArchiveWriter();
    written.WriteInt(TimeZoneOffset());
    block.Save(written);
  }
  ArchiveReader archive(written.bytes());
  // The offset was written ahead of the block and must be read before it. Midnight in Los Angeles
  // is 03:00 in New York, so without the shift the entry would not lie on an Eastern midnight.
  const TimeSpan shift = static_cast<TimeSpan>(TimeZoneOffset()) - archive.ReadInt();
  CVELMBlock loaded;
  loaded.Load(archive, 162, shift);
  EXPECT_TRUE(loaded.schedule.IsCommittedOn(tuesday_));
}

}  // namespace
}  // namespace velm
