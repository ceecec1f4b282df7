// The weekly planner window as a user drives it: the bar and its choosers,
// the banner, the Celebrate screen, the process dialog and the Weekly Commit
// timeline with its printed pages.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <deque>
#include <filesystem>

#include "categories/screens/accomplishments_dlg.h"
#include "core/command_ids.h"
#include "framework/cell_grid.h"
#include "framework/duration_dlg.h"
#include "framework/picture_button.h"
#include "framework/year_button.h"
#include "palm/datebook.h"
#include "planners/screens/month_button.h"
#include "planners/screens/week_button.h"
#include "planners/screens/weekly_banner.h"
#include "planners/screens/weekly_celebrate_screen.h"
#include "planners/screens/weekly_commit_screen.h"
#include "planners/screens/weekly_process_dlg.h"
#include "planners/screens/weekly_schedule_screen.h"
#include "planners/screens/weekly_toolbar.h"
#include "tests/support/grid_input.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/scripted_event_dialog.h"

namespace velm::test {
namespace {

// A TimeSpan counts seconds, so 90 * kMinute is 5400 and the timeline prints it as 1h30m.
constexpr TimeSpan kMinute = 60;

// Answers the duration question from a queue instead of opening a window. A test queues its answer
// before the click, because the question is asked and answered while the click is being handled.
class ScriptedDurations : public DurationDialog {
 public:
  std::optional<TimeSpan> AskDuration(TimeSpan preset) override {
    // Recorded before the queue is looked at, so a question that has no answer waiting still
    // leaves its preset behind.
    presets.push_back(preset);
    // An empty queue acts as Cancel. A click the test did not prepare for therefore changes no
    // time and does not fail by itself.
    if (answers.empty()) return std::nullopt;
    const auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // Taken from the front, one for each question. An entry of nullopt is Cancel, while an entry of
  // 0 is a real answer that clears the day.
  std::deque<std::optional<TimeSpan>> answers;
  std::vector<TimeSpan> presets;
};

// Notes the address it was run with and returns at once, so clicking the Celebrate button does not
// block the test in a modal dialog. The document and the last argument are ignored.
class RecordedAccomplishments : public AccomplishmentsDialog {
 public:
  void Run(CVELMDoc&, const ScreenAddress& address, int) override {
    runs.push_back({address.group, address.screen, address.date});
  }
  struct Run_ {
    int group, screen;
    Time date;
  };
  std::vector<Run_> runs;
};

// Widgets are looked up by object name on each call rather than kept, and the week helpers work on
// the same doc_ that the screens show, so data added before GoTo is what the screen displays.
class WeeklyPlanner : public ScreenTest {
 protected:
  CWeeklyToolbar& bar() { return Find<CWeeklyToolbar>("bar2"); }
  CWeeklyBanner& banner() { return Find<CWeeklyBanner>("banner2"); }
  CWeeklyCommitScreen& commit() { return Find<CWeeklyCommitScreen>("weeklyCommitScreen"); }
  CWeeklyCommitGrid& grid() { return *commit().grid(); }
  CWeekPage& Week(Time date) { return doc_.GetWeekList().IndexedWeek(date, doc_.plan()); }
  // Adds a block with its actions to the week that holds the given date. The action texts live in
  // the plan's own action list, which is why that list is passed along. The returned reference
  // must outlive further calls: the accomplishments test adds three blocks and only then sets
  // flags on the first.
  CVELMBlock& AddBlock(Time week, const char* outcome, std::initializer_list<const char*> actions) {
    CVELMBlock& block = *Week(week).AddNewBlock(doc_.plan());
    block.outcome = outcome;
    for (const char* text : actions) block.AddNewAction(doc_.plan().actions)->text = text;
    // The index is rebuilt once the block and its actions are complete, and before a screen shows
    // the week.
    Week(week).RebuildIndex(doc_.plan());
    return block;
  }
  // Index 0 is Sunday, so Tuesday is DayTotals()[2]. The commit grid has two text columns before
  // the days, which puts the same Tuesday in grid column 4.
  std::vector<std::string> DayTotals() {
    std::vector<std::string> totals;
    for (int d = 0; d < 7; ++d) totals.push_back(commit().dayTotal(d)->text().toStdString());
    return totals;
  }

