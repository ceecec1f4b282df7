/*
 * Tests how week pages are read from old file versions, written back, found by date and kept in
 * order, and how roles number, remove and look up their outcomes. The loading tests write a file's
 * bytes field by field with ByteBuilder, read them through ArchiveReader and check the objects;
 * two of them save the result and compare it byte for byte. The rest build roles and pages in
 * memory. The fixture pins New York time, with its Sunday on the day the clocks go forward, so
 * date arithmetic is tested where days differ in length.
 */
#include "core/week_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/plan.h"
#include "platform/clock.h"
#include "tests/core/scripted_planner_dialogs.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using test::ByteBuilder;
using testing::ElementsAre;

// The archive stores a page's date as a 32-bit integer, so the time is narrowed before it goes
// into the byte builder.
std::int32_t At(Time time) { return static_cast<std::int32_t>(time); }

// A role of the layout from 1.4.6 on with one outcome linked to block 7 and
// one action stored with number 5 and the must flag.
ByteBuilder& RoleFrom146(ByteBuilder& bytes, int version) {
  // The bytes follow reading order: the role's own fields first, then the outcome count with the
  // outcome, then the action count with the action. A field moved here would shift what is read
  // after it.
  bytes.Str("Work").Int(0).Str("role text").Str("role").Int(0).Int(0).Int(0).Str("").Int(0).Int(-1);
  // The 1 at the front is the outcome count. The fourth integer of the first group is the
  // outcome's number, and the second group begins with the linked block id, 7.
  bytes.Int(1).Str("nick").Ints({0, 0, 0, 1, 0, 0}).Str("Ship it").Str("why").Ints({7, 1, 0});
  bytes.Int(1).Str("Draft").Int(0).Int(0).Int(0).Str("");
  // From version 162 on an action has four more integers; the third is the must flag and the
  // fourth the number, 5. Earlier versions store neither.
  if (version >= 162) bytes.Ints({0, 0, 1, 5});
  bytes.Int(0);
  // The pair of keys exists from version 147 on, and 703 is the one read into outcomeListKeyA.
  if (version >= 147) bytes.Ints({703, 12});
  return bytes;
}

class WeekPage : public testing::Test {
 protected:
  // Checks that loading used up the bytes exactly, since a field missed or read twice often shows
  // first as a wrong remainder.
  CWeekList LoadWeeks(const ByteBuilder& bytes, int version, TimeSpan shift = 0) {
    ArchiveReader archive(bytes.bytes());
    CWeekList weeks;
    weeks.Load(archive, version, shift);
    EXPECT_EQ(archive.remaining(), 0u);
    return weeks;
  }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2024, 3, 12, 9)};
  Plan plan_;
  const Time sunday_ = MakeLocalTime(2024, 3, 10);
  test::ScriptedPlannerDialogs dialogs_;
};

