/*
 * Checks one day's plan and the date-ordered list of days: reading old archive layouts, writing
 * the current one, and editing events, communication items, blocks and links. A day's block order
 * holds ids, positive for its own blocks and negative for blocks scheduled onto it, and most block
 * calls take a position in that order. Loading may shift, correct and merge days before anything
 * looks them up by date. Dialogs are replaced by scripted ones, so the tests can also see whether
 * a dialog was used.
 */
#include "core/day_plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/capture_commands.h"
#include "core/plan.h"
#include "platform/clock.h"
#include "tests/core/scripted_planner_dialogs.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using test::ByteBuilder;
using testing::ElementsAre;
using testing::IsEmpty;

class DayPlan : public testing::Test {
 protected:
  std::int32_t At(Time time) { return static_cast<std::int32_t>(time); }

  // Loads from raw day records without a file header. The check for leftover bytes matters as much
  // as the result: a loader that skips or misjudges a field would put every later record out of
  // step.
  CDayPlanList LoadOneDay(const ByteBuilder& bytes, int version, TimeSpan shift = 0) {
    ArchiveReader archive(bytes.bytes());
    CDayPlanList days;
    days.Load(archive, version, shift);
    EXPECT_EQ(archive.remaining(), 0u);
    return days;
  }

  // Must stay ahead of the clock and the date below, which are local times and are initialized
  // after it in declaration order.
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2024, 3, 12, 9)};
  Plan plan_;
  const Time tuesday_ = MakeLocalTime(2024, 3, 12);
  test::ScriptedPlannerDialogs dialogs_;
};

TEST_F(DayPlan, Version110DiscardsItsExtraListAndDropsEmptyEvents) {
  ByteBuilder v110;
  // Each list is its length followed by its ids, so {1, 7} holds the single id 7. In this layout
  // an event has an extra number between its end and its text.
  v110.Int(1).Int(At(tuesday_))
      .Ints({1, 7})     // captured items
      .Ints({1, 99})    // read and discarded
      .Ints({1, 8})     // typed communication items
      .Ints({1, 9})     // follow-ups
      .Int(2)
      .Int(At(tuesday_ + 9 * 3600)).Int(At(tuesday_ + 10 * 3600)).Int(5).Str("Call")
      .Int(At(tuesday_ + 11 * 3600)).Int(At(tuesday_ + 11 * 3600)).Int(5).Str("")
      .Ints({1, 3});    // block order
  CDayPlanList days = LoadOneDay(v110, 110);
  CDayPlan& day = *days.FindDay(tuesday_);
  EXPECT_THAT(day.captureItems(), ElementsAre(7));
  EXPECT_THAT(day.commItems(), ElementsAre(8));
  EXPECT_THAT(day.followUps(), ElementsAre(9));
  EXPECT_THAT(day.GetBlockOrder(), ElementsAre(3));
  // The second event has no text and ends when it starts, so loading drops it and leaves only the
  // call.
  ASSERT_EQ(day.GetEventCount(), 1);
  EXPECT_EQ(day.GetEvent(0)->text, "Call");
}

TEST_F(DayPlan, Version130MigratesItsScheduledListAndIsWrittenInTheCurrentLayout) {
  ByteBuilder v130;
  v130.Int(1).Int(At(tuesday_))
      .Ints({0})                 // captured items
      .Ints({4, 5, 0, -1, 6})    // old scheduled list: 0 and -1 name no block
      .Ints({0})                 // typed communication items
      .Ints({0})                 // follow-ups
      .Int(1).Int(At(tuesday_ + 13 * 3600)).Int(At(tuesday_ + 14 * 3600)).Int(0).Str("Lunch")
      .Ints({1, 4});             // block order overwrites position 0
  CDayPlanList days = LoadOneDay(v130, 130);
  // The old list 5, 0, -1, 6 first becomes -5, 0, 0, -6: real ids are negated as scheduled blocks,
  // and the two that name no block leave 0 as a gap. The stored order, with its single entry 4,
  // then replaces -5 at position 0. The gaps stay, so 6 keeps its fourth place.
  EXPECT_THAT(days.GetAt(0)->GetBlockOrder(), ElementsAre(4, 0, 0, -6));

  ByteBuilder current;
  // The current layout has no old scheduled list and no extra number in the event, and it adds a
  // link list between the events and the block order.
  current.Int(1).Int(At(tuesday_))
      .Ints({0}).Ints({0}).Ints({0})
      .Int(1).Int(At(tuesday_ + 13 * 3600)).Int(At(tuesday_ + 14 * 3600)).Str("Lunch")
      .Int(0)                    // links
      .Ints({4, 4, 0, 0, -6});
  ArchiveWriter written;
  days.Save(written);
  EXPECT_EQ(written.bytes(), current.bytes());
}

