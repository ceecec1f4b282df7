/*
 * Checks how a game plan line turns typed goals and actuals into totals and a percentage, and how
 * plans, sections and lines switch weeks, copy and store themselves. Days hold texts: weekdays are
 * numbered 0 to 4, and the weekend has its own numbers 0 and 1. Entering an actual runs the totals
 * again, but assigning a public field such as fullWeek or goalTotal does not, so a later setter or
 * toggle has to do the sums. Loading and saving are compared with bytes laid out by hand, so an
 * error the two had in common would still show.
 */
#include "projects/game_plan.h"

#include <gtest/gtest.h>

#include "tests/support/byte_builder.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using test::ByteBuilder;

void SetActuals(CGamePlanLine& line, std::initializer_list<const char*> values) {
  int day = 0;
  for (const char* value : values) line.SetActual(day++, value);
}

TEST(GamePlanLine, TotalsAndPercentFollowTheShownDays) {
  CGamePlanLine line;
  line.fullWeek = false;
  line.goalTotal = "10";
  SetActuals(line, {"1", "2", "3", "4", "5"});
  EXPECT_EQ(line.actualTotal, "15.0");
  EXPECT_EQ(line.percent, 150);

  // The flag alone does not bring the weekend in; the calls after it run the totals again.
  // Saturday adds 2.5 to the 15 and the empty Sunday nothing, and 17.5 of a goal of 10 is 175
  // percent.
  line.fullWeek = true;
  line.SetWeekendActual(0, "2.5");
  line.SetWeekendActual(1, "");
  EXPECT_EQ(line.actualTotal, "17.5");
  EXPECT_EQ(line.percent, 175);
}

TEST(GamePlanLine, ValuesCountByTheirLeadingNumber) {
  struct Case {
    const char* value;
    double number;
  };
  // Blanks and a plus sign before the number are passed over and text after it is ignored. In rich
  // text the visible words count, so the result is 7 and not the 1 of the rtf1 control word. 1e999
  // is more than a double holds and counts 0, not infinity, which would spoil a sum.
  for (const Case c : {Case{"3 calls", 3}, Case{"2.5", 2.5}, Case{" +4x", 4}, Case{"-1", -1}, Case{"calls", 0},
                       Case{"", 0}, Case{".5", 0.5}, Case{"{\\rtf1 7 pages}", 7}, Case{"1e999", 0}}) {
    EXPECT_EQ(GamePlanNumber(c.value), c.number) << c.value;
  }
}

TEST(GamePlanLine, PercentIsZeroWhenTheGoalGivesNoNumber) {
  for (const char* goal : {"", "0", "none", "0.0"}) {
    CGamePlanLine line;
    line.goalTotal = goal;
    line.SetActual(0, "5");
    EXPECT_EQ(line.percent, 0) << goal;
    EXPECT_EQ(line.actualTotal, "5.0");
  }
  // This goal is not zero, so a check for zero alone would let it through: 1e300 / 1e-300
  // overflows a double to infinity, and converting that to an integer is undefined in C++.
  CGamePlanLine tiny;
  tiny.goalTotal = "1e-300";
  tiny.SetActual(0, "1e300");
  EXPECT_EQ(tiny.percent, 0) << "a result no integer holds";
}