TEST_F(WeekPage, AVersion145RoleBecomesOneOutcomeAndIsWrittenInTheCurrentLayout) {
  ByteBuilder v145;
  // One page with three empty lists and one role. In this layout the role's two actions come first
  // and its single outcome's text, nick name and purpose follow them.
  v145.Int(1).Int(At(sunday_))
      .Ints({0}).Ints({0}).Ints({0})   // communication items, follow-ups, captured items
      .Int(1)
      .Str("Health")
      .Int(2)
      .Str("Stretch").Int(11).Int(1).Int(2).Str("daily")
      .Str("Swim").Int(22).Int(3).Int(4).Str("")
      .Str("Run a marathon").Str("Run").Int(33).Int(6).Int(0).Str("Fitness").Int(99)
      .Int(0);                         // block order
  CWeekList weeks = LoadWeeks(v145, 145);
  ASSERT_NE(weeks.GetAt(0), nullptr);
  ASSERT_EQ(weeks.GetAt(0)->GetRoleCount(), 1);
  const CWeekRole& role = *weeks.GetAt(0)->GetRoleAt(0);
  EXPECT_EQ(role.title, "Health");
  // Version 145 has no list keys, so the role gets -1, which is also what saving writes below.
  EXPECT_EQ(role.outcomeListKeyA, -1);
  ASSERT_EQ(role.GetOutcomeCount(), 1);
  const CRoleOutcome& outcome = *role.GetOutcomeAt(0);
  EXPECT_EQ(outcome.text, "Run a marathon");
  EXPECT_EQ(outcome.nickName, "Run");
  EXPECT_EQ(outcome.purpose, "Fitness");
  ASSERT_EQ(outcome.GetActionCount(), 2);
  // The old actions have no stored number; they are numbered by position, so "Swim" becomes 2.
  EXPECT_EQ(outcome.GetActionAt(1)->number, 2);
  EXPECT_EQ(outcome.GetActionAt(0)->note, "daily");

  ByteBuilder current;
  current.Int(1).Int(At(sunday_)).Ints({0}).Ints({0}).Ints({0}).Int(1);
  // The current layout still repeats the outcome's text, nick name and purpose among the role's
  // own fields. The 33 and 6 stay there too, while the trailing 99 of the old role is not written.
  current.Str("Health").Int(0).Str("Run a marathon").Str("Run").Int(33).Int(6).Int(0).Str("Fitness").Int(0).Int(-1);
  // The outcome proper starts with zeros where the old file had nothing to give, number 1, and -1
  // for no linked block.
  current.Int(1).Str("Run").Ints({0, 0, 0, 1, 0, 0}).Str("Run a marathon").Str("Fitness").Ints({-1, 0, 0});
  current.Int(2);
  // The old action fields are written unchanged, followed by the four newer integers, the last
  // being the number given on loading.
  current.Str("Stretch").Int(11).Int(1).Int(2).Str("daily").Ints({0, 0, 0, 1});
  current.Str("Swim").Int(22).Int(3).Int(4).Str("").Ints({0, 0, 0, 2});
  current.Int(0).Ints({-1, -1});
  current.Int(0);
  ArchiveWriter written;
  weeks.Save(written);
  EXPECT_EQ(written.bytes(), current.bytes());
}

TEST_F(WeekPage, OldPagesReadTheListsTheirVersionHolds) {
  // Version 100 holds one communication item, 8, one captured item, 7, no roles and a block order
  // of 3. It has no follow-ups, so that list must come out empty.
  ByteBuilder v100;
  v100.Int(1).Int(At(sunday_)).Ints({1, 8}).Ints({1, 7}).Int(0).Ints({1, 3});
  ByteBuilder v110;
  // Version 110 adds the follow-up list with 9 and one more list with 99, which has to be read
  // past without leaving a trace in the page.
  v110.Int(1).Int(At(sunday_)).Ints({1, 8}).Ints({1, 9}).Ints({1, 7}).Ints({1, 99}).Int(0).Ints({1, 3});
  ByteBuilder v130;
  // The fourth list now counts: of its three ids 0, 5 and -1, just 5 is taken, and it joins the
  // block order as -5, the form of a scheduled block. The order becomes {3, -5}.
  v130.Int(1).Int(At(sunday_)).Ints({1, 8}).Ints({1, 9}).Ints({1, 7}).Ints({3, 0, 5, -1}).Int(0).Ints({1, 3});
  const struct {
    int version;
    const ByteBuilder& bytes;
    std::vector<std::int32_t> followUps;
    std::vector<std::int32_t> order;
  } cases[] = {{100, v100, {}, {3}}, {110, v110, {9}, {3}}, {130, v130, {9}, {3, -5}}};
  for (const auto& c : cases) {
    CWeekList weeks = LoadWeeks(c.bytes, c.version);
    CWeekPage& page = *weeks.GetAt(0);
    EXPECT_EQ(page.GetDate(), sunday_) << c.version;
    EXPECT_EQ(page.commItems(), IdList{8}) << c.version;
    EXPECT_EQ(page.captureItems(), IdList{7}) << c.version;
    EXPECT_EQ(page.followUps(), c.followUps) << c.version;
    EXPECT_EQ(page.GetBlockOrder(), c.order) << c.version;
  }
}