  const Time june13_ = MakeLocalTime(1999, 6, 13);
  ScriptedDurations durations_;
  // Each scope is declared after the service it refers to. Members are destroyed in reverse order,
  // so the scope ends while its service still exists; swapping the two lines would break that.
  ScopedScreenService<DurationDialog> durationScope_{durations_};
  RecordedAccomplishments accomplishments_;
  ScopedScreenService<AccomplishmentsDialog> accomplishmentsScope_{accomplishments_};
};

TEST_F(WeeklyPlanner, TheWeeklyDateIsTheSundayOfEveryAddressButHome) {
  // 16 June 1999 is a Wednesday. Even a journal address moves the weekly date to the Sunday of its
  // week, 13 June.
  GoTo(group::kJournal, screen::kJournalEntry, MakeLocalTime(1999, 6, 16));
  EXPECT_EQ(doc_.weeklyDate, june13_);
  frame_.RunCommand(command::kGoWeeklySchedule);
  EXPECT_EQ(view_.date(), june13_);
  // The hour is given to show that 3 PM on Wednesday still leads to the week of 13 to 19 June.
  GoTo(group::kWeekly, screen::kWeeklyCommit, MakeLocalTime(1999, 6, 16, 15));
  EXPECT_EQ(bar().monthButton()->text(), "June");
  EXPECT_EQ(bar().weekButton()->text(), "13 - 19");
  EXPECT_EQ(bar().yearButton()->text(), "1999");
  // 1 July belongs to the week of 27 June. The weekly date staying on 13 June shows that a Home
  // address leaves it alone.
  GoTo(group::kHome, screen::kDefault, MakeLocalTime(1999, 7, 1));
  EXPECT_EQ(doc_.weeklyDate, june13_);
}

// The week begins on the calendar Sunday even when the clocks changed since.
TEST_F(WeeklyPlanner, AWeekWhoseClocksChangeIsShownFromAnyOfItsDays) {
  // A Wednesday. The Sunday before it has only 23 hours, so going back 3 times 24 hours from
  // Wednesday's midnight gives Saturday 9 March at 11 PM and with it the wrong week. The step has
  // to be made in calendar days.
  GoTo(group::kDaily, screen::kDailyCalendar, MakeLocalTime(2024, 3, 13));
  EXPECT_EQ(doc_.weeklyDate, MakeLocalTime(2024, 3, 10));
  frame_.RunCommand(command::kGoWeeklyCommit);
  EXPECT_EQ(view_.date(), MakeLocalTime(2024, 3, 10));
  EXPECT_EQ(grid().record()->GetDate(), MakeLocalTime(2024, 3, 10));
  EXPECT_EQ(bar().weekButton()->text(), "10 - 16");
}

// In 2024 New York's clocks changed in the weeks of 10 March and 3 November.
class WeeklyNavigator : public ScreenTest {
 protected:
  WeeklyNavigator() : ScreenTest(2024, 11, 5) {}
  // The arrow is searched for inside the create screen only. findChild gives null for an unknown
  // name, so a misspelt arrow crashes here instead of failing a check. Pending events are then
  // processed, so that Shown reads the label after the step.
  void Press(const char* arrow) {
    Find<QWidget>("weeklyCreateScreen").findChild<QPushButton*>(arrow)->click();
    QApplication::processEvents();
  }
  std::string Shown() { return Find<CWeekButton>("weekButton").text().toStdString(); }
};

// The week of 3 November has 169 hours. Adding 7 times 24 hours to its Sunday midnight gives
// Saturday 9 November at 11 PM, and the label would stay at "3 - 9".
TEST_F(WeeklyNavigator, TheArrowsStepByCalendarWeeksWhereClocksChange) {
  GoTo(group::kWeekly, screen::kWeeklyCreate, MakeLocalTime(2024, 11, 3));
  EXPECT_EQ(Shown(), "3 - 9");
  Press("navigatorForward");
  EXPECT_EQ(Shown(), "10 - 16");
  Press("navigatorBack");
  EXPECT_EQ(Shown(), "3 - 9");
  // The spring week has 167 hours, so the error goes the other way: 168 hours before 17 March is 9
  // March at 11 PM, which would skip the week of 10 to 16 March.
  GoTo(group::kWeekly, screen::kWeeklyCreate, MakeLocalTime(2024, 3, 17));
  Press("navigatorBack");
  EXPECT_EQ(Shown(), "10 - 16");
  Press("navigatorBack");
  EXPECT_EQ(Shown(), "3 - 9");
}

TEST_F(WeeklyPlanner, StepsAndBannerFollowTheShownScreen) {
  // One row for each screen, with the step, picture and banner buttons it should show. Capture and
  // the roles with actions share the capture step but differ in picture and in the button that
  // leads to the other one.
  struct Case {
    int screen;
    int pressedStep;  // 0: none
    int picture;      // 0: none
    bool toCapture, toRoles;
  };
  using namespace command;
  const Case cases[] = {{screen::kWeeklyCapture, kWeeklyCaptureStep, 356, false, true},
                        {screen::kWeeklyRolesWithActions, kWeeklyCaptureStep, 357, true, false},
                        {screen::kWeeklyCreate, kWeeklyCreateStep, 360, false, false},
                        {screen::kWeeklyCommit, kWeeklyCommitStep, 359, false, false},
                        {screen::kWeeklySchedule, kWeeklyScheduleStep, 344, false, false},
                        {screen::kWeeklyCelebrate, kWeeklyCelebrateStep, 358, false, false},
                        {screen::kWeeklyRoles, 0, 0, false, false}};
  for (const Case& c : cases) {
    GoTo(group::kWeekly, c.screen, june13_);
    // Every step is checked on every screen, so a highlight left over from the screen before is
    // caught as well. For the plain roles screen pressedStep is 0, which equals none of the steps,
    // so none may be lit.
    for (const int step :
         {kWeeklyCaptureStep, kWeeklyCreateStep, kWeeklyCommitStep, kWeeklyScheduleStep, kWeeklyCelebrateStep}) {
      EXPECT_EQ(bar().StepButton(step)->highlight(), step == c.pressedStep) << c.screen << " step " << step;
    }
    // The same holds for the pictures: just the one of the shown screen may be visible, whatever
    // the row before it showed.
    for (const int screen : {screen::kWeeklyCapture, screen::kWeeklyRolesWithActions, screen::kWeeklyCreate,
                             screen::kWeeklyCommit, screen::kWeeklySchedule, screen::kWeeklyCelebrate}) {
      EXPECT_EQ(banner().PictureFor(screen)->isVisible(), screen == c.screen && c.picture != 0) << c.screen;
    }
    // The plain roles screen has no picture to ask for, so its row stops at the visibility checks.
    if (c.picture) {
      EXPECT_EQ(banner().PictureFor(c.screen)->CurrentPicture().id(), c.picture);
    }
    EXPECT_EQ(banner().toCapture()->isVisible(), c.toCapture) << c.screen;
    EXPECT_EQ(banner().toRoles()->isVisible(), c.toRoles) << c.screen;
  }
  GoTo(group::kWeekly, screen::kWeeklyCapture, june13_);
  banner().toRoles()->click();
  EXPECT_EQ(view_.screen(), screen::kWeeklyRolesWithActions);
  // The roles with actions already light the capture step, yet clicking it must still go back to
  // the capture screen.
  bar().StepButton(command::kWeeklyCaptureStep)->click();
  EXPECT_EQ(view_.screen(), screen::kWeeklyCapture);
  bar().StepButton(command::kWeeklyCommitStep)->click();
  EXPECT_EQ(view_.screen(), screen::kWeeklyCommit);
  EXPECT_EQ(view_.date(), june13_);
}

TEST_F(WeeklyPlanner, AChosenWeekShowsTheSameScreen) {
  GoTo(group::kWeekly, screen::kWeeklyCommit, MakeLocalTime(1999, 6, 27));
  // Queued before the press, because the menu opens and takes its choice while sendEvent is still
  // running.
  menus_.Choose("6 - 12");
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(bar().weekButton(), &press);
  // The recorded menu is the one that was open before the choice took effect. The shown week was
  // that of 27 June, and its line carries the asterisk. It is also the one that names the next
  // month, since it ends on 3 July.
  EXPECT_EQ(MenuLines(menus_.last().items).back(), "27 - Jul 3*");
  EXPECT_EQ(view_.screen(), screen::kWeeklyCommit);
  EXPECT_EQ(view_.date(), MakeLocalTime(1999, 6, 6));
}

TEST_F(WeeklyPlanner, EnteringCelebratePlaysTheSoundOnceWhileSoundsAreOn) {
  GoTo(group::kWeekly, screen::kWeeklyCommit, june13_);
  CWeeklyCelebrateScreen& celebrate = Find<CWeeklyCelebrateScreen>("weeklyCelebrateScreen");
  GoTo(group::kWeekly, screen::kWeeklyCelebrate, june13_);
  // The sound comes from the timer rather than from entering the screen itself. The second tick
  // shows that it plays once and does not repeat with each tick.
  celebrate.OnTimer();
  celebrate.OnTimer();
  EXPECT_EQ(sounds_.played, std::vector<int>{velm::SoundPlayer::kCelebrate});
  // Going to the address already shown is no new entry and must not arm the sound again. Leaving
  // for Commit and returning, as below, does.
  GoTo(group::kWeekly, screen::kWeeklyCelebrate, june13_);
  celebrate.OnTimer();
  EXPECT_EQ(sounds_.played.size(), 1u) << "the same address again";
  GoTo(group::kWeekly, screen::kWeeklyCommit, june13_);
  GoTo(group::kWeekly, screen::kWeeklyCelebrate, june13_);
  celebrate.OnTimer();
  EXPECT_EQ(sounds_.played.size(), 2u) << "entered again";

  // The command switches sounds off here, as they were on at the start. The count then stays at 2
  // although the screen is entered anew.
  frame_.RunCommand(command::kPlaySounds);
  GoTo(group::kWeekly, screen::kWeeklyCommit, june13_);
  GoTo(group::kWeekly, screen::kWeeklyCelebrate, june13_);
  celebrate.OnTimer();
  EXPECT_EQ(sounds_.played.size(), 2u);

  celebrate.accomplishmentsButton()->click();
  ASSERT_EQ(accomplishments_.runs.size(), 1u);
  EXPECT_EQ(accomplishments_.runs[0].screen, screen::kWeeklyCelebrate);
  EXPECT_EQ(accomplishments_.runs[0].date, june13_);
  SaveScreenshot(frame_, "weekly-celebrate");
}

TEST_F(WeeklyPlanner, TheProcessDialogClosesWhenItsChartIsClicked) {
  CWeeklyProcessDlg dialog;
  // Opened with show rather than exec, so the test keeps control and can click the chart itself.
  // The result stays readable after the dialog has closed.
  dialog.show();
  EXPECT_EQ(dialog.chart()->size(), QSize(500, 340));
  dialog.chart()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  SaveScreenshot(*dialog.chart(), "weekly-process");
}

TEST_F(WeeklyPlanner, AnEmptyWeekCommitsNothing) {
  GoTo(group::kWeekly, screen::kWeeklyCommit, june13_);
  EXPECT_EQ(grid().GetSectionCount(), 0);
  // Days without time read "0m" rather than being blank, unlike the cells of the grid, which are
  // empty when a day has no time.
  EXPECT_EQ(DayTotals(), std::vector<std::string>(7, "0m"));
  EXPECT_EQ(commit().totalCaption()->text(), "Total Daily Time:");
}

TEST_F(WeeklyPlanner, DayCellsTakeTheirTimeFromTheDurationDialog) {
  AddBlock(june13_, "Ship v2", {"Write the notes", "Test"});
  GoTo(group::kWeekly, screen::kWeeklyCommit, june13_);
  // Cells are addressed as section, column and row. The block is section 0; columns 2 to 8 are
  // Sunday to Saturday; row 0 is the block itself and row n its nth action.
  CCellGrid& cells = *grid().GetGrid();
  durations_.answers.push_back(60 * kMinute);
  Click(cells, 0, 4, 1);  // Tuesday, first action
  // The same hour is written in two ways: a cell counts in minutes, "60m", while the total under
  // the day splits it as "1h0m".
  EXPECT_EQ(grid().GetItemText(0, 4, 1, false), "60m");
  EXPECT_EQ(DayTotals()[2], "1h0m");
  // The lookup creates a missing day, so finding the day proves nothing. What counts is the order
  // it holds: giving an action time on Tuesday has put its block there.
  const CDayPlan& tuesday = doc_.GetDayPlanList().FindOrCreateDay(MakeLocalTime(1999, 6, 15));
  EXPECT_EQ(tuesday.GetOrderCount(), 1) << "the block is on Tuesday's day plan";

  durations_.answers.push_back(0);
  Click(cells, 0, 4, 1);
  EXPECT_EQ(durations_.presets.back(), 60 * kMinute) << "preset with the day's time";
  EXPECT_EQ(grid().GetItemText(0, 4, 1, false), "") << "0 clears the day";
  EXPECT_EQ(DayTotals()[2], "0m");

  // A block's own time and the times of its actions add up in the day's total: 30 + 45 = 75
  // minutes, shown as "1h15m".
  durations_.answers.push_back(30 * kMinute);
  Click(cells, 0, 3, 0);  // Monday, the block itself
  durations_.answers.push_back(45 * kMinute);
  Click(cells, 0, 3, 2);  // Monday, second action
  EXPECT_EQ(DayTotals()[1], "1h15m");
  // Cancel is a queued nullopt, which differs from the 0 above: 0 is stored and clears the day,
  // nullopt stores nothing.
  durations_.answers.push_back(std::nullopt);
  Click(cells, 0, 5, 2);
  EXPECT_EQ(DayTotals()[3], "0m") << "Cancel changes nothing";
  SaveScreenshot(frame_, "weekly-commit");
}

TEST_F(WeeklyPlanner, GoToDailyCaptureOpensTheDayOfTheColumn) {
  // The week in which the clocks go back. Its Sunday has 25 hours, so 6 times 24 hours after it is
  // still Friday 8 November at 11 PM. The last column, 8, must open Saturday 9 November.
  AddBlock(MakeLocalTime(2024, 11, 3), "Ship v2", {});
  GoTo(group::kWeekly, screen::kWeeklyCommit, MakeLocalTime(2024, 11, 3));
  CCellGrid& cells = *grid().GetGrid();
  RightClick(cells, 0, 1, 0);
  EXPECT_TRUE(menus_.shown.empty()) << "no menu on the text columns";
  // Queued only after the right click on the text column, which has to leave the list of shown
  // menus empty.
  menus_.Choose("Go to Daily Capture");
  RightClick(cells, 0, 8, 0);
  EXPECT_EQ(view_.group(), group::kDaily);
  EXPECT_EQ(view_.screen(), screen::kDailyCapture);
  EXPECT_EQ(view_.date(), MakeLocalTime(2024, 11, 9));
}

TEST_F(WeeklyPlanner, CommitPrintsAsTheWeeklyTimelineAndPrintSectionToo) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  CVELMBlock& block = AddBlock(june13_, "Ship v2", {"Write the notes"});
  // The time is set on the action itself, without the dialog, and before GoTo, so the screen finds
  // it when it is shown.
  block.GetAction(doc_.plan().actions, 0)
      ->schedule.SetDay(doc_.plan(), MakeLocalTime(1999, 6, 15), true, 90 * kMinute, false);
  GoTo(group::kWeekly, screen::kWeeklyCommit, june13_);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* text : {"WEEKLY TIMELINE", "WEEK OF JUN 13, 1999", "Ship v2", "Write the notes", "1h30m",
                           "Total Daily Time:", "SUN."}) {
    EXPECT_NE(pages[0].find(text), std::string::npos) << text;
  }
  const std::vector<std::string> section = PrintToPdf(command::kPrintSection);
  // The checks below tie each page to its place, so the order of the section matters as well as
  // its length.
  ASSERT_EQ(section.size(), 6u) << "capture, the two roles pages, master plan, timeline, then schedule";
  EXPECT_NE(section[0].find("COMMUNICATIONS"), std::string::npos);
  EXPECT_NE(section[1].find("ACTIONS"), std::string::npos);
  EXPECT_NE(section[2].find("ROLES"), std::string::npos);
  // Both roles pages deal with roles. What tells the second from the first is that it does not
  // mention actions.
  EXPECT_EQ(section[2].find("ACTIONS"), std::string::npos);
  EXPECT_NE(section[3].find("MASTER PLAN"), std::string::npos);
  EXPECT_NE(section[4].find("WEEKLY TIMELINE"), std::string::npos);
  EXPECT_NE(section[5].find("WEEKLY SCHEDULE"), std::string::npos);
  EXPECT_NE(section[5].find("WEEK OF JUN 13, 1999"), std::string::npos);
}

TEST_F(WeeklyPlanner, TheWeekExportsForMicrosoftProjectFromCommit) {
  AddBlock(june13_, "Ship v2", {"Write the notes"});
  GoTo(group::kWeekly, screen::kWeeklyCommit, june13_);
  // The file name has to be waiting before the command runs, because the command asks for it.
  ui_.AnswerNextFileDialog(folder_.Path("week.mpx"));
  frame_.RunCommand(command::kExportMicrosoftProject);
  const std::vector<std::uint8_t> mpx = folder_.Read("week.mpx");
  const std::string text(mpx.begin(), mpx.end());
  // A search limited to position 0 tests that the file begins with "MPX,", where a plain find
  // would accept it anywhere.
  EXPECT_EQ(text.rfind("MPX,", 0), 0u);
  EXPECT_NE(text.find("Ship v2"), std::string::npos);
}

// Columns here are the days themselves, with Sunday as 0, so Wednesday is 3 and not 5 as on the
// commit grid. A column runs on past midnight: 4:30 AM on Tuesday is a row of Monday's column.
class WeeklySchedule : public WeeklyPlanner {
 protected:
  CWeeklyScheduleGrid& schedule() { return *Find<CWeeklyScheduleScreen>("weeklyScheduleScreen").grid(); }
  CDayPlan& Day(Time date) { return doc_.GetDayPlanList().FindOrCreateDay(date); }
  // Finds the first row whose text begins with the given text. Matching from the start keeps
  // "2:00PM" from hitting "12:00PM". Rows shift as events come and go, so look a row up again
  // after a change. If none matches, the test is marked failed but runs on with row 0.
  int RowOf(int column, const std::string& text) {
    for (int i = 0; i < schedule().GetItemCount(0, column); ++i) {
      if (schedule().GetItemText(0, column, i, false)->toStdString().rfind(text, 0) == 0) return i;
    }
    ADD_FAILURE() << "no row " << text;
    return 0;
  }
  ScriptedEventDialog events_;
  ScopedScreenService<ScheduleEventDialog> eventScope_{events_};
};

TEST_F(WeeklySchedule, AClickOnFreeTimeAddsTheEventToThatDaysPlan) {
  GoTo(group::kWeekly, screen::kWeeklySchedule, june13_);
  // A day without events has one row for each hour.
  EXPECT_EQ(schedule().GetItemCount(0, 0), 24);
  events_.answers.push_back(CDayEvent{EventTime(14, 0), EventTime(15, 0), "Dentist"});
  Click(*schedule().GetGrid(), 0, 3, RowOf(3, "2:00PM"));
  ASSERT_EQ(events_.presets.size(), 1u);
  EXPECT_EQ(events_.presets[0].start, EventTime(14, 0));
  // A free row gives no length: start and end are both 2 PM, and the end comes from the dialog's
  // answer.
  EXPECT_EQ(events_.presets[0].end, EventTime(14, 0));
  const CDayPlan& wednesday = Day(MakeLocalTime(1999, 6, 16));
  ASSERT_EQ(wednesday.GetEventCount(), 1);
  EXPECT_EQ(wednesday.GetEvent(0)->text, "Dentist");
  EXPECT_EQ(schedule().GetItemText(0, 3, RowOf(3, "2:00PM 3:00PM"), false), "2:00PM 3:00PM\nDentist");

  events_.answers.push_back(CDayEvent{EventTime(1, 0), EventTime(2, 0), "Night train"});
  Click(*schedule().GetGrid(), 0, 3, RowOf(3, "1:00AM"));
  // Comparing addresses works because looking up the same date gives the same plan object each
  // time.
  EXPECT_EQ(events_.days.back(), &Day(MakeLocalTime(1999, 6, 17))) << "a night row adds to the next day";
  EXPECT_EQ(Day(MakeLocalTime(1999, 6, 17)).GetEvent(0)->text, "Night train");
  SaveScreenshot(frame_, "weekly-schedule");
}

TEST_F(WeeklySchedule, EachColumnIsItsCalendarDayInTheWeekTheClocksGoBack) {
  const Time sunday = MakeLocalTime(2024, 11, 3);
  for (int d = 0; d < 7; ++d) {
    // Events at noon named "Day 3" to "Day 9" after their dates. Stepping by 24 hours would fall
    // behind from the second column on, since 3 November plus 24 hours is 11 PM of that same
    // Sunday, and Monday's column would show "Day 3".
    Day(AddDays(sunday, d)).AddEvent(EventTime(12, 0), EventTime(12, 30), "Day " + std::to_string(3 + d), nullptr);
  }
  GoTo(group::kWeekly, screen::kWeeklySchedule, sunday);
  for (int d = 0; d < 7; ++d) {
    EXPECT_EQ(schedule().GetItemText(0, d, RowOf(d, "12:00PM 12:30PM"), false),
              QString("12:00PM 12:30PM\nDay %1").arg(3 + d))
        << d;
  }
}

TEST_F(WeeklySchedule, ANightEventHiddenBehindALongOneIsShownAndDeleted) {
  CDayPlan& tuesday = Day(MakeLocalTime(1999, 6, 15));
  // The early flight lies wholly within the night shift, 4:30 to 4:45 inside 4:00 to 6:00, yet
  // needs a row of its own. Both are Tuesday's events and therefore appear in Monday's column, 1.
  tuesday.AddEvent(EventTime(4, 0), EventTime(6, 0), "Night shift", nullptr);
  tuesday.AddEvent(EventTime(4, 30), EventTime(4, 45), "Early flight", nullptr);
  GoTo(group::kWeekly, screen::kWeeklySchedule, june13_);
  const int flight = RowOf(1, "4:30AM 4:45AM");
  menus_.Choose("Delete Event");
  // The deletion must reach the event of the clicked row in the next day's plan. Taking the first
  // event of the night instead would delete the shift.
  RightClick(*schedule().GetGrid(), 0, 1, flight);
  ASSERT_EQ(tuesday.GetEventCount(), 1);
  EXPECT_EQ(tuesday.GetEvent(0)->text, "Night shift");
}

// Below "Delete Event" on an event; the 28 days begin with the week's Sunday.
TEST_F(WeeklySchedule, TheScheduleSynchronisesTheWeeksWindowWithThePalmDateBook) {
  WritePalmUser({}, {});
  ByteBuilder datebook;
  palm::FileHeader(datebook, {}, 15, 15);
  // The record's times are 32-bit seconds; those of 1999 fit without loss.
  palm::DatebookRecord(datebook, static_cast<std::int32_t>(MakeLocalTime(1999, 6, 13, 7, 0)),
                       static_cast<std::int32_t>(MakeLocalTime(1999, 6, 13, 8, 0)), "Run");
  folder_.Write("Palm/Ann/datebook/datebook.dat", datebook.bytes());
  Day(MakeLocalTime(1999, 6, 15)).AddEvent(EventTime(9, 0), EventTime(10, 0), "Dentist", nullptr);
  // The address is a Wednesday, but the record to be brought in is on the Sunday before. It would
  // be missed if the window began at the given date.
  GoTo(group::kWeekly, screen::kWeeklySchedule, MakeLocalTime(1999, 6, 16));

  menus_.Choose("Sync Schedule with Palm III(TM) Organizer");
  RightClick(*schedule().GetGrid(), 0, 2, RowOf(2, "9:00AM 10:00AM"));
  EXPECT_EQ(MenuLines(menus_.last().items),
            (std::vector<std::string>{"Delete Event", "-", "Sync Schedule with Palm III(TM) Organizer"}));
  EXPECT_EQ(ui_.messageTexts(), std::vector<std::string>{"Synchronization Complete."});
  // The exchange runs both ways: "Run" arrives in Sunday's plan, and "Dentist" is added to the
  // file after the record that was already there.
  ASSERT_EQ(Day(june13_).GetEventCount(), 1);
  EXPECT_EQ(Day(june13_).GetEvent(0)->text, "Run");
  const auto records = ::velm::palm::ParseDatebook(folder_.Read("Palm/Ann/datebook/datebook.dat")).records;
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].event.description, "Dentist");
  EXPECT_EQ(records[1].event.start, MakeLocalTime(1999, 6, 15, 9, 0));
}