TEST(GamePlanLine, FillGoalsOnlyIntoEmptyDays) {
  CGamePlanLine line;
  line.SetActual(0, "2");
  line.FillGoals("4");
  for (int day = 0; day < 5; ++day) EXPECT_EQ(line.GetGoal(day), "4");
  EXPECT_EQ(line.GetWeekendGoal(0), "4");
  EXPECT_EQ(line.GetWeekendGoal(1), "4");
  EXPECT_EQ(line.goalTotal, "4");
  EXPECT_EQ(line.percent, 50);

  // One goal already entered blocks the whole fill, so Tuesday stays empty. goalTotal is assigned
  // after the last setter, which leaves the 50 percent, 1 of 2, for FillGoals to work out.
  CGamePlanLine partly;
  partly.SetGoal(2, "2");
  partly.SetActual(0, "1");
  partly.goalTotal = "2";
  partly.FillGoals("4");
  EXPECT_EQ(partly.GetGoal(1), "");
  EXPECT_EQ(partly.GetGoal(2), "2");
  EXPECT_EQ(partly.goalTotal, "2");
  EXPECT_EQ(partly.percent, 50) << "the totals still run";

  // Only the shown days decide whether the fill runs, and only they are filled: Monday to Friday
  // take the 3, Saturday stays empty and Sunday keeps its 9.
  CGamePlanLine workWeek;
  workWeek.fullWeek = false;
  workWeek.SetWeekendGoal(1, "9");
  workWeek.FillGoals("3");
  EXPECT_EQ(workWeek.GetGoal(4), "3") << "hidden weekend values do not block the fill";
  EXPECT_EQ(workWeek.GetWeekendGoal(0), "");
  EXPECT_EQ(workWeek.GetWeekendGoal(1), "9");
}

TEST(GamePlanLine, GoalTotalIsTheCommonGoalOrTheSum) {
  CGamePlanLine sum;
  sum.goalIsSum = true;
  sum.fullWeek = false;
  for (int day = 0; day < 5; ++day) sum.SetGoal(day, "1");
  EXPECT_EQ(sum.goalTotal, "5.0");

  CGamePlanLine common;
  common.FillGoals("2");
  common.SetActual(0, "1");
  const int percent = common.percent;
  // A goal that differs leaves no common value to take over, so the old total stays the measure
  // and 1 of 2 remains 50 percent.
  common.SetGoal(1, "3");
  EXPECT_EQ(common.goalTotal, "2") << "a day that differs leaves the total";
  EXPECT_EQ(common.percent, percent);
  common.SetGoal(1, "2");
  EXPECT_TRUE(common.AllGoalsEqual("2"));
  EXPECT_FALSE(common.AllGoalsEqual("3"));
}

// A line with the goals given Monday first (Saturday and Sunday last).
CGamePlanLine LineWithGoals(std::initializer_list<const char*> goals, bool tracking) {
  CGamePlanLine line;
  int day = 0;
  for (const char* goal : goals) {
    if (day < CGamePlanLine::kWeekdays) {
      line.SetGoal(day, goal);
    } else {
      line.SetWeekendGoal(day - CGamePlanLine::kWeekdays, goal);
    }
    ++day;
  }
  // Setting the total by hand to Monday's goal gives a known start even when the goals differ.
  // SetActual comes last because it works out the percentage from that total.
  line.goalTotal = line.GetGoal(0);
  line.tracking = tracking;
  line.SetActual(0, "6");
  return line;
}

TEST(GamePlanLine, TrackingShowsTheGoalAsTheSumWhenTheGoalsDiffer) {
  CGamePlanLine equal = LineWithGoals({"3", "3", "3", "3", "3", "3", "3"}, false);
  equal.ToggleTracking();
  EXPECT_TRUE(equal.tracking);
  EXPECT_FALSE(equal.goalIsSum);
  EXPECT_EQ(equal.goalTotal, "3");
  EXPECT_EQ(equal.percent, 200);

  // Goal is sum comes on with the sum at once, not at the next edit.
  CGamePlanLine differing = LineWithGoals({"3", "5", "3", "3", "3", "3", "3"}, false);
  // 3 + 5 and five more goals of 3 make 23, and 6 of 23 is 26.08, kept as 26.
  differing.ToggleTracking();
  EXPECT_TRUE(differing.goalIsSum);
  EXPECT_EQ(differing.goalTotal, "23.0");
  EXPECT_EQ(differing.percent, 26);

  differing.ToggleTracking();
  EXPECT_FALSE(differing.tracking);
  EXPECT_FALSE(differing.goalIsSum) << "no sum without tracking";
}