TEST_F(DayPlan, CurrentLayoutRoundTripsWithLinksAndShiftsItsDate) {
  // Takes the key as a parameter so the same record can serve as input with the writer's midnight
  // and as expected output with the reader's.
  const auto v162 = [this](Time key) {
    ByteBuilder bytes;
    bytes.Int(1).Int(At(key))
        .Ints({1, 1}).Ints({1, 2}).Ints({1, 3})
        .Int(1).Int(At(tuesday_)).Int(At(tuesday_)).Str("Gym")
        .Int(1).Ints({4, -1})
        .Ints({2, 4, -5});
    return bytes;
  };
  // Written three hours east of here.
  CDayPlanList days = LoadOneDay(v162(tuesday_ - 3 * 3600), 162, 3 * 3600);
  CDayPlan* day = days.FindDay(tuesday_);
  ASSERT_NE(day, nullptr);
  ASSERT_EQ(day->links().size(), 1u);
  EXPECT_EQ(day->links()[0].blockId, 4);
  ArchiveWriter written;
  days.Save(written);
  // Only the key may differ from the input. The event times are written back as they were read, so
  // the shift applies to the date and not to them.
  EXPECT_EQ(written.bytes(), v162(tuesday_).bytes());
}

// A plan from a zone whose summer time differs keys a day an hour off; a
// reader that missed it made the day again. Loaded, both are one day.
TEST_F(DayPlan, ADayKeyedAnHourOffJoinsTheRecordOfItsDay) {
  ByteBuilder bytes;
  bytes.Int(2);
  // An hour before midnight belongs to Monday by the calendar, so cutting off the time of day
  // would give the wrong date. The key has to go forward to Tuesday.
  bytes.Int(At(tuesday_ - 3600))
      .Ints({1, 7}).Ints({0}).Ints({0})
      .Int(1).Int(At(tuesday_ + 10 * 3600)).Int(At(tuesday_ + 11 * 3600)).Str("Late")
      .Int(1).Ints({4, -1})
      .Ints({1, -4});
  bytes.Int(At(tuesday_))
      .Ints({1, 8}).Ints({0}).Ints({0})
      .Int(1).Int(At(tuesday_ + 9 * 3600)).Int(At(tuesday_ + 9 * 3600)).Str("Early")
      .Int(0)
      .Ints({2, -4, 5});
  CDayPlanList days = LoadOneDay(bytes, 162);
  ASSERT_EQ(days.GetCount(), 1);
  CDayPlan& day = *days.GetAt(0);
  EXPECT_EQ(day.GetDate(), tuesday_);
  EXPECT_EQ(days.FindDay(tuesday_), &day);
  // Merging appends the captures in file order, keeps block -4 once although both records list it,
  // and sorts the events of both by time, so "Early" comes first although it was read last.
  EXPECT_THAT(day.captureItems(), ElementsAre(7, 8));
  EXPECT_THAT(day.GetBlockOrder(), ElementsAre(-4, 5));
  ASSERT_EQ(day.GetEventCount(), 2);
  EXPECT_EQ(day.GetEvent(0)->text, "Early");
  EXPECT_EQ(day.GetEvent(1)->text, "Late");
  ASSERT_EQ(day.links().size(), 1u);

  ByteBuilder oneHourAfter;
  // The same correction works the other way: a key at 01:00 goes back to midnight of its day.
  oneHourAfter.Int(1).Int(At(tuesday_ + 3600)).Ints({0}).Ints({0}).Ints({0}).Int(0).Int(0).Int(0);
  EXPECT_EQ(LoadOneDay(oneHourAfter, 162).GetAt(0)->GetDate(), tuesday_);
}

TEST_F(DayPlan, DaysAreFoundOrCreatedInDateOrder) {
  CDayPlanList& days = plan_.dayPlans;
  // Looking up a day must not create it, as the count of 0 confirms.
  EXPECT_EQ(days.FindDay(tuesday_), nullptr);
  EXPECT_EQ(days.GetCount(), 0);
  // The days are created out of order and with times of day. Each is stored at its midnight and
  // put in its sorted place, and the pointers taken here must survive the later insertions in
  // front of them.
  CDayPlan* thursday = &days.FindOrCreateDay(MakeLocalTime(2024, 3, 14, 8));
  CDayPlan* monday = &days.FindOrCreateDay(MakeLocalTime(2024, 3, 11));
  CDayPlan* tuesday = &days.FindOrCreateDay(MakeLocalTime(2024, 3, 12, 17, 45));
  EXPECT_EQ(tuesday->GetDate(), tuesday_);
  EXPECT_EQ(days.GetAt(0), monday);
  EXPECT_EQ(days.GetAt(1), tuesday);
  EXPECT_EQ(days.GetAt(2), thursday);
  EXPECT_EQ(&days.FindOrCreateDay(tuesday_ + 60), tuesday);
  EXPECT_EQ(days.GetCount(), 3);
}