TEST_F(WeekPage, OlderSingleOutcomeRolesFillWhatTheyLack) {
  const std::string sixty(60, 'x');
  ByteBuilder v141;
  // Version 141 has no nick name, so it is cut from the text: 60 characters give a nick name of
  // 50.
  v141.Str("Home").Int(0).Str(sixty).Int(0).Int(0);
  ByteBuilder v144;
  // The last integer marks the role as a continuation of the one before it, and loading then drops
  // the repeated title.
  v144.Str("Home").Int(0).Str("text").Str("short").Int(0).Int(0).Int(1);
  {
    ArchiveReader archive(v141.bytes());
    CWeekRole role;
    role.Load(archive, 141);
    EXPECT_EQ(role.title, "Home");
    EXPECT_EQ(role.GetOutcomeAt(0)->nickName, std::string(50, 'x'));
  }
  {
    ArchiveReader archive(v144.bytes());
    CWeekRole role;
    role.Load(archive, 144);
    EXPECT_EQ(role.title, "") << "a continued role loses its title";
    EXPECT_EQ(archive.remaining(), 0u);
  }
}

TEST_F(WeekPage, LinksAndActionNumbersDependOnTheVersion) {
  const struct {
    int version;
    std::int32_t linkedBlockId;
    std::int32_t actionNumber;
    bool actionMust;
  } cases[] = {{146, -1, 1, false}, {160, -1, 1, false}, {161, -1, 1, false}, {162, 7, 5, true}};
  // The same role is written for four versions. The block id 7 is in the bytes of each, yet it
  // becomes a link from 162 on; below that the id loads as -1. The action number falls back to the
  // position, 1, where no 5 is stored.
  for (const auto& c : cases) {
    ByteBuilder bytes;
    RoleFrom146(bytes, c.version);
    ArchiveReader archive(bytes.bytes());
    CWeekRole role;
    role.Load(archive, c.version);
    EXPECT_EQ(archive.remaining(), 0u) << c.version;
    const CRoleOutcome& outcome = *role.GetOutcomeAt(0);
    EXPECT_EQ(outcome.linkedBlockId, c.linkedBlockId) << c.version;
    EXPECT_EQ(outcome.linked, c.linkedBlockId != -1) << c.version;
    EXPECT_EQ(outcome.GetActionAt(0)->number, c.actionNumber) << c.version;
    EXPECT_EQ(outcome.GetActionAt(0)->must, c.actionMust) << c.version;
    EXPECT_EQ(role.outcomeListKeyA, c.version >= 147 ? 703 : -1) << c.version;
  }
  // A role read from version 162 and saved again must give the same bytes, so a change to the
  // saved layout breaks this test.
  ByteBuilder v162;
  RoleFrom146(v162, 162);
  ArchiveReader archive(v162.bytes());
  CWeekRole role;
  role.Load(archive, 162);
  ArchiveWriter written;
  role.Save(written);
  EXPECT_EQ(written.bytes(), v162.bytes());
}

// The count check must not refuse the smallest outcome a file can hold.
TEST_F(WeekPage, ARoleEndingInAnEmptyOutcomeReads) {
  ByteBuilder v146;
  v146.Str("").Int(0).Str("").Str("").Ints({0, 0, 0}).Str("").Ints({0, -1});
  // The outcome has empty strings and no actions, so very few bytes follow its count. A check that
  // compares the count with the bytes left must allow for this minimum; the number 2 proves that
  // the outcome was really read.
  v146.Int(1).Str("").Ints({0, 0, 0, 2, 0, 0}).Str("").Str("").Ints({-1, 0, 0}).Int(0);
  v146.Int(0);
  ArchiveReader archive(v146.bytes());
  CWeekRole role;
  role.Load(archive, 146);
  EXPECT_EQ(role.GetOutcomeAt(0)->number, 2);
  EXPECT_EQ(archive.remaining(), 0u);
}

