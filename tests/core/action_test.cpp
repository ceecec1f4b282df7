/*
 * Checks an action's stored form, its display texts and its edits. The load tests build archive
 * bytes field by field, pass them through the Read helper and compare the resulting action, so
 * each byte list doubles as a description of one stored layout. Layouts from 1.0 to 1.6.2 are
 * covered, with versions written as integers such as 145 for 1.4.5. The editing test takes its
 * answers from queues in scripted dialogs, where an empty queue counts as a cancel. The fixture
 * fixes the time zone and the clock, because weeks and days are found by local midnight.
 */
#include "core/action.h"

#include <gtest/gtest.h>

#include "core/plan.h"
#include "platform/clock.h"
#include "platform/rtf_to_plain.h"
#include "tests/core/scripted_planner_dialogs.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using test::ByteBuilder;

// The amount is stored as the raw bits of an IEEE 754 float. 1.5 is binary 1.1 with exponent 0:
// the biased exponent 127 gives 0x3F800000 and the half bit adds 0x00400000.
constexpr std::int32_t kFloatOneAndAHalf = 0x3FC00000;

// Members are initialised in the order declared, so the zone must stay first: each MakeLocalTime
// below it depends on the New York zone being in force. 17 December 2026 is a Thursday, in the
// week that begins on sunday_.
class Action : public testing::Test {
 protected:
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
  const Time sunday_ = MakeLocalTime(2026, 12, 13);
  const Time tuesday_ = MakeLocalTime(2026, 12, 15);
  const Time byWhen_ = MakeLocalTime(1999, 3, 5);
};

// Loads one action and requires that no byte is left over. A load that skips a trailing field of
// an old layout therefore fails here, even if the fields a test compares happen to be right.
void Read(CAction& action, const ByteBuilder& bytes, int version, TimeSpan shift = 0) {
  ArchiveReader archive(bytes.bytes());
  action.Load(archive, version, shift);
  EXPECT_EQ(archive.remaining(), 0u);
}