// A night row's event is the next day's: edited there, and the next day
// sorts its events again.
TEST_F(WeeklySchedule, AClickOnANightEventEditsItOnTheNextDaysPlan) {
  CDayPlan& tuesday = Day(MakeLocalTime(1999, 6, 15));
  tuesday.AddEvent(EventTime(4, 30), EventTime(4, 45), "Early flight", nullptr);
  tuesday.AddEvent(EventTime(9, 0), EventTime(9, 30), "Standup", nullptr);
  GoTo(group::kWeekly, screen::kWeeklySchedule, june13_);
  // Kept so that the dialog can be checked to receive this very event and not a copy. Index 0 no
  // longer means the flight once the edit has sorted the day.
  CDayEvent* flight = tuesday.GetEvent(0);
  events_.answers.push_back(CDayEvent{EventTime(10, 0), EventTime(10, 30), "Late flight"});
  Click(*schedule().GetGrid(), 0, 1, RowOf(1, "4:30AM 4:45AM"));
  ASSERT_EQ(events_.presets.size(), 1u);
  EXPECT_EQ(events_.presets[0].text, "Early flight");
  EXPECT_EQ(events_.days[0], &tuesday);
  EXPECT_EQ(events_.editedEvents[0], flight);
  // Still two events: the answer replaces the old times and text instead of adding a third. At
  // 10:00 the flight now sorts after the 9:00 standup.
  ASSERT_EQ(tuesday.GetEventCount(), 2);
  EXPECT_EQ(tuesday.GetEvent(0)->text, "Standup");
  EXPECT_EQ(tuesday.GetEvent(1)->text, "Late flight");
  // Moved from 4:30 to 10:00 AM, the event leaves Monday's night rows and appears in Tuesday's own
  // column, 2.
  EXPECT_EQ(schedule().GetItemText(0, 2, RowOf(2, "10:00AM 10:30AM"), false), "10:00AM 10:30AM\nLate flight");
}

