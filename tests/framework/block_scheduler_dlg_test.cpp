// The VELM Block Scheduler as a user works it: the block's texts and
// project, the list of actions with their ticks and colours, the completion
// dates and the four commit buttons.
#include "framework/block_scheduler_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "core/plan.h"
#include "framework/cell_grid.h"
#include "framework/scheduler_action_pane.h"
#include "platform/clock.h"
#include "tests/support/grid_input.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/sample_plan.h"
#include "tests/support/scoped_planner_dialogs.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

using block_scheduler::Commit;

// Opens the scheduler on blocks of a sample plan and reads the result back from that plan. By-when
// questions are answered from dialogs_, so a click on a date opens nothing that would wait for a
// user.
class BlockSchedulerDialog : public testing::Test {
 protected:
  // A block with A scheduled on the day, B not, and C done, in this order
  // behind a done action so that the done one must move to the end.
  CVELMBlock& DayBlock() {
    // The block and its actions live in the plan's collections, so the references stay good while
    // the dialog works on them. C is added first on purpose: the expected row order A, B, C then
    // proves that done actions are moved to the end and not just listed as added.
    CVELMBlock& block = *plan_.blocks.NewBlock();
    block.outcome = "Report sent";
    block.purpose = "Facts for the board";
    block.role = "Analyst";
    CAction& c = NewAction(block, "C");
    c.done = true;
    c.schedule.SetDay(plan_, tuesday_, true, 600, false);
    NewAction(block, "A").schedule.SetDay(plan_, tuesday_, true, 1800, false);
    NewAction(block, "B");
    return block;
  }
  // The action is stored in the plan and its id in the block, which is how Action finds it again.
  CAction& NewAction(CVELMBlock& block, const char* text) {
    CAction& action = *block.AddNewAction(plan_.actions);
    action.text = text;
    return action;
  }
  // Looks the action up afresh by its text, so checks read what the dialog wrote to the plan. The
  // first match counts, so texts within a block must differ.
  CAction& Action(const CVELMBlock& block, const char* text) {
    for (const std::int32_t id : block.actionIds) {
      if (plan_.actions.FindById(id)->text == text) return *plan_.actions.FindById(id);
    }
    // A mistyped text ends the test here with the text as the message, instead of a null pointer
    // being used.
    throw std::runtime_error(text);
  }
  // The fields must be set before InitDialog, which fills the widgets from them. show() doesn't
  // wait as a modal run would, and processing the events lets the grid be laid out before a test
  // clicks in it. May be called again on the same dialog to reopen it.
  void Open(CVELMBlock& block, bool weekly, Time date) {
    dialog_.block = &block;
    dialog_.weekly = weekly;
    dialog_.date = date;
    dialog_.InitDialog();
    dialog_.show();
    QApplication::processEvents();
  }
  CSchedulerActionPane& pane() { return *dialog_.actionPane(); }
  // A cell without text reads as "-", which keeps it apart from a cell whose text is empty.
  QString RowText(int i) { return pane().GetItemText(0, CSchedulerActionPane::kActions, i, false).value_or("-"); }

  // The order of these members matters: zone, then clock and dates, then the plan made from
  // tuesday_. dialog_ comes last because it works on plan_, and so it is also the first to go.
  ScopedTimeZone zone_{kNewYork};
  ScopedClock clock_{MakeLocalTime(2024, 3, 5, 9)};
  const Time tuesday_ = MakeLocalTime(2024, 3, 5);
  const Time sunday_ = MakeLocalTime(2024, 3, 3);
  Plan plan_ = SamplePlan(tuesday_);
  ScriptedDialogs dialogs_;
  ScopedScreenService<ByWhenDialog> byWhen_{dialogs_};
  CBlockSchedulerDlg dialog_{plan_};
};

// The expected texts are those SamplePlan puts into the plan, so a change there has to be followed
// here.
TEST_F(BlockSchedulerDialog, ShowsTheSamplePlansProjectBlockScheduledOntoTheDay) {
  CVELMBlock& block = *plan_.dayPlans.FindDay(tuesday_)->GetScheduledBlock(plan_, 0);
  Open(block, false, tuesday_);
  EXPECT_EQ(dialog_.windowTitle(), "Velm Block Scheduler");
  EXPECT_EQ(dialog_.categoryEdit()->text(), "Workspace");
  EXPECT_EQ(dialog_.projectEdit()->text(), "Home office renovation");
  EXPECT_EQ(dialog_.outcomeEdit()->toPlainText(), "Home office ready before the new contract starts");
  EXPECT_EQ(dialog_.roleEdit()->text(), "Consultant");
  EXPECT_EQ(dialog_.completionDateButton()->text(), "03/17/24");
  EXPECT_EQ(dialog_.actionsGroup()->title(), "Actions to Schedule for 03/05/24");
  EXPECT_EQ(RowText(3), "Measure the room");
  SaveScreenshot(dialog_, "velm-block-scheduler");
}