// Pins the byte order that existing files depend on. Nearly every field gets a value of its own,
// so two swapped fields show up as a byte difference.
TEST_F(Action, SavesEveryFieldInItsStoredOrder) {
  CAction action;
  action.id = 7;
  action.ownerBlockId = 3;
  action.done = true;
  action.leverage = "lev";
  action.byWhen = byWhen_;
  action.hasDate = true;
  action.defaultDuration = 5400;
  action.number = 2;
  action.must = true;
  action.amount = 1.5f;
  action.text = "Call Bob";
  action.resources = "res";
  CScheduleDay& day = *action.schedule.FindDay(tuesday_, true);
  day.duration = 600;
  day.scheduled = true;
  action.pFlag = true;
  // Neither handled nor selected has a place in the expected bytes below: both are set here to
  // show that Save leaves them out.
  action.handled = true;
  action.selected = true;

  ArchiveWriter archive;
  action.Save(archive);

  ByteBuilder expected;
  expected.Ints({7, 3, 1}).Str("lev").Int(static_cast<std::int32_t>(byWhen_)).Ints({1, 5400, 2, 1, kFloatOneAndAHalf});
  expected.Str("Call Bob").Str("res");
  expected.Int(1).Int(static_cast<std::int32_t>(sunday_));
  // Seven days from Sunday, three integers each: duration, scheduled, committed. Tuesday is day 2,
  // so its triple starts at index 2 * 3 = 6 and reads 600, 1, 0.
  expected.Ints({0, 0, 0, 0, 0, 0, 600, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  expected.Ints({0, 0, 0});  // week committed, week duration, planned
  expected.Int(1);           // P flag
  EXPECT_EQ(archive.bytes(), expected.bytes());
}

// Both layouts hold data that the current one lacks, and Load must step over it to reach the
// fields behind it. If it skipped too little in 1.1, the resources text after the id list would be
// read from the wrong place.
TEST_F(Action, ReadsTheOldestLayouts) {
  // 1.1: no owner block, seven old day times and an id list, no schedule.
  ByteBuilder v110;
  v110.Ints({9, 1}).Str("lev").Int(0).Ints({0, 300, 1, 0, 0}).Str("text");
  v110.Ints({1, 2, 3, 4, 5, 6, 7}).Ints({2, 40, 41}).Str("res");
  CAction old;
  Read(old, v110, 110);
  EXPECT_EQ(old.id, 9);
  EXPECT_EQ(old.ownerBlockId, -1);
  EXPECT_TRUE(old.done);
  EXPECT_EQ(old.text, "text");
  EXPECT_EQ(old.resources, "res");
  EXPECT_EQ(old.defaultDuration, 300);
  EXPECT_TRUE(old.schedule.weeks().empty());

  // 1.0 adds one more integer after the id.
  ByteBuilder v100;
  // 77 is the additional integer. If it were not skipped it would be taken for the done flag, and
  // every later field would be read four bytes too early.
  v100.Ints({9, 77, 0}).Str("").Int(0).Ints({0, 0, -1, 0, 0}).Str("first");
  v100.Ints({0, 0, 0, 0, 0, 0, 0}).Int(0).Str("");
  CAction oldest;
  Read(oldest, v100, 100);
  EXPECT_EQ(oldest.text, "first");
  EXPECT_EQ(oldest.number, -1);
}

// The P flag is set before loading, so the test can tell a field that Load leaves alone from one
// that it resets to false.
TEST_F(Action, ReadsLayoutsWithoutPFlagOrWeekPlan) {
  ByteBuilder v145;
  v145.Ints({4, 2, 0}).Str("").Int(0).Ints({0, 0, 1, 0, 0}).Str("t").Str("");
  v145.Int(1).Int(static_cast<std::int32_t>(sunday_));
  for (int d = 0; d < 7; ++d) v145.Ints({0, d == 2, 0});
  v145.Int(1);  // committed; no week duration or planned flag before 1.4.6
  CAction action;
  action.pFlag = true;
  Read(action, v145, 145);
  EXPECT_EQ(action.ownerBlockId, 2);
  EXPECT_TRUE(action.schedule.IsScheduledOn(tuesday_));
  EXPECT_EQ(action.schedule.weeks().front().weekDuration, 0);
  EXPECT_FALSE(action.schedule.weeks().front().planned);
  EXPECT_TRUE(action.pFlag);  // untouched: the field is not in this layout
}

TEST_F(Action, RichTextBecomesPlainFrom147ExceptResources) {
  const std::string rtf = R"({\rtf1\ansi Hello\par})";
  // Makes sure that the converter really changes this text. Otherwise converted and raw text would
  // be equal and the two versions below could not be told apart.
  ASSERT_EQ(RtfToPlainText(rtf).substr(0, 5), "Hello");
  for (const int version : {146, 147}) {
    ByteBuilder bytes;
    bytes.Ints({1, -1, 0}).Str(rtf).Int(0).Ints({0, 0, -1, 0, 0}).Str(rtf).Str(rtf).Int(0).Int(0);
    CAction action;
    Read(action, bytes, version);
    // 146 and 147 lie on either side of the change: the same bytes stay RTF in one and become
    // plain text in the other. Resources keeps its RTF in both.
    const std::string expected = version >= 147 ? RtfToPlainText(rtf) : rtf;
    EXPECT_EQ(action.leverage, expected) << version;
    EXPECT_EQ(action.text, expected) << version;
    EXPECT_EQ(action.resources, rtf) << version;
  }
}

TEST_F(Action, TheTimeZoneShiftMovesTheDateAndTheScheduleWeeks) {
  // Written an hour further east: every stored time is an hour early here.
  const TimeSpan shift = kSecondsPerHour;
  ByteBuilder bytes;
  bytes.Ints({1, -1, 0}).Str("").Int(static_cast<std::int32_t>(byWhen_ - shift)).Ints({1, 0, -1, 0, 0});
  // The stored week start is Saturday 23:00 in local time. Only after the shift of one hour does
  // it fall on Sunday midnight, where the lookup of Tuesday can find the week.
  bytes.Str("").Str("").Int(1).Int(static_cast<std::int32_t>(sunday_ - shift));
  for (int d = 0; d < 7; ++d) bytes.Ints({0, d == 2, 1});
  bytes.Ints({0, 0, 0}).Int(0);
  CAction action;
  Read(action, bytes, 162, shift);
  EXPECT_EQ(action.byWhen, byWhen_);
  EXPECT_TRUE(action.schedule.IsCommittedOn(tuesday_));
}

// The date flag is 0, so the shift must not be applied: 1234 stays 1234 and does not become 4834.
TEST_F(Action, AnUndatedActionKeepsItsStoredDate) {
  ByteBuilder bytes;
  bytes.Ints({1, -1, 0}).Str("").Int(1234).Ints({0, 0, -1, 0, 0}).Str("").Str("").Int(0).Int(0);
  CAction action;
  Read(action, bytes, 162, kSecondsPerHour);
  EXPECT_EQ(action.byWhen, 1234);
}

TEST_F(Action, ATruncatedActionFailsCleanly) {
  ByteBuilder bytes;
  // The last integer is the number of schedule weeks, and no week follows it. The huge count must
  // end in an ArchiveError.
  bytes.Ints({1, -1, 0}).Str("").Int(0).Ints({0, 0, -1, 0, 0}).Str("").Str("").Int(0x7FFFFFFF);
  CAction action;
  ArchiveReader archive(bytes.bytes());
  EXPECT_THROW(action.Load(archive, 162, 0), ArchiveError);
}

TEST_F(Action, FormatsNumberAndDate) {
  CAction action;
  EXPECT_EQ(action.FormatNumber(), "");
  EXPECT_EQ(action.FormatByWhen(true), "");
  action.number = 3;
  EXPECT_EQ(action.FormatNumber(), "3");
  action.must = true;
  EXPECT_EQ(action.FormatNumber(), "3*");
  action.byWhen = byWhen_;
  action.hasDate = true;
  // The flag chooses between the whole date and the day of the month alone, here 03/05/99 or 05.
  EXPECT_EQ(action.FormatByWhen(true), "03/05/99");
  EXPECT_EQ(action.FormatByWhen(false), "05");
}

// Each edit is checked for two things: the value the dialog was opened with and what the answer
// did to the action. The steps build on each other, since the hour set on Tuesday becomes the
// preset of the next edit.
TEST_F(Action, EditsGoThroughTheDialogsAndCancelChangesNothing) {
  Plan plan;
  test::ScriptedPlannerDialogs dialogs;
  CAction& action = *plan.actions.NewAction();
  action.defaultDuration = 1800;

  // No date has been queued yet, so the dialog reports a cancel. Without a date of its own the
  // action offers the current time as preset.
  EXPECT_FALSE(action.EditByWhen(dialogs));
  EXPECT_EQ(dialogs.datePresets.back(), Now());
  EXPECT_FALSE(action.hasDate);
  dialogs.dates.push_back(byWhen_);
  EXPECT_TRUE(action.EditByWhen(dialogs));
  EXPECT_TRUE(action.hasDate);
  EXPECT_EQ(action.byWhen, byWhen_);

  // A day with nothing scheduled is preset with the default duration.
  dialogs.durations.push_back(3600);
  EXPECT_TRUE(action.EditDayDuration(plan, dialogs, tuesday_));
  EXPECT_EQ(dialogs.durationPresets.back(), 1800);
  EXPECT_EQ(action.GetDayDuration(tuesday_), 3600);
  // Weekday 2 counted from Sunday is Tuesday, and 3600 seconds are shown as 60 minutes.
  EXPECT_EQ(action.FormatWeekdayDuration(2, sunday_), "60m");

  // A zero result clears the day's scheduled flag; the day stays in the schedule.
  dialogs.durations.push_back(0);
  EXPECT_TRUE(action.EditDayDuration(plan, dialogs, tuesday_));
  EXPECT_EQ(dialogs.durationPresets.back(), 3600);
  EXPECT_FALSE(action.schedule.IsScheduledOn(tuesday_));
  ASSERT_NE(action.schedule.FindDay(tuesday_), nullptr);

  // The committed edit schedules and commits even a zero result.
  dialogs.durations.push_back(0);
  EXPECT_TRUE(action.EditCommittedDayDuration(plan, dialogs, tuesday_));
  EXPECT_TRUE(action.schedule.IsCommittedOn(tuesday_));

  dialogs.durations.push_back(std::nullopt);
  EXPECT_FALSE(action.EditDuration(dialogs));
  EXPECT_EQ(action.defaultDuration, 1800);
}

// On 1 November 2026 the New York day has 25 hours, so adding 24 would give 23:00 on the same day.
// On 8 March it has 23, so six times 24 hours would end at 01:00 on the 14th. Weekdays outside 0
// to 6 give the week's start.
TEST_F(Action, WeekdayStepsGoByCalendarDaysOverDaylightSavingChanges) {
  const Time fallSunday = MakeLocalTime(2026, 11, 1);
  const Time springSunday = MakeLocalTime(2026, 3, 8);
  EXPECT_EQ(WeekdayOf(1, fallSunday), MakeLocalTime(2026, 11, 2));
  EXPECT_EQ(WeekdayOf(6, springSunday), MakeLocalTime(2026, 3, 14));
  EXPECT_EQ(WeekdayOf(7, springSunday), springSunday);
  EXPECT_EQ(WeekdayOf(-1, springSunday), springSunday);
}

}  // namespace
}  // namespace velm