TEST_F(WeeklySchedule, PrintScreenGivesTheWeeklySchedule) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  Day(MakeLocalTime(1999, 6, 16)).AddEvent(EventTime(14, 0), EventTime(15, 0), "Dentist", nullptr);
  GoTo(group::kWeekly, screen::kWeeklySchedule, june13_);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* text : {"WEEKLY SCHEDULE", "WEEK OF JUN 13, 1999", "WEDNESDAY", "Dentist", "5:00AM"}) {
    EXPECT_NE(pages[0].find(text), std::string::npos) << text;
  }
}

// Print Section from another weekly screen prints the schedule of the week
// shown there, not of the week last shown on the schedule.
TEST_F(WeeklySchedule, PrintSectionFromAnotherScreenPrintsTheShownWeeksSchedule) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  Day(MakeLocalTime(1999, 6, 16)).AddEvent(EventTime(14, 0), EventTime(15, 0), "Dentist", nullptr);
  // Both events fall on a Wednesday, one in each week, so the printed page shows which week it was
  // made from. The schedule screen is visited first with the other week to leave it behind there.
  Day(MakeLocalTime(1999, 6, 23)).AddEvent(EventTime(9, 0), EventTime(9, 30), "Standup", nullptr);
  GoTo(group::kWeekly, screen::kWeeklySchedule, june13_);
  GoTo(group::kWeekly, screen::kWeeklyCommit, MakeLocalTime(1999, 6, 20));
  const std::vector<std::string> pages = PrintToPdf(command::kPrintSection);
  ASSERT_FALSE(pages.empty());
  // The schedule is the last page of the section.
  const std::string& schedule = pages.back();
  EXPECT_NE(schedule.find("WEEKLY SCHEDULE"), std::string::npos);
  EXPECT_NE(schedule.find("WEEK OF JUN 20, 1999"), std::string::npos);
  EXPECT_NE(schedule.find("Standup"), std::string::npos);
  EXPECT_EQ(schedule.find("Dentist"), std::string::npos);
}

