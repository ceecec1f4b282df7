/*
 * Covers the logic behind the dialog that schedules and commits a block's actions. Rows and
 * ShadeOf decide what is listed and how, ShownTexts gives the texts as the user sees them, and
 * CommitBlock takes the edited texts back together with the chosen button. A flag tells day mode
 * from week mode, and the date is then the day or the week's Sunday. The commit tests read the
 * result from the schedules of the actions and of the block.
 */
#include "core/block_scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/plan.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/rtf_to_plain.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using block_scheduler::Commit;
using block_scheduler::Shade;
using testing::Contains;
using testing::ElementsAre;

class BlockScheduler : public testing::Test {
 protected:
  CAction& AddAction(const char* text) {
    CAction& action = *block_.AddNewAction(plan_.actions);
    action.text = text;
    return action;
  }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2024, 3, 5, 9)};
  Plan plan_;
  // Bound to a block inside plan_, so it must be declared after plan_, and after the zone and
  // clock as well.
  CVELMBlock& block_ = *plan_.blocks.NewBlock();
  const Time tuesday_ = MakeLocalTime(2024, 3, 5);
  const Time thursday_ = MakeLocalTime(2024, 3, 7);
  const Time sunday_ = MakeLocalTime(2024, 3, 3);
};

// The done action is added first but must be listed last, while the open ones keep their order.
// The id 999 names no action and gets no row.
TEST_F(BlockScheduler, ListsOpenActionsBeforeDoneOnesShadedForTheDayOrWeek) {
  CAction& done = AddAction("C");
  done.done = true;
  done.schedule.SetDay(plan_, tuesday_, true, 600, false);
  CAction& today = AddAction("A");
  today.schedule.SetDay(plan_, tuesday_, true, 600, false);
  CAction& later = AddAction("B");
  later.schedule.SetDay(plan_, thursday_, true, 600, false);
  block_.actionIds.push_back(999);

  EXPECT_THAT(block_scheduler::Rows(block_, plan_.actions), ElementsAre(&today, &later, &done));
  EXPECT_EQ(block_scheduler::ShadeOf(today, false, tuesday_), Shade::Scheduled);
  EXPECT_EQ(block_scheduler::ShadeOf(later, false, tuesday_), Shade::Plain);
  // Thursday's action is plain when the list is for Tuesday but shaded when it is for the whole
  // week.
  EXPECT_EQ(block_scheduler::ShadeOf(later, true, sunday_), Shade::Scheduled);
  // Done takes precedence: this action is also scheduled on Tuesday.
  EXPECT_EQ(block_scheduler::ShadeOf(done, false, tuesday_), Shade::Done);
}