TEST_F(BlockSchedulerDialog, ListsOpenActionsThenDoneOnesInTheirColours) {
  CVELMBlock& block = DayBlock();
  // This commitment is why A's row starts ticked. An action that is only scheduled is blue but
  // unticked, as CommitButtons relies on when it ticks A with a click.
  Action(block, "A").schedule.CommitDay(tuesday_);
  Action(block, "A").byWhen = MakeLocalTime(2024, 3, 8);
  Action(block, "A").hasDate = true;
  Open(block, false, tuesday_);

  ASSERT_EQ(pane().GetItemCount(0, 0), 3);
  // Light blue marks an action scheduled on the day, white an open one that isn't, grey a done
  // one. C has a day too, yet shows grey: being done outweighs being scheduled.
  const struct {
    const char* text;
    ColorRef colour;
    bool enabled;
    bool ticked;
  } rows[] = {
      {"A", kPaletteLightBlue, true, true}, {"B", kPaletteWhite, true, false}, {"C", kPaletteGrey, false, false}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(rows[i].text);
    EXPECT_EQ(RowText(i), rows[i].text);
    EXPECT_EQ(pane().GetItemBkColor(0, CSchedulerActionPane::kActions, i), rows[i].colour);
    EXPECT_EQ(pane().IsItemEnabled(0, CSchedulerActionPane::kSchedule, i), rows[i].enabled);
    EXPECT_EQ(pane().GetItemCheck(0, CSchedulerActionPane::kSchedule, i), rows[i].ticked);
  }
  EXPECT_EQ(pane().GetItemText(0, CSchedulerActionPane::kCmp, 0, false), "03/08/24");

  CCellGrid& grid = *pane().GetGrid();
  // Row 1 is B, which takes the tick; row 2 is C, whose disabled cell ignores the click.
  Click(grid, 0, CSchedulerActionPane::kSchedule, 1);
  Click(grid, 0, CSchedulerActionPane::kSchedule, 2);
  EXPECT_TRUE(pane().GetItemCheck(0, CSchedulerActionPane::kSchedule, 1));
  EXPECT_FALSE(pane().GetItemCheck(0, CSchedulerActionPane::kSchedule, 2)) << "a done action cannot be ticked";
}

// What one commit button must leave behind. Before it, A has the day but no commitment and B has
// neither, so bHasDay tells whether the button scheduled B, and bCommitted whether it went
// further.
struct ButtonCase {
  const char* name;
  Commit commit;
  bool aCommitted;
  bool bHasDay;
  bool bCommitted;
};

void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }

// The base is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test.
class CommitButtons : public BlockSchedulerDialog, public testing::WithParamInterface<ButtonCase> {};

// The user ticks the blue action A, leaves B unticked and presses a button.
TEST_P(CommitButtons, CommitTheBlockWithTheActionsTheyName) {
  const ButtonCase& c = GetParam();
  CVELMBlock& block = DayBlock();
  Open(block, false, tuesday_);
  // Row 0 is A although C was added first, since the done action is listed last.
  Click(*pane().GetGrid(), 0, CSchedulerActionPane::kSchedule, 0);
  dialog_.commitButton(c.commit)->click();

  EXPECT_EQ(dialog_.result(), QDialog::Accepted);
  EXPECT_EQ(Action(block, "A").schedule.IsCommittedOn(tuesday_), c.aCommitted);
  // Scheduling and committing are separate: Selected Actions gives the unticked B an entry for the
  // day but leaves it uncommitted, while All Actions commits it too. Blue Actions leaves B without
  // a day.
  EXPECT_EQ(Action(block, "B").schedule.FindDay(tuesday_) != nullptr, c.bHasDay);
  EXPECT_EQ(Action(block, "B").schedule.IsCommittedOn(tuesday_), c.bCommitted);
  // DayBlock gave C a day, so the pointer isn't null. A done action stays uncommitted whichever
  // button is pressed.
  EXPECT_FALSE(Action(block, "C").schedule.FindDay(tuesday_)->committed);
  // The block itself is committed in each case, even where Outcome Only leaves the ticked A alone.
  EXPECT_TRUE(block.IsCommittedOn(tuesday_));
}