TEST_F(WeekPage, OneDateOfADaylightSavingWeekGivesOnePage) {
  for (const Time sunday : {MakeLocalTime(2024, 3, 10), MakeLocalTime(2024, 11, 3)}) {
    CWeekList weeks;
    CWeekPage* page = &weeks.FindOrCreateWeek(sunday);
    EXPECT_EQ(page->GetDate(), sunday);
    // Tuesday noon and the last second of Saturday are the same week as its Sunday. Both must
    // return the page already there, although one day of the week has 23 or 25 hours.
    EXPECT_EQ(&weeks.FindOrCreateWeek(AddDays(sunday, 2) + 12 * 3600), page);
    EXPECT_EQ(&weeks.FindOrCreateWeek(AddDays(sunday, 7) - 1), page);
    EXPECT_EQ(weeks.GetCount(), 1);
  }
}

TEST_F(WeekPage, WeeksAreKeptInOrderAndMissingOnesAreNotMade) {
  CWeekList& weeks = plan_.weeks;
  EXPECT_EQ(weeks.FindWeek(sunday_), nullptr);
  // Pages are made out of order on purpose. The date nine days on is a Tuesday, so its page
  // belongs to the Sunday after sunday_ and sorts between the other two.
  CWeekPage* later = &weeks.FindOrCreateWeek(AddDays(sunday_, 14));
  CWeekPage* first = &weeks.FindOrCreateWeek(sunday_);
  CWeekPage* between = &weeks.FindOrCreateWeek(AddDays(sunday_, 9));
  EXPECT_EQ(weeks.GetAt(0), first);
  EXPECT_EQ(weeks.GetAt(1), between);
  EXPECT_EQ(weeks.GetAt(2), later);
  // A failed lookup returns null and adds nothing, which the count of 3 confirms.
  EXPECT_EQ(weeks.FindWeek(AddDays(sunday_, 21)), nullptr);
  EXPECT_EQ(weeks.GetCount(), 3);
}

// Old files keyed the days after a change an hour off the Sunday, in a page
// of their own; loaded, both are one page on the calendar Sunday.
TEST_F(WeekPage, AnOldKeyAnHourOffJoinsItsSundaysPage) {
  ByteBuilder bytes;
  bytes.Int(2);
  bytes.Int(At(sunday_)).Ints({0}).Ints({0}).Ints({1, 1}).Int(0).Ints({1, -4});
  // The second page is keyed one hour before the Sunday and shares block -4 with the first.
  // Joining appends the captures, giving {1, 2}, but takes the repeated block once, giving {-4,
  // 5}.
  bytes.Int(At(sunday_ - 3600)).Ints({0}).Ints({0}).Ints({1, 2}).Int(0).Ints({2, -4, 5});
  CWeekList weeks = LoadWeeks(bytes, 162);
  ASSERT_EQ(weeks.GetCount(), 1);
  EXPECT_THAT(weeks.GetAt(0)->captureItems(), ElementsAre(1, 2));
  EXPECT_THAT(weeks.GetAt(0)->GetBlockOrder(), ElementsAre(-4, 5));

  ByteBuilder west;
  // A key three hours early plus a shift of three hours lands on the Sunday, so the shift has to
  // be applied before the page's date is settled.
  west.Int(1).Int(At(sunday_ - 3 * 3600)).Ints({0}).Ints({0}).Ints({0}).Int(0).Int(0);
  EXPECT_EQ(LoadWeeks(west, 162, 3 * 3600).GetAt(0)->GetDate(), sunday_) << "moved by the time-zone shift";
}