TEST_F(DayPlan, EventsSortByStartThenEndAndKeepTheOrderOfEqualOnes) {
  CDayPlan& day = plan_.dayPlans.FindOrCreateDay(tuesday_);
  // The events use a date in 1990 although the day is in 2024, so their order rests on the times
  // they carry and not on the day that holds them.
  const Time nine = MakeLocalTime(1990, 1, 1, 9);
  // A null dialog adds the event without asking.
  day.AddEvent(nine, nine + 3600, "a", nullptr);
  day.AddEvent(nine - 3600, nine, "b", nullptr);
  day.AddEvent(nine, nine + 1800, "c", nullptr);
  day.AddEvent(nine, nine + 3600, "d", nullptr);
  std::vector<std::string> texts;
  for (int i = 0; i < day.GetEventCount(); ++i) texts.push_back(day.GetEvent(i)->text);
  // "b" starts earliest, "c" shares its start with the others but ends at 9:30, and "a" and "d"
  // are equal and so stay in the order they were added.
  EXPECT_THAT(texts, ElementsAre("b", "c", "a", "d"));

  day.GetEvent(0)->start = nine + 7200;
  day.GetEvent(0)->end = nine + 7200;
  // Moving "b" to 11:00 makes it the last of four. The call returns the new index of the event it
  // was given, so a caller can keep it selected; an index outside the list gives 0.
  EXPECT_EQ(day.SortEvents(0), 3);
  EXPECT_EQ(day.SortEvents(9), 0);
}

TEST_F(DayPlan, EventTimesShowTheEndOnlyWhenItIsLater) {
  const struct {
    int startHour, startMinute, endHour, endMinute;
    const char* expected;
  } cases[] = {
      {9, 0, 10, 30, "09:00AM - 10:30AM"},
      {13, 5, 13, 5, "01:05PM"},
      {12, 0, 11, 0, "12:00PM"},
      {0, 0, 0, 15, "12:00AM - 12:15AM"},
  };
  for (const auto& c : cases) {
    const CDayEvent event{MakeLocalTime(1990, 1, 1, c.startHour, c.startMinute),
                          MakeLocalTime(1990, 1, 1, c.endHour, c.endMinute), ""};
    EXPECT_EQ(event.FormatTimes(), c.expected);
  }
}

TEST_F(DayPlan, AnEventAskedForIsAddedOnlyOnOk) {
  struct Dialog : ScheduleEventDialog {
    std::optional<CDayEvent> answer;
    CDayEvent preset;
    // Keeps what it was shown and returns the prepared answer; an empty one acts as a cancelled
    // dialog.
    std::optional<CDayEvent> AskEvent(const CDayEvent& shown, const CDayPlan&, const CDayEvent*) override {
      preset = shown;
      return answer;
    }
  } dialog;
  CDayPlan& day = plan_.dayPlans.FindOrCreateDay(tuesday_);
  EXPECT_FALSE(day.AddEvent(tuesday_, tuesday_, "{\\rtf1 Plain\\par}", &dialog));
  // A search from the end limited to position 0 is a test for the beginning of the text.
  EXPECT_EQ(dialog.preset.text.rfind("Plain", 0), 0u) << "shown as plain text";
  EXPECT_EQ(day.GetEventCount(), 0);
  dialog.answer = CDayEvent{tuesday_, tuesday_ + 60, "Edited"};
  // What the dialog returns is stored, not the arguments, so "x" never reaches the day.
  EXPECT_TRUE(day.AddEvent(tuesday_, tuesday_, "x", &dialog));
  EXPECT_EQ(day.GetEvent(0)->text, "Edited");
}