INSTANTIATE_TEST_SUITE_P(Scheduler, CommitButtons,
                         testing::Values(ButtonCase{"SelectedActions", Commit::SelectedActions, true, true, false},
                                         ButtonCase{"AllActions", Commit::AllActions, true, true, true},
                                         ButtonCase{"BlueActions", Commit::BlueActions, true, false, false},
                                         ButtonCase{"OutcomeOnly", Commit::OutcomeOnly, false, false, false}),
                         [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// In week mode an action counts as scheduled if it has a day anywhere in the week. All Actions
// spreads only those without one over the seven days.
TEST_F(BlockSchedulerDialog, WeekModeShowsTheWeekAndAllActionsFillsItsSevenDays) {
  CVELMBlock& block = DayBlock();
  // D is planned for Thursday 7 March, within the week that begins on Sunday the 3rd. It was added
  // last, but is listed before the done C: A, B, D, C.
  CAction& later = NewAction(block, "D");
  later.schedule.SetDay(plan_, MakeLocalTime(2024, 3, 7), true, 600, false);
  Open(block, true, sunday_);
  EXPECT_EQ(dialog_.actionsGroup()->title(), "Actions to Schedule for the week of 03/03/24");
  EXPECT_EQ(RowText(2), "D");
  EXPECT_EQ(pane().GetItemBkColor(0, CSchedulerActionPane::kActions, 1), kPaletteWhite);
  EXPECT_EQ(pane().GetItemBkColor(0, CSchedulerActionPane::kActions, 2), kPaletteLightBlue);

  dialog_.commitButton(Commit::AllActions)->click();
  const CAction& b = Action(block, "B");
  // B had no day in this week, so it gets each day from 3 to 9 March, with a duration of 0.
  // AddDays gives the local date k days on.
  for (int k = 0; k < 7; ++k) {
    EXPECT_TRUE(b.schedule.IsScheduledOn(AddDays(sunday_, k))) << k;
    EXPECT_EQ(b.schedule.GetDayDuration(AddDays(sunday_, k)), 0) << k;
  }
  EXPECT_TRUE(b.schedule.IsCommittedInWeek(sunday_));
  EXPECT_TRUE(later.schedule.IsCommittedInWeek(sunday_));
  // D already had its Thursday, so it is committed for the week without gaining the Sunday.
  EXPECT_FALSE(later.schedule.IsScheduledOn(sunday_)) << "a planned week keeps its days";
  EXPECT_TRUE(block.IsCommittedInWeek(sunday_));
}

// Texts and dates take different paths: typed texts wait in the widgets for a commit button, while
// a chosen date is written to the block or action at once, so Cancel can't take it back.
TEST_F(BlockSchedulerDialog, EditedTextsReachTheBlockOnlyThroughACommit) {
  CVELMBlock& block = DayBlock();
  Open(block, false, tuesday_);
  EXPECT_EQ(dialog_.completionDateButton()->text(), "");
  dialog_.outcomeEdit()->setPlainText("Report sent\nand read");
  dialog_.roleEdit()->setText("Writer");
  // The answers are used up in the order of the clicks: 20 March goes to the block's own date, 22
  // March to action B in row 1.
  dialogs_.dates = {MakeLocalTime(2024, 3, 20), MakeLocalTime(2024, 3, 22)};
  dialog_.completionDateButton()->click();
  Click(*pane().GetGrid(), 0, CSchedulerActionPane::kCmp, 1);
  EXPECT_EQ(dialog_.completionDateButton()->text(), "03/20/24");
  EXPECT_EQ(pane().GetItemText(0, CSchedulerActionPane::kCmp, 1, false), "03/22/24");
  dialog_.findChild<QPushButton*>("cancelButton")->click();

  EXPECT_EQ(dialog_.result(), QDialog::Rejected);
  EXPECT_EQ(block.outcome, "Report sent");
  EXPECT_EQ(block.role, "Analyst");
  EXPECT_FALSE(block.IsCommittedOn(tuesday_));
  EXPECT_EQ(block.FormatByWhen(true), "03/20/24") << "dates chosen before Cancel stay";
  EXPECT_EQ(Action(block, "B").FormatByWhen(true), "03/22/24");

  // Opening the same dialog again reads the block afresh. The outcome has to be typed once more,
  // since Cancel kept the first edit from the block.
  Open(block, false, tuesday_);
  EXPECT_EQ(dialog_.completionDateButton()->text(), "03/20/24");
  dialog_.outcomeEdit()->setPlainText("Report sent\nand read");
  dialog_.commitButton(Commit::OutcomeOnly)->click();
  // The edit field separates lines with "\n", the block stores "\r\n"; the commit converts between
  // them.
  EXPECT_EQ(block.outcome, "Report sent\r\nand read");
  EXPECT_EQ(block.purpose, "Facts for the board");
}

// The project a block belongs to and what the two groups must then show. -1 means no project,
// which leaves both groups disabled and empty.
struct GroupCase {
  const char* name;
  std::int32_t projectId;
  bool categoryEnabled;
  bool projectEnabled;
  const char* category;
  const char* project;
};

void PrintTo(const GroupCase& c, std::ostream* out) { *out << c.name; }

class ProjectGroups : public BlockSchedulerDialog, public testing::WithParamInterface<GroupCase> {};

TEST_P(ProjectGroups, AreDisabledWithoutACategoryOrAProject) {
  const GroupCase& c = GetParam();
  // A project that is given no category. Its id must match the 77 in the table and differ from the
  // sample project's, or the block would be tied to the wrong one.
  auto plain = std::make_unique<CVELMProject>();
  plain->id = 77;
  plain->name = "Garden";
  plan_.projects.Append(std::move(plain));
  CVELMBlock& block = DayBlock();
  // The table is built before any plan exists, so it can't hold the sample project's real id; the
  // 0 is replaced by it here.
  block.projectId = c.projectId == 0 ? plan_.projects.GetIdAt(0) : c.projectId;
  Open(block, false, tuesday_);
  EXPECT_EQ(dialog_.categoryGroup()->isEnabled(), c.categoryEnabled);
  EXPECT_EQ(dialog_.projectGroup()->isEnabled(), c.projectEnabled);
  EXPECT_EQ(dialog_.categoryEdit()->text(), c.category);
  EXPECT_EQ(dialog_.projectEdit()->text(), c.project);
}

// Project id 0 stands for the sample plan's project with its category.
INSTANTIATE_TEST_SUITE_P(Scheduler, ProjectGroups,
                         testing::Values(GroupCase{"NoProject", -1, false, false, "", ""},
                                         GroupCase{"ProjectWithoutCategory", 77, false, true, "", "Garden"},
                                         GroupCase{"ProjectWithCategory", 0, true, true, "Workspace",
                                                   "Home office renovation"}),
                         [](const testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

// The day plan opens the Qt dialog through its accessor and learns whether
// a commit button closed it.
TEST_F(BlockSchedulerDialog, TheDayPlanRunsItThroughItsAccessor) {
  CDayPlan& day = *plan_.dayPlans.FindDay(tuesday_);
  CVELMBlock& block = *day.GetScheduledBlock(plan_, 0);
  {
    // While this object lives, the accessor hands out the scripted dialog. The enclosing braces
    // end it, so the runs below get the Qt one.
    ScopedScriptedDialogs scripted;
    EXPECT_FALSE(day.RunBlockScheduler(plan_, BlockSchedulerDialogs(), 0)) << "a test's own dialog answers instead";
    // Stops the test if the run wasn't recorded, as the next lines index the first entry.
    ASSERT_EQ(scripted.dialogs.schedulerRuns.size(), 1u);
    EXPECT_EQ(scripted.dialogs.schedulerRuns[0].blockId, block.id);
    EXPECT_EQ(scripted.dialogs.schedulerRuns[0].date, tuesday_);
  }
  // Each opening needs its own WhenOpen, set up before RunBlockScheduler, which doesn't return
  // until the dialog is closed.
  WhenOpen<CBlockSchedulerDlg>(
      [](CBlockSchedulerDlg& shown) { shown.findChild<QPushButton*>("cancelButton")->click(); });
  EXPECT_FALSE(day.RunBlockScheduler(plan_, BlockSchedulerDialogs(), 0));
  WhenOpen<CBlockSchedulerDlg>([](CBlockSchedulerDlg& shown) { shown.commitButton(Commit::BlueActions)->click(); });
  EXPECT_TRUE(day.RunBlockScheduler(plan_, BlockSchedulerDialogs(), 0));
  EXPECT_TRUE(block.IsCommittedOn(tuesday_));
  // Blue Actions takes one action of this block and leaves another, which shows that the button's
  // choice gets through the accessor to the plan.
  EXPECT_TRUE(Action(block, "Order the standing desk").schedule.IsCommittedOn(tuesday_));
  EXPECT_FALSE(Action(block, "Paint the walls a light grey").schedule.IsCommittedOn(tuesday_));
}

}  // namespace
}  // namespace velm::test