// The Accomplishments dialog that Celebrate opens.
TEST_F(WeeklyPlanner, AccomplishmentsListTheWeeksAccomplishedBlocksUntilCleared) {
  CVELMBlock& first = AddBlock(june13_, "Ran the marathon", {});
  CVELMBlock& second = AddBlock(june13_, "Finished the book", {});
  CVELMBlock& third = AddBlock(june13_, "Old news", {});
  first.accomplished = second.accomplished = third.accomplished = true;
  // Accomplished but already cleared, so the list starts with two blocks and not three.
  third.cleared = true;
  CAccomplishmentsDlg dialog(doc_);
  // The view has to be set before InitDialog, which fills the list for that week.
  dialog.SetView(group::kWeekly, screen::kWeeklyCelebrate, june13_);
  dialog.InitDialog();
  ASSERT_EQ(dialog.blocks().GetItemCount(0, 0), 2);
  EXPECT_EQ(dialog.blocks().GetItemText(0, 0, 1, false), "Finished the book");
  SaveScreenshot(dialog, "accomplishments");
  // Clearing empties the list by marking the blocks as cleared; the blocks themselves stay in the
  // week, which is why first can still be read below.
  dialog.OnClearAccomplishments();
  EXPECT_EQ(dialog.blocks().GetItemCount(0, 0), 0);
  EXPECT_TRUE(first.cleared);
}

}  // namespace
}  // namespace velm::test
