/*
 * Runs the two-way sync between planner days and a date book file over a window of 28 days. Each
 * test fills one or both sides, calls SyncScheduleWithDatebook once or twice and looks at the
 * planner map and the file afterwards. The planner stores clock times on a fixed date under a day
 * key, the date book stores full times, so matching depends on converting between the two. A
 * second run over the same data must change nothing.
 */
#include "palm/schedule_sync.h"

#include <gtest/gtest.h>

#include <map>

#include "palm/palm_messages.h"
#include "platform/scripted_ui.h"
#include "tests/palm/palm_fixtures.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/temp_folder.h"

namespace velm::palm {
namespace {

using test::ByteBuilder;
using test::ScopedTimeZone;
using test::TempFolder;
using test::palm::DatebookRecord;
using test::palm::FileHeader;

// Keeps the days in a map. Events uses operator[], so merely asking for a day creates an empty
// entry, and the size of the map shows how many days the sync has visited.
class PlannerDays : public ScheduleDays {
 public:
  std::vector<PlannerEvent> Events(Time day) override { return days[day]; }
  void AddEvent(Time day, const PlannerEvent& event) override { days[day].push_back(event); }

  std::map<Time, std::vector<PlannerEvent>> days;
};

// Planner events carry 1 January 1990 as their date; the real day is the key in PlannerDays.
PlannerEvent At(int startHour, int startMinute, int endHour, int endMinute, const std::string& text) {
  return {MakeLocalTime(1990, 1, 1, startHour, startMinute), MakeLocalTime(1990, 1, 1, endHour, endMinute), text};
}

std::vector<std::uint8_t> Datebook(const std::vector<DatebookEvent>& events) {
  ByteBuilder bytes;
  FileHeader(bytes, {}, 15, static_cast<int>(events.size()) * 15);
  for (const auto& event : events) {
    DatebookRecord(bytes, static_cast<std::int32_t>(event.start), static_cast<std::int32_t>(event.end),
                   event.description);
  }
  return bytes.bytes();
}

class ScheduleSync : public ::testing::Test {
 protected:
  // Must stay ahead of windowStart: members are initialised in declaration order, and
  // MakeLocalTime needs the New York zone in place by then.
  ScopedTimeZone zone{test::kNewYork};
  TempFolder folder;
  ScriptedUi ui;
  PlannerDays planner;
  const Time windowStart = MakeLocalTime(2026, 6, 7);