TEST(GamePlanLine, GoalIsSumSwitchesTrackingOnAndStaysOnWhileTheGoalsDiffer) {
  CGamePlanLine line = LineWithGoals({"2", "2", "2", "2", "2", "2", "2"}, false);
  // Seven goals of 2 make 14, and 6 of 14 is 42.86: the percentage is cut to 42, not rounded to
  // 43.
  EXPECT_TRUE(line.ToggleGoalIsSum());
  EXPECT_TRUE(line.tracking);
  EXPECT_EQ(line.goalTotal, "14.0");
  EXPECT_EQ(line.percent, 42);

  EXPECT_TRUE(line.ToggleGoalIsSum()) << "equal goals: back to Monday's goal";
  EXPECT_FALSE(line.goalIsSum);
  EXPECT_EQ(line.goalTotal, "2");
  EXPECT_EQ(line.percent, 300);

  // When the goals differ there is no single goal to go back to, so switching the sum off is
  // refused; the return value tells whether the toggle took effect.
  line.SetGoal(3, "4");
  ASSERT_TRUE(line.ToggleGoalIsSum());
  EXPECT_FALSE(line.ToggleGoalIsSum()) << "the goals differ";
  EXPECT_TRUE(line.goalIsSum);
}

TEST(GamePlanLine, AWeekSwitchMeasuresTheLineAgain) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> goals;
    bool tracking;
    bool fullWeek;
    bool goalIsSum;
    const char* goalTotal;
    const char* actualTotal;
  };
  // Monday's 6 and Saturday's 1 make 7.0 over a full week and 6.0 over a work week. In the first
  // case the weekend's 9s drop out and the remaining goals agree on 2. In the second, five times 2
  // plus 9 and 2 make 21; in the third, 2 + 1 + 2 + 2 + 2 make 9. Without tracking, differing
  // goals bring no sum, so Monday's 2 stays.
  const Case cases[] = {
      {"equal goals, work week", {"2", "2", "2", "2", "2", "9", "9"}, true, false, false, "2", "6.0"},
      {"a weekend goal differs, full week", {"2", "2", "2", "2", "2", "9", "2"}, true, true, true, "21.0", "7.0"},
      {"differing goals, work week", {"2", "1", "2", "2", "2", "2", "2"}, true, false, true, "9.0", "6.0"},
      {"not tracking", {"2", "1", "2", "2", "2", "2", "2"}, false, true, false, "2", "7.0"},
  };
  for (const Case& c : cases) {
    CGamePlanLine line = LineWithGoals(c.goals, c.tracking);
    line.SetWeekendActual(0, "1");
    line.SetFullWeek(c.fullWeek);
    EXPECT_EQ(line.fullWeek, c.fullWeek) << c.name;
    EXPECT_EQ(line.goalIsSum, c.goalIsSum) << c.name;
    EXPECT_EQ(line.goalTotal, c.goalTotal) << c.name;
    EXPECT_EQ(line.actualTotal, c.actualTotal) << c.name;
  }
}

TEST(GamePlan, WeekSwitchesReachEverySectionAndLine) {
  CGamePlan plan;
  for (int s = 0; s < 2; ++s) {
    CGamePlanSection& section = *plan.AddSection();
    for (int i = 0; i < 2; ++i) section.AddLine()->SetWeekendActual(1, "4");
  }
  plan.GetSection(1)->SetFullWeek(false);
  EXPECT_TRUE(plan.GetSection(0)->GetLine(1)->fullWeek);
  EXPECT_FALSE(plan.GetSection(1)->GetLine(1)->fullWeek);
  EXPECT_EQ(plan.GetSection(1)->GetLine(1)->GetWeekendActual(1), "4") << "a hidden weekend keeps its values";

  plan.SetFullWeek(false);
  EXPECT_FALSE(plan.GetSection(0)->fullWeek);
  EXPECT_FALSE(plan.GetSection(0)->GetLine(0)->fullWeek);
  plan.SetFullWeek(true);
  EXPECT_TRUE(plan.GetSection(1)->GetLine(0)->fullWeek);
}