TEST_F(WeekPage, RenumberingOutcomesAndActionsKeepsEveryItem) {
  CWeekRole role;
  for (const char* text : {"a", "b", "c"}) role.AddOutcome().text = text;
  // The scripted choice 1 gives the outcome at position 2 the first place: "c" moves to the front
  // and the others slide down to 2 and 3.
  dialogs_.menuChoices = {1};
  role.ApplyNumber(2, dialogs_.TrackPopup(role.NumberMenu(2).value(), {}));
  std::vector<std::string> texts;
  for (const auto& outcome : role.outcomes) texts.push_back(outcome->text + outcome->FormatNumber());
  EXPECT_THAT(texts, ElementsAre("c1", "a2", "b3"));

  // Actions copied with gaps in their numbers.
  CRoleOutcome& outcome = *role.GetOutcomeAt(0);
  // With numbers 1, 3 and 4 a renumbering that matched items to consecutive numbers could lose
  // one, so the count is checked before the result.
  for (const std::int32_t number : {1, 3, 4}) outcome.AddAction().number = number;
  dialogs_.menuChoices = {202};
  outcome.ApplyNumber(0, dialogs_.TrackPopup(outcome.NumberMenu(0).value(), {}));
  ASSERT_EQ(outcome.GetActionCount(), 3);
  EXPECT_EQ(outcome.GetActionAt(0)->FormatNumber(), "2*");
}

TEST_F(WeekPage, RemovingAnOutcomeOrActionRenumbersTheRest) {
  CWeekRole role;
  for (int k = 0; k < 3; ++k) role.AddOutcome().AddAction();
  role.GetOutcomeAt(0)->AddAction();
  EXPECT_NE(role.RemoveOutcomeAt(0), nullptr);
  // After the first removal two outcomes are left, so position 5 is out of range and gives null
  // instead of failing.
  EXPECT_EQ(role.RemoveOutcomeAt(5), nullptr);
  EXPECT_EQ(role.GetOutcomeAt(0)->number, 1);
  EXPECT_EQ(role.GetOutcomeAt(1)->number, 2);
  CRoleOutcome outcome;
  for (int k = 0; k < 3; ++k) outcome.AddAction();
  outcome.RemoveActionAt(0);
  // Three actions minus the first leave two, and the one now at position 1 has number 2 instead of
  // its earlier 3.
  EXPECT_EQ(outcome.GetActionAt(1)->number, 2);
  // A number of -1 means unnumbered and formats as an empty text.
  outcome.number = -1;
  EXPECT_EQ(outcome.FormatNumber(), "");
}

TEST_F(WeekPage, RoleOutcomesAreFoundByTheirBlock) {
  CWeekPage& week = plan_.weeks.FindOrCreateWeek(sunday_);
  CWeekRole& family = week.AddRole();
  family.title = "Family";
  // Just the block id is set here and the linked flag is left alone, so the lookup goes by id.
  family.AddOutcome().linkedBlockId = 3;
  CRoleOutcome& second = week.AddRole().AddOutcome();
  second.linkedBlockId = 4;
  EXPECT_EQ(week.FindRoleOutcomeByBlockId(4), &second);
  week.RemoveRoleOutcomeByBlockId(3);
  EXPECT_EQ(week.GetRoleAt(0)->GetOutcomeCount(), 0) << "a titled role stays without outcomes";
  EXPECT_EQ(week.FindRoleOutcomeByBlockId(3), nullptr);
}

TEST_F(WeekPage, AnUntitledRoleGoesWithItsLastOutcomeWhenItsBlockIsRemoved) {
  CWeekPage& week = plan_.weeks.FindOrCreateWeek(sunday_);
  CWeekRole& shared = week.AddRole();
  shared.AddOutcome().linkedBlockId = 3;
  shared.AddOutcome().linkedBlockId = 4;
  week.AddRole().AddOutcome().linkedBlockId = 5;
  // This role has no title and loses its sole outcome, so it is removed too; a title would have
  // kept it, as the test before shows.
  week.RemoveRoleOutcomeByBlockId(5);
  ASSERT_EQ(week.GetRoleCount(), 1) << "no empty untitled role is left behind";
  // The shared role still holds the outcome of block 4, so it stays, and that outcome's number
  // drops from 2 to 1.
  week.RemoveRoleOutcomeByBlockId(3);
  ASSERT_EQ(week.GetRoleCount(), 1) << "a role with an outcome left stays";
  EXPECT_EQ(week.GetRoleAt(0)->GetOutcomeAt(0)->linkedBlockId, 4);
  EXPECT_EQ(week.GetRoleAt(0)->GetOutcomeAt(0)->number, 1);
}

}  // namespace
}  // namespace velm