TEST_F(DayPlan, TheCommunicationListShowsFollowUpsFirst) {
  CDayPlan& day = plan_.dayPlans.FindOrCreateDay(tuesday_);
  const std::int32_t typed = day.AddCommItem(plan_.actions)->id;
  plan_.dayPlans.AddFollowUpToDay(42, tuesday_);
  // Adding the same follow-up again has no effect, which is why the count below is 2 and not 3.
  plan_.dayPlans.AddFollowUpToDay(42, tuesday_);
  CAction& followUp = *plan_.actions.NewAction();
  day.AddFollowUpId(followUp.id);
  const std::int32_t second = day.AddCommItem(plan_.actions)->id;
  EXPECT_EQ(day.GetFollowUpCount(), 2);
  EXPECT_EQ(day.GetCommItemCount(), 4);
  // The positions are 42, the real follow-up, then the two typed items. An id without an action
  // still takes its place and yields null, so callers must check the result.
  EXPECT_EQ(day.GetCommItem(plan_.actions, 0), nullptr) << "42 names no action";
  EXPECT_EQ(day.GetCommItem(plan_.actions, 1), &followUp);
  EXPECT_EQ(day.GetCommItem(plan_.actions, 2)->id, typed);
  EXPECT_EQ(day.GetCommItem(plan_.actions, 3)->id, second);
  // The higher position goes first: removing position 0 would move the typed item from 2 to 1. The
  // position also decides which of the two lists loses an entry.
  day.RemoveCommItem(2);
  day.RemoveCommItem(0);
  EXPECT_THAT(day.followUps(), ElementsAre(followUp.id));
  EXPECT_THAT(day.commItems(), ElementsAre(second));
  plan_.dayPlans.RemoveFollowUpFromDay(followUp.id, tuesday_);
  EXPECT_THAT(day.followUps(), IsEmpty());
}

TEST_F(DayPlan, RenumberingABlockMovesItsEntryAndSetsItsMustFlag) {
  CDayPlan& day = plan_.dayPlans.FindOrCreateDay(tuesday_);
  const CVELMBlock* a = day.AddNewBlock(plan_);
  const CVELMBlock* b = day.AddNewBlock(plan_);
  const CVELMBlock* c = day.AddNewBlock(plan_);
  // Queues the answer of the next menu. Choice 201 means number 1 with the must flag set, while a
  // plain number such as 3 below clears the flag.
  dialogs_.menuChoices = {201};
  const int chosen = dialogs_.TrackPopup(day.BlockNumberMenu(2).value(), {});
  ASSERT_EQ(dialogs_.shownMenus.size(), 1u);
  // The third entry is ticked because the block at position 2 currently has number 3.
  EXPECT_TRUE(dialogs_.shownMenus[0].items[2].checked);
  day.ApplyBlockNumber(plan_, 2, chosen);
  // The block is moved and not swapped, so the other two slide down and keep their order.
  EXPECT_THAT(day.GetBlockOrder(), ElementsAre(c->id, a->id, b->id));
  EXPECT_EQ(day.FormatBlockNumber(0), "1*");
  EXPECT_EQ(day.FormatBlockNumber(1), "2");
  // A position past the last block gives an empty text.
  EXPECT_EQ(day.FormatBlockNumber(3), "");

  day.ApplyBlockNumber(plan_, 0, 3);
  EXPECT_THAT(day.GetBlockOrder(), ElementsAre(a->id, b->id, c->id));
  EXPECT_FALSE(c->must);
}

TEST_F(DayPlan, ABlockScheduledOntoTheDayStaysAndTakesNewActionsCommitted) {
  CDayPlan& day = plan_.dayPlans.FindOrCreateDay(tuesday_);
  CVELMBlock& elsewhere = *plan_.blocks.NewBlock();
  // The block is not one of the day's own. Scheduling it onto the date puts it in the order, and
  // the index is rebuilt before blocks are counted by position.
  elsewhere.schedule.SetDay(plan_, tuesday_, true, 0, true);
  day.RebuildIndex(plan_);
  ASSERT_EQ(day.GetBlockCount(), 1);
  ASSERT_TRUE(day.IsScheduledBlock(0));

  dialogs_.places = {MoveBlockChoice{}};
  EXPECT_FALSE(day.MoveBlock(plan_, dialogs_, 0, nullptr));
  // A choice was ready but is still queued, so the move was refused before the dialog was asked.
  EXPECT_EQ(dialogs_.places.size(), 1u) << "the dialog never showed";

  CAction& action = *day.AddNewAction(plan_, 0);
  // An action added through the day to a scheduled block must be committed to that date as well,
  // as with a captured item placed there.
  EXPECT_TRUE(action.schedule.IsCommittedOn(tuesday_));
  EXPECT_EQ(day.GetActionCount(0), 1);
}