TEST(GamePlan, ACopiedSectionTakesNamesTextsAndGoalsAndNotesOnlyWhenAsked) {
  CGamePlanSection source;
  source.name = "Fitness";
  source.notes = "mornings";
  source.fullWeek = false;
  CGamePlanLine& run = *source.AddLine();
  // This replaces the whole line inside the source section, so the text, notes and sum flag have
  // to be set after it or they would be lost.
  run = LineWithGoals({"3", "3", "3", "3", "4", "1", "2"}, true);
  run.text = "Run";
  run.notes = "km";
  run.goalIsSum = true;
  run.actualTotalText = "typed";

  for (const bool withNotes : {false, true}) {
    CGamePlan plan;
    plan.AppendCopyOf(source, withNotes);
    const CGamePlanSection& copy = *plan.GetSection(0);
    EXPECT_EQ(copy.name, "Fitness");
    EXPECT_EQ(copy.notes, withNotes ? "mornings" : "");
    EXPECT_TRUE(copy.fullWeek) << "everything else starts afresh";
    const CGamePlanLine& line = *copy.GetLine(0);
    EXPECT_EQ(line.text, "Run");
    EXPECT_EQ(line.notes, withNotes ? "km" : "");
    EXPECT_EQ(line.GetGoal(4), "4");
    EXPECT_EQ(line.GetWeekendGoal(1), "2");
    EXPECT_EQ(line.GetActual(0), "");
    EXPECT_FALSE(line.tracking);
    EXPECT_FALSE(line.goalIsSum);
    EXPECT_EQ(line.goalTotal, "");
    EXPECT_EQ(line.actualTotalText, "");
    EXPECT_EQ(line.percent, 0);
  }
}

TEST(GamePlan, MustLinesNeverHoldAnEmptyText) {
  CGamePlan plan;
  // An index past the end appends, so 5 puts "write" at index 1. An index in use replaces the text
  // in place, and clearing one removes the line and moves the later ones up.
  plan.SetMust(0, "call");
  plan.SetMust(5, "write");
  plan.SetMust(0, "phone");
  plan.SetMust(7, "");
  ASSERT_EQ(plan.GetMustCount(), 2);
  EXPECT_EQ(plan.GetMust(0), "phone");
  plan.SetMust(0, "");
  ASSERT_EQ(plan.GetMustCount(), 1);
  EXPECT_EQ(plan.GetMust(0), "write");
  EXPECT_EQ(plan.GetMust(1), "");
}

TEST(GamePlan, WeekEndIsTheSundayWhateverDaylightSavingDoes) {
  const test::ScopedTimeZone zone(test::kNewYork);
  struct Case {
    Time monday;
    const char* end;
  };
  // The fall change lies inside the first week, the spring change inside the second.
  for (const Case c : {Case{MakeLocalTime(2026, 10, 26), "Nov 01 26"}, Case{MakeLocalTime(2027, 3, 8), "Mar 14 27"},
                       Case{MakeLocalTime(1999, 12, 27), "Jan 02 00"}}) {
    // The week of March 8, 2027 is an hour short: counting 7 * 86400 - 1 seconds from Monday
    // midnight would end at 00:59:59 on the next Monday, not on Sunday the 14th. The last case
    // also crosses into a year written as 00.
    EXPECT_EQ(CGamePlan(c.monday).FormatWeekEnd(), c.end);
  }
}

// A game plan of one section with one line, laid out by hand.
ByteBuilder OneLinePlan(Time weekDate, std::initializer_list<const char*> mustLines, bool withFullWeek) {
  // The calls follow the stored order, and each list is preceded by its count. The line's 6.0, 12
  // and 50 do not follow from its days, whose actuals are 0 to 6 and whose goals are all 2, so a
  // Load that worked the totals out again would be noticed.
  ByteBuilder bytes;
  bytes.Str("Desc").Int(static_cast<std::int32_t>(weekDate));
  for (int day = 0; day < 7; ++day) bytes.Str(day == 2 ? "Wed" : "");
  bytes.Int(static_cast<std::int32_t>(mustLines.size()));
  for (const char* line : mustLines) bytes.Str(line);
  bytes.Int(1).Str("Section").Str("S notes").Int(1);
  bytes.Str("Line").Str("6.0").Str("12").Str("a text").Str("g text").Int(50).Str("extra").Str("L notes");
  bytes.Int(1).Int(0);
  // Each day is stored as its actual followed by its goal, with Saturday and Sunday as days 5 and
  // 6.
  for (int day = 0; day < 7; ++day) bytes.Str(std::to_string(day)).Str("2");
  if (withFullWeek) bytes.Ints({0, 0, 0});  // line, section, plan: work week only
  return bytes;
}