  std::string Path() const { return folder.Path("datebook.dat"); }
  std::vector<DatebookEvent> StoredEvents() const {
    std::vector<DatebookEvent> events;
    for (const auto& record : ParseDatebook(folder.Read("datebook.dat")).records) events.push_back(record.event);
    return events;
  }
  // Moves by calendar days first and then sets the clock time, so the hour stays right when a day
  // has 23 or 25 hours.
  Time On(int dayOffset, int hour, int minute, int second = 0) const {
    const LocalTime day = ToLocal(AddDays(windowStart, dayOffset));
    return MakeLocalTime(day.year, day.month, day.day, hour, minute, second);
  }
};

TEST_F(ScheduleSync, SendsPlannerEventsTheDatebookLacksOnce) {
  folder.Write("datebook.dat", Datebook({}));
  planner.days[AddDays(windowStart, 2)] = {At(9, 0, 10, 0, "Dentist")};
  ASSERT_TRUE(SyncScheduleWithDatebook(planner, Path(), windowStart, ui));
  // The planner's 9:00 on the fixed date is stored as 9:00 on 9 June, two days after the window
  // start.
  EXPECT_EQ(StoredEvents(), (std::vector<DatebookEvent>{{On(2, 9, 0), On(2, 10, 0), "Dentist"}}));
  EXPECT_EQ(planner.days.size(), 28u);  // every day of the window has its record

  const auto afterFirst = folder.Read("datebook.dat");
  ASSERT_TRUE(SyncScheduleWithDatebook(planner, Path(), windowStart, ui));
  EXPECT_EQ(folder.Read("datebook.dat"), afterFirst);
  EXPECT_EQ(planner.days[AddDays(windowStart, 2)].size(), 1u);
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ScheduleSync, TakesDatebookEventsInsideTheWindowIntoTheirDays) {
  const std::vector<DatebookEvent> stored{
      {On(0, 0, 0), On(0, 1, 0), "at the window start"},
      {On(1, 0, 0), On(1, 1, 0), "midnight of day 1"},
      {On(27, 22, 0), On(28, 0, 30), "ends after the window"},
      {On(3, 8, 15), On(3, 9, 0), "Twice"},
      {On(3, 8, 15), On(3, 9, 0), "Twice"},
      {On(3, 8, 15), On(3, 9, 0), "twice"},
  };
  folder.Write("datebook.dat", Datebook(stored));
  const auto original = folder.Read("datebook.dat");
  ASSERT_TRUE(SyncScheduleWithDatebook(planner, Path(), windowStart, ui));

  ASSERT_EQ(planner.days[AddDays(windowStart, 1)].size(), 1u);
  EXPECT_EQ(planner.days[AddDays(windowStart, 1)][0].start, MakeLocalTime(1990, 1, 1, 0, 0));
  EXPECT_TRUE(planner.days[windowStart].empty());
  EXPECT_TRUE(planner.days[AddDays(windowStart, 27)].empty());
  const auto& day3 = planner.days[AddDays(windowStart, 3)];
  // Of three stored events two arrive: the exact duplicate is taken once, and the text comparison
  // respects case.
  ASSERT_EQ(day3.size(), 2u);
  EXPECT_EQ(day3[0].text, "Twice");
  EXPECT_EQ(day3[0].end, MakeLocalTime(1990, 1, 1, 9, 0));
  EXPECT_EQ(day3[1].text, "twice");
  // Nothing went back: the events just taken in match what is stored.
  EXPECT_EQ(folder.Read("datebook.dat"), original);
  // With nothing to send the file is not rewritten, so no other file turns up beside it.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"datebook.dat"});
}

// Seconds and an end on the following day do not fit a clock time on a fixed date. The second run
// must still see both events as the same; otherwise the planner would gain a copy or the file an
// extra record.
TEST_F(ScheduleSync, EventsWithSecondsOrEndingNextDayAreRecognisedOnTheNextRun) {
  const std::vector<DatebookEvent> stored{{On(4, 9, 0, 30), On(4, 10, 0, 15), "Seconds"},
                                          {On(5, 23, 0), On(6, 1, 0), "Overnight"}};
  folder.Write("datebook.dat", Datebook(stored));
  const auto original = folder.Read("datebook.dat");
  ASSERT_TRUE(SyncScheduleWithDatebook(planner, Path(), windowStart, ui));
  ASSERT_TRUE(SyncScheduleWithDatebook(planner, Path(), windowStart, ui));
  EXPECT_EQ(planner.days[AddDays(windowStart, 4)].size(), 1u);
  EXPECT_EQ(planner.days[AddDays(windowStart, 5)].size(), 1u);
  EXPECT_EQ(folder.Read("datebook.dat"), original);
}

TEST_F(ScheduleSync, DaysAreCalendarDaysAcrossADaylightSavingChange) {
  const Time marchStart = MakeLocalTime(2026, 3, 1);  // summer time begins on 8 March
  // Counting 19 times 24 hours from 1 March would give 01:00 on 20 March, because 8 March has 23
  // hours. The event at 00:30 would then fall into the day before, and the key for 28 March would
  // not be midnight.
  const Time march20 = MakeLocalTime(2026, 3, 20);
  folder.Write("datebook.dat", Datebook({{MakeLocalTime(2026, 3, 20, 0, 30), MakeLocalTime(2026, 3, 20, 1, 0), "Early"}}));
  ASSERT_TRUE(SyncScheduleWithDatebook(planner, Path(), marchStart, ui));
  ASSERT_EQ(planner.days[march20].size(), 1u);
  EXPECT_EQ(planner.days[march20][0].start, MakeLocalTime(1990, 1, 1, 0, 30));
  EXPECT_EQ(planner.days.count(MakeLocalTime(2026, 3, 28)), 1u);
}

TEST_F(ScheduleSync, AnUnreadableDatebookChangesNothing) {
  ByteBuilder bytes;
  // 30 entries announce two records, but reading already fails at the repeat bytes of the first.
  FileHeader(bytes, {}, 15, 30);
  DatebookRecord(bytes, static_cast<std::int32_t>(On(1, 9, 0)), static_cast<std::int32_t>(On(1, 10, 0)), "A",
                 {0, 0, 0x02, 0x80, 1, 2, 3});
  folder.Write("datebook.dat", bytes.bytes());
  planner.days[windowStart] = {At(9, 0, 10, 0, "Mine")};
  EXPECT_FALSE(SyncScheduleWithDatebook(planner, Path(), windowStart, ui));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{kDatebookRepeatReadFailed});
  // Just the day set up here exists, so the sync gave up before asking the planner for any other
  // day.
  EXPECT_EQ(planner.days.size(), 1u);
  EXPECT_EQ(folder.Read("datebook.dat"), bytes.bytes());
}

}  // namespace
}  // namespace velm::palm