TEST_F(DayPlan, TheSchedulerListsOpenUncommittedWorkScheduledOntoTheDay) {
  CDayPlan& day = plan_.dayPlans.FindOrCreateDay(tuesday_);
  CVELMBlock& block = *plan_.blocks.NewBlock();
  CAction& open = *block.AddNewAction(plan_.actions);
  CAction& committed = *block.AddNewAction(plan_.actions);
  CAction& done = *block.AddNewAction(plan_.actions);
  open.schedule.SetDay(plan_, tuesday_, true, 600, false);
  committed.schedule.SetDay(plan_, tuesday_, true, 600, true);
  done.schedule.SetDay(plan_, tuesday_, true, 600, false);
  done.done = true;
  // The second block has an open action but is itself accomplished, which must hide it from the
  // scheduler.
  CVELMBlock& accomplished = *plan_.blocks.NewBlock();
  accomplished.accomplished = true;
  accomplished.AddNewAction(plan_.actions)->schedule.SetDay(plan_, tuesday_, true, 600, false);
  // Scheduling an action also puts its block on the day, as a negative id. Both blocks are in the
  // order, so the count of 1 below comes from the scheduler's filter.
  ASSERT_THAT(day.GetBlockOrder(), ElementsAre(-block.id, -accomplished.id));

  EXPECT_EQ(day.GetScheduledBlockCount(plan_), 1);
  EXPECT_EQ(day.GetScheduledBlock(plan_, 0), &block);
  EXPECT_EQ(day.GetScheduledActionCount(plan_, 0), 1);
  // Positions here count only what passes the filter; the committed and the finished action are
  // left out of the numbering too.
  EXPECT_EQ(day.GetScheduledAction(plan_, 0, 0), &open);

  struct Scheduler : BlockSchedulerDialog {
    std::vector<std::pair<CVELMBlock*, bool>> runs;
    bool RunScheduler(Plan&, CVELMBlock& shown, bool weekly, Time) override {
      runs.push_back({&shown, weekly});
      return true;
    }
  } scheduler;
  // Position 1 would be the accomplished block in the day's order but does not exist in the
  // filtered list, so the dialog is not run.
  EXPECT_FALSE(day.RunBlockScheduler(plan_, scheduler, 1));
  EXPECT_TRUE(day.RunBlockScheduler(plan_, scheduler, 0));
  ASSERT_EQ(scheduler.runs.size(), 1u);
  EXPECT_EQ(scheduler.runs[0].first, &block);
  EXPECT_FALSE(scheduler.runs[0].second);
}

TEST_F(DayPlan, LinksNameTheBlockOrOneOfItsActions) {
  CDayPlan& day = plan_.dayPlans.FindOrCreateDay(tuesday_);
  CVELMBlock& block = *day.AddNewBlock(plan_);
  block.AddNewAction(plan_.actions);
  block.AddNewAction(plan_.actions);
  // The actions were added to the block directly, so the index is rebuilt before they are
  // addressed by position.
  day.RebuildIndex(plan_);
  day.AddLink(0, 1);
  // A link to one action says nothing about its neighbours or about the block itself, which is
  // addressed with -1.
  EXPECT_TRUE(day.IsLinked(0, 1));
  EXPECT_FALSE(day.IsLinked(0, 0));
  EXPECT_FALSE(day.IsLinked(0, -1));
  day.AddLink(0, -1);
  // The day has one block, so position 5 is ignored and only two links remain.
  day.AddLink(5, -1);
  EXPECT_TRUE(day.IsLinked(0, -1));
  EXPECT_EQ(day.links().size(), 2u);
}

// The day after a daylight-saving change is the next calendar day, never
// the same one again.
TEST_F(DayPlan, CapturesMoveToTheNextCalendarDayAcrossDaylightSaving) {
  // The first day is followed by the change, the second has 23 hours and the third 25. On the last
  // one, midnight plus 24 hours is 23:00 of the same day, so the step must count calendar days.
  for (const Time day : {MakeLocalTime(2024, 3, 9), MakeLocalTime(2024, 3, 10), MakeLocalTime(2024, 11, 3)}) {
    // A fresh plan for each date keeps days from an earlier pass out of the lookup.
    Plan plan;
    CDayPlan& today = plan.dayPlans.FindOrCreateDay(day);
    today.AddCaptureItem(plan.actions)->text = "Call";
    today.ApplyCaptureCommand(plan, {0}, command::kMoveCaptures);
    EXPECT_THAT(today.captureItems(), IsEmpty());
    CDayPlan* next = plan.dayPlans.FindDay(AddDays(day, 1));
    ASSERT_NE(next, nullptr);
    // Adding 1 to the day number works because none of the dates is the last of its month.
    EXPECT_EQ(ToLocal(next->GetDate()).day, ToLocal(day).day + 1);
    ASSERT_EQ(next->GetCaptureItemCount(), 1);
    EXPECT_EQ(next->GetCaptureItem(plan.actions, 0)->text, "Call");
  }
}

}  // namespace
}  // namespace velm