TEST(GamePlan, ReadsAndWritesItsStoredForm) {
  const Time monday = 1'000'000'000;
  const ByteBuilder stored = OneLinePlan(monday, {"one", "", "two"}, true);
  CGamePlan plan;
  ArchiveReader archive(stored.bytes());
  plan.Load(archive, 162);
  EXPECT_EQ(archive.remaining(), 0u);
  EXPECT_EQ(plan.description, "Desc");
  EXPECT_EQ(plan.weekDate, monday);
  EXPECT_EQ(plan.GetDayText(2), "Wed");
  ASSERT_EQ(plan.GetMustCount(), 2) << "the empty must line is dropped";
  EXPECT_EQ(plan.GetMust(1), "two");
  EXPECT_FALSE(plan.fullWeek);
  const CGamePlanSection& section = *plan.GetSection(0);
  EXPECT_EQ(section.notes, "S notes");
  EXPECT_FALSE(section.fullWeek);
  const CGamePlanLine& line = *section.GetLine(0);
  EXPECT_EQ(line.goalTotal, "12");
  EXPECT_EQ(line.goalTotalText, "g text");
  EXPECT_EQ(line.percent, 50);
  EXPECT_EQ(line.extraText, "extra");
  EXPECT_TRUE(line.tracking);
  EXPECT_FALSE(line.goalIsSum);
  EXPECT_EQ(line.GetActual(4), "4");
  EXPECT_EQ(line.GetGoal(4), "2");
  EXPECT_EQ(line.GetWeekendActual(1), "6");
  EXPECT_FALSE(line.fullWeek);

  ArchiveWriter written;
  plan.Save(written);
  EXPECT_EQ(written.bytes(), OneLinePlan(monday, {"one", "two"}, true).bytes());
}

TEST(GamePlan, AVersion160PlanHasFullWeeksEverywhere) {
  const ByteBuilder old = OneLinePlan(1'000'000'000, {"one"}, false);
  CGamePlan plan;
  ArchiveReader archive(old.bytes());
  // The version number tells Load that the three closing week flags are absent; reading them
  // anyway would run past the end of the bytes.
  plan.Load(archive, 160);
  EXPECT_EQ(archive.remaining(), 0u);
  EXPECT_TRUE(plan.fullWeek);
  EXPECT_TRUE(plan.GetSection(0)->fullWeek);
  EXPECT_TRUE(plan.GetSection(0)->GetLine(0)->fullWeek);
}

TEST(GamePlan, SaveEmptyKeepsOnlyTheWeekAndTheFullWeekFlag) {
  CGamePlan plan(1'000'000'000);
  plan.description = "Desc";
  plan.SetDayText(0, "Mon");
  plan.SetMust(0, "must");
  plan.AddSection()->AddLine()->text = "line";
  plan.fullWeek = false;
  ArchiveWriter written;
  plan.SaveEmpty(written);
  ByteBuilder expected;
  expected.Str("").Int(1'000'000'000);
  for (int day = 0; day < 7; ++day) expected.Str("");
  // The zeros are the must count, the section count and the plan's own week flag, which is off
  // here. With no sections, no section or line flags are written.
  expected.Ints({0, 0, 0});
  EXPECT_EQ(written.bytes(), expected.bytes());
}

TEST(GamePlan, ADamagedSectionCountFailsCleanly) {
  ByteBuilder bytes;
  bytes.Str("").Int(0);
  for (int day = 0; day < 7; ++day) bytes.Str("");
  // After an empty must list comes a count of 268,435,456 sections with no data behind it.
  // EXPECT_THROW accepts only an ArchiveError, so a failure to reserve memory for that count would
  // not pass.
  bytes.Int(0).Int(0x10000000);
  CGamePlan plan;
  ArchiveReader archive(bytes.bytes());
  EXPECT_THROW(plan.Load(archive, 162), ArchiveError);
}

}  // namespace
}  // namespace velm