// What one button does to actions in different states. The names become part of the test names, so
// they must be unique and made of letters and digits.
struct CommitCase {
  const char* name;
  Commit commit;
  bool scheduledCommitted;  // A: scheduled on the day, ticked
  bool unscheduledHasDay;   // B: nothing on the day, unticked
  bool unscheduledCommitted;
  bool earlierStillCommitted;  // D: scheduled and committed before, unticked
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CommitCase. Without it a failure would print the case as raw bytes.
void PrintTo(const CommitCase& c, std::ostream* out) { *out << c.name; }

class CommitButton : public BlockScheduler, public testing::WithParamInterface<CommitCase> {};

// Day mode, as the dialog's buttons commit a block scheduled onto Tuesday.
TEST_P(CommitButton, CommitsItsActionsAndTheBlockButNeverADoneAction) {
  const CommitCase& c = GetParam();
  CAction& a = AddAction("A");
  a.schedule.SetDay(plan_, tuesday_, true, 600, false);
  a.selected = true;
  CAction& b = AddAction("B");
  CAction& done = AddAction("C");
  done.schedule.SetDay(plan_, tuesday_, true, 600, false);
  done.done = true;
  // Ticked and scheduled, so nothing but the done flag keeps this action from being committed.
  done.selected = true;
  CAction& d = AddAction("D");
  d.schedule.SetDay(plan_, tuesday_, true, 600, true);

  // The texts are passed back exactly as shown, so the commit changes schedules only.
  block_scheduler::CommitBlock(plan_, block_, false, tuesday_, c.commit, block_scheduler::ShownTexts(block_));

  EXPECT_EQ(a.schedule.IsCommittedOn(tuesday_), c.scheduledCommitted);
  EXPECT_EQ(b.schedule.FindDay(tuesday_) != nullptr, c.unscheduledHasDay);
  EXPECT_EQ(b.schedule.IsCommittedOn(tuesday_), c.unscheduledCommitted);
  EXPECT_EQ(d.schedule.IsCommittedOn(tuesday_), c.earlierStillCommitted);
  EXPECT_FALSE(done.schedule.FindDay(tuesday_)->committed);
  EXPECT_TRUE(block_.IsCommittedOn(tuesday_));
}

// SelectedActions goes by the ticks: B gets an uncommitted day and D loses its earlier commitment.
// AllActions commits A, B and D and gives B a day for it. BlueActions leaves B without a day
// because nothing was scheduled there. OutcomeOnly touches no action, so D stays committed and A
// uncommitted, while the block itself is committed.
const CommitCase kCommitCases[] = {
    {"SelectedActions", Commit::SelectedActions, true, true, false, false},
    {"AllActions", Commit::AllActions, true, true, true, true},
    {"BlueActions", Commit::BlueActions, true, false, false, true},
    {"OutcomeOnly", Commit::OutcomeOnly, false, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Buttons, CommitButton, testing::ValuesIn(kCommitCases),
                         [](const testing::TestParamInfo<CommitCase>& info) { return std::string(info.param.name); });

// Committing a week in which nothing is planned schedules its seven calendar
// days at no time, also in the week the clocks go back, and the block then
// shows on each of those days.
TEST_F(BlockScheduler, AllActionsOfAnUnplannedWeekScheduleItsSevenDays) {
  for (const Time week : {sunday_, MakeLocalTime(2024, 11, 3)}) {
    Plan plan;
    CVELMBlock& block = *plan.blocks.NewBlock();
    CAction& action = *block.AddNewAction(plan.actions);
    block_scheduler::CommitBlock(plan, block, true, week, Commit::AllActions, block_scheduler::ShownTexts(block));
    EXPECT_TRUE(action.schedule.IsCommittedInWeek(week));
    EXPECT_TRUE(block.IsCommittedInWeek(week));
    // Adding k to the day number works because both weeks lie within one month, from the 3rd to
    // the 9th. A week that crosses a month end would break this check.
    const int firstDay = ToLocal(week).day;
    for (int k = 0; k < 7; ++k) {
      // AddDays goes by the calendar. 3 November 2024 has 25 hours, so a step of 24 hours would
      // end at 23:00 on the same day.
      const Time day = AddDays(week, k);
      SCOPED_TRACE(FormatLocalTime(day, "%Y-%m-%d"));
      EXPECT_EQ(ToLocal(day).day, firstDay + k);
      ASSERT_TRUE(action.schedule.IsScheduledOn(day));
      EXPECT_EQ(action.schedule.GetDayDuration(day), 0);
      ASSERT_NE(plan.dayPlans.FindDay(day), nullptr);
      // The negative id marks a block that is on the day through its schedule.
      EXPECT_THAT(plan.dayPlans.FindDay(day)->GetBlockOrder(), Contains(-block.id));
    }
  }
}

// The outcome is stored as RTF but shown as plain text. Writing the unchanged plain text back
// would lose the formatting, so each text is compared with what was shown. Emptying the role is a
// change like any other and must be stored.
TEST_F(BlockScheduler, OnlyTextsTheUserChangedAreWrittenBack) {
  block_.outcome = "{\\rtf1\\ansi Ship the report\\par}";
  block_.purpose = "So the board decides";
  block_.role = "Analyst";
  block_scheduler::BlockTexts edited = block_scheduler::ShownTexts(block_);
  EXPECT_EQ(edited.outcome, RtfToPlainText(block_.outcome));
  edited.purpose = "So the board decides on facts";
  edited.role = "";

  block_scheduler::CommitBlock(plan_, block_, false, tuesday_, Commit::OutcomeOnly, edited);
  EXPECT_EQ(block_.outcome, "{\\rtf1\\ansi Ship the report\\par}") << "an outcome left as shown keeps its stored form";
  EXPECT_EQ(block_.purpose, "So the board decides on facts");
  EXPECT_EQ(block_.role, "");
}

// The date is the day itself in day mode and the week's Sunday in week mode.
TEST_F(BlockScheduler, TitlesTheActionsByDayOrWeek) {
  EXPECT_EQ(block_scheduler::ActionsTitle(false, tuesday_), "Actions to Schedule for 03/05/24");
  EXPECT_EQ(block_scheduler::ActionsTitle(true, sunday_), "Actions to Schedule for the week of 03/03/24");
}

// The category is reached through the project, which holds the ids of an area and of a category in
// it. A block without a project and a project without a category are separate results: Garden has
// -1 for both ids and still counts as a project.
TEST_F(BlockScheduler, ShowsTheProjectAndItsCategoryOfImprovement) {
  CImprovementArea& area = *plan_.areas.NewProfessional();
  CImprovementCategory& category = area.NewCategory(0);
  category.name = "Workspace";
  auto add = [this](const char* name, std::int32_t id, std::int32_t areaId, std::int32_t categoryId) {
    auto project = std::make_unique<CVELMProject>();
    project->name = name;
    project->id = id;
    project->areaId = areaId;
    project->categoryId = categoryId;
    plan_.projects.Append(std::move(project));
  };
  // The name is stored as RTF, and the dialog's text must be the plain word Office.
  add("{\\rtf1 Office}", 4, area.id, category.id);
  add("Garden", 5, -1, -1);

  const auto none = block_scheduler::ProjectTextsOf(plan_, block_);
  EXPECT_FALSE(none.hasProject);
  block_.projectId = 4;
  const auto office = block_scheduler::ProjectTextsOf(plan_, block_);
  EXPECT_TRUE(office.hasProject);
  EXPECT_EQ(office.category, "Workspace");
  EXPECT_EQ(office.project, "Office");
  block_.projectId = 5;
  const auto garden = block_scheduler::ProjectTextsOf(plan_, block_);
  EXPECT_TRUE(garden.hasProject);
  EXPECT_EQ(garden.category, "");
  EXPECT_EQ(garden.project, "Garden");
}

}  // namespace
}  // namespace velm
