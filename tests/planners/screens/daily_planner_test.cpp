// The daily planner as a user drives it: the bar's steps and choosers, the
// Daily Calendar's clicks, menus and dialog, and its printed pages.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <deque>
#include <filesystem>
#include <optional>

#include "core/command_ids.h"
#include "framework/cell_grid.h"
#include "framework/picture_button.h"
#include "framework/up_down.h"
#include "framework/year_button.h"
#include "planners/screens/daily_schedule_screen.h"
#include "planners/screens/daily_toolbar.h"
#include "planners/screens/day_button.h"
#include "planners/screens/month_button.h"
#include "planners/screens/schedule_event_dlg.h"
#include "palm/datebook.h"
#include "tests/palm/palm_fixtures.h"
#include "tests/support/grid_input.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/scripted_event_dialog.h"

namespace velm::test {
namespace {

// Exercises the daily planner from its toolbar through the calendar grid to the event dialog. The
// first fixture replaces the dialog with a scripted one, so a click on the grid uses up a queued
// answer and leaves its preset behind for checking; the second builds the real dialog and works
// its fields directly. The calendar is one section of four columns: time and text of the day's
// first half in 0 and 1, of its second half in 2 and 3. Menu choices and dialog answers must be
// queued before the click that needs them.
class DailyPlanner : public ScreenTest {
 protected:
  CDailyToolbar& bar() { return Find<CDailyToolbar>("bar1"); }
  CDailyScheduleGrid& grid() { return Find<CDailyScheduleGrid>("dailyScheduleGrid"); }
  CDayPlan& Day(Time date) { return doc_.GetDayPlanList().FindOrCreateDay(date); }
  // Writes to the day record without the dialog. The tests call it before GoTo, so the screen
  // opens with the events already there.
  void AddEvent(Time date, int sh, int sm, int eh, int em, const char* text) {
    Day(date).AddEvent(EventTime(sh, sm), EventTime(eh, em), text, nullptr);
  }
  // The row of a column whose time text begins with `time`.
  int RowOf(int column, const std::string& time) {
    for (int i = 0; i < grid().GetItemCount(0, column); ++i) {
      // rfind with position 0 can match at the start alone, so "09:30AM" finds the row "09:30AM
      // 10:15AM". The first such row wins.
      if (grid().GetItemText(0, column, i, false)->toStdString().rfind(time, 0) == 0) return i;
    }
    // Marks the test as failed but lets it run on, so the caller then works on row 0.
    ADD_FAILURE() << "no row " << time;
    return 0;
  }
  // Sends a press without a release: that is enough to open a chooser's menu, where the choice
  // queued beforehand is taken.
  void PressOn(QWidget& button) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
  }

  const Time june15_ = MakeLocalTime(1999, 6, 15);
  ScriptedEventDialog events_;
  // Declared after events_, which it refers to, and so destroyed before it.
  ScopedScreenService<ScheduleEventDialog> eventScope_{events_};
};

TEST_F(DailyPlanner, TheBarFollowsTheShownDayAndItsStepsGoToTheOtherScreens) {
  GoTo(group::kDaily, screen::kDailyCalendar, june15_);
  EXPECT_EQ(bar().monthButton()->text(), "June");
  EXPECT_EQ(bar().dayButton()->text(), "15");
  EXPECT_EQ(bar().yearButton()->text(), "1999");
  EXPECT_TRUE(bar().StepButton(command::kDailyScheduleStep)->highlight());
  EXPECT_FALSE(bar().StepButton(command::kDailyCaptureStep)->highlight());

  // The schedule step is the one highlighted, so this click must leave the view where it is.
  bar().StepButton(command::kDailyScheduleStep)->click();
  EXPECT_EQ(view_.screen(), screen::kDailyCalendar) << "the shown step does nothing";
  bar().StepButton(command::kDailyCreateStep)->click();
  EXPECT_EQ(view_.group(), group::kDaily);
  EXPECT_EQ(view_.screen(), screen::kDailyCreate);
  // A step changes the screen and keeps the date.
  EXPECT_EQ(view_.date(), june15_);
  EXPECT_TRUE(Find<QWidget>("dailyCreateScreen").isVisible());
  EXPECT_FALSE(Find<QWidget>("dailyScheduleScreen").isVisible());
  EXPECT_TRUE(bar().StepButton(command::kDailyCreateStep)->highlight());
}

TEST_F(DailyPlanner, ChoosingADayOrAMonthKeepsTheScreen) {
  GoTo(group::kDaily, screen::kDailyCreate, june15_);
  // The day menu belongs to the shown month, so "14" means 14 June.
  menus_.Choose("14");
  PressOn(*bar().dayButton());
  EXPECT_EQ(MenuLines(menus_.last().items)[0], "[picture 306]~");
  EXPECT_EQ(view_.screen(), screen::kDailyCreate);
  EXPECT_EQ(view_.date(), MakeLocalTime(1999, 6, 14));

  // April has no 31st; the date then falls on the first of the chosen month, not on its last day.
  GoTo(group::kDaily, screen::kDailyCalendar, MakeLocalTime(1999, 3, 31));
  menus_.Choose("April");
  PressOn(*bar().monthButton());
  EXPECT_EQ(view_.screen(), screen::kDailyCalendar);
  EXPECT_EQ(view_.date(), MakeLocalTime(1999, 4, 1));
}

TEST_F(DailyPlanner, TheDailyDateFollowsEveryGroupButHome) {
  GoTo(group::kMonthly, screen::kMonthly, MakeLocalTime(1999, 7, 2));
  EXPECT_EQ(doc_.dailyDate, MakeLocalTime(1999, 7, 2));
  // Going home with another date must not touch the daily date, which the command below then uses:
  // it opens 2 July and not 15 June.
  GoTo(group::kHome, screen::kDefault, MakeLocalTime(1999, 6, 15));
  EXPECT_EQ(doc_.dailyDate, MakeLocalTime(1999, 7, 2));
  frame_.RunCommand(command::kGoDailySchedule);
  EXPECT_EQ(view_.screen(), screen::kDailyCalendar);
  EXPECT_EQ(view_.date(), MakeLocalTime(1999, 7, 2));
}

TEST_F(DailyPlanner, TheCalendarShowsTheDaysEventsBetweenFreeRows) {
  AddEvent(june15_, 9, 30, 10, 15, "Stand-up");
  // Runs over noon, from the first half of the calendar into the second.
  AddEvent(june15_, 11, 0, 13, 30, "Lunch");
  GoTo(group::kDaily, screen::kDailyCalendar, june15_);
  EXPECT_EQ(grid().GetItemText(0, 0, 0, false), "12:00AM");
  EXPECT_EQ(grid().GetItemText(0, 1, RowOf(0, "09:30AM"), false), "Stand-up");
  // An event's time cell holds its start and its end, where a free row begins with its own time.
  EXPECT_EQ(grid().GetItemText(0, 0, RowOf(0, "09:30AM"), false), "09:30AM 10:15AM");
  // The second half starts after the lunch that reaches into it: it ends at 01:30PM, so the first
  // free row begins a minute later.
  EXPECT_EQ(grid().GetItemText(0, 2, 0, false), "01:31PM");
  EXPECT_EQ(grid().GetItemCount(0, 2), 11);
  SaveScreenshot(frame_, "daily-calendar");
}

TEST_F(DailyPlanner, AClickOnFreeTimeSchedulesAnEventThroughTheDialog) {
  GoTo(group::kDaily, screen::kDailyCalendar, june15_);
  CCellGrid& cells = *grid().GetGrid();
  // The row is found by its time in column 2 and clicked in column 3, the text beside it.
  const int three = RowOf(2, "03:00PM");
  // An empty answer stands for Cancel.
  events_.answers.push_back(std::nullopt);
  Click(cells, 0, 3, three);
  ASSERT_EQ(events_.presets.size(), 1u);
  EXPECT_EQ(events_.presets[0].start, EventTime(15, 0));
  // A new event is offered with its end equal to its start, both taken from the clicked row.
  EXPECT_EQ(events_.presets[0].end, EventTime(15, 0));
  // A null event tells the dialog that it makes a new one; a click on an existing event passes
  // that event instead.
  EXPECT_EQ(events_.editedEvents[0], nullptr);
  EXPECT_EQ(Day(june15_).GetEventCount(), 0) << "Cancel changes nothing";

  events_.answers.push_back(CDayEvent{EventTime(15, 0), EventTime(16, 0), "Dentist"});
  Click(cells, 0, 3, three);
  ASSERT_EQ(Day(june15_).GetEventCount(), 1);
  // The row is looked up again, since the new event may have changed the rows.
  EXPECT_EQ(grid().GetItemText(0, 3, RowOf(2, "03:00PM"), false), "Dentist");
  EXPECT_EQ(cells.GetSelItem(), -1);
}

TEST_F(DailyPlanner, AClickOnAnEventEditsItAndTheDayKeepsItsOrder) {
  AddEvent(june15_, 9, 0, 9, 30, "Early");
  AddEvent(june15_, 10, 0, 10, 30, "Late");
  GoTo(group::kDaily, screen::kDailyCalendar, june15_);
  // Kept to show that the dialog is given the day's own event and not a copy of it.
  CDayEvent* early = Day(june15_).GetEvent(0);
  // The new start of 11:00 lies after "Late" at 10:00, so the edited event must change places with
  // it.
  events_.answers.push_back(CDayEvent{EventTime(11, 0), EventTime(11, 30), "Moved"});
  // Both times in the search text make sure the row found is the event's and not a free one.
  Click(*grid().GetGrid(), 0, 1, RowOf(0, "09:00AM 09:30AM"));
  ASSERT_EQ(events_.presets.size(), 1u);
  EXPECT_EQ(events_.presets[0].text, "Early");
  EXPECT_EQ(events_.editedEvents[0], early);
  EXPECT_EQ(Day(june15_).GetEvent(0)->text, "Late");
  EXPECT_EQ(Day(june15_).GetEvent(1)->text, "Moved");
}

TEST_F(DailyPlanner, DeleteEventRemovesTheEventOfTheRowInEitherHalf) {
  AddEvent(june15_, 9, 0, 9, 30, "Morning");
  AddEvent(june15_, 15, 0, 15, 30, "Afternoon");
  GoTo(group::kDaily, screen::kDailyCalendar, june15_);
  CCellGrid& cells = *grid().GetGrid();
  menus_.Choose("Delete Event");
  // This click is on the text column of the second half, the later one on the time column of the
  // first, so both kinds of cell lead to their event.
  RightClick(cells, 0, 3, RowOf(2, "03:00PM"));
  EXPECT_EQ(MenuLines(menus_.last().items), (std::vector<std::string>{"Delete Event", "-"}));
  ASSERT_EQ(Day(june15_).GetEventCount(), 1);
  EXPECT_EQ(Day(june15_).GetEvent(0)->text, "Morning");
  menus_.Choose("Delete Event");
  RightClick(cells, 0, 0, RowOf(0, "09:00AM 09:30AM"));
  EXPECT_EQ(Day(june15_).GetEventCount(), 0);

  // The menus shown add up over the test, so the count is taken just before the click and compared
  // after it.
  const std::size_t shown = menus_.shown.size();
  RightClick(cells, 0, 0, 0);
  EXPECT_EQ(menus_.shown.size(), shown) << "free time without a Palm user has no menu";
}

// A Palm user's date book: its events come into the days, the day's go out,
// and a second run finds both sides alike.
TEST_F(DailyPlanner, TheScheduleSynchronisesWithThePalmDateBookOnce) {
  WritePalmUser({}, {});
  ByteBuilder datebook;
  palm::FileHeader(datebook, {}, 15, 15);
  palm::DatebookRecord(datebook, static_cast<std::int32_t>(MakeLocalTime(1999, 6, 16, 8, 0)),
                       static_cast<std::int32_t>(MakeLocalTime(1999, 6, 16, 9, 0)), "Breakfast with Ben");
  folder_.Write("Palm/Ann/datebook/datebook.dat", datebook.bytes());
  const Time june17 = MakeLocalTime(1999, 6, 17);
  // Each side starts with one event the other lacks: the 16th in the date book, the 17th in the
  // plan.
  AddEvent(june17, 9, 0, 10, 0, "Dentist");
  GoTo(group::kDaily, screen::kDailyCalendar, june15_);
  // The sync entry depends on a Palm user being found, so the test stops here if there is none.
  ASSERT_TRUE(view_.Palm().available);

  menus_.Choose("Sync Schedule with Palm III(TM) Organizer");
  // Row 0 is free time, so the menu offers the sync alone, without "Delete Event".
  RightClick(*grid().GetGrid(), 0, 0, 0);
  EXPECT_EQ(MenuLines(menus_.last().items), (std::vector<std::string>{"Sync Schedule with Palm III(TM) Organizer"}));
  EXPECT_EQ(ui_.messageTexts(), std::vector<std::string>{"Synchronization Complete."});
  CDayPlan& june16 = Day(MakeLocalTime(1999, 6, 16));
  ASSERT_EQ(june16.GetEventCount(), 1);
  EXPECT_EQ(june16.GetEvent(0)->text, "Breakfast with Ben");
  EXPECT_EQ(june16.GetEvent(0)->start, EventTime(8, 0));
  // The bytes after the first run, against which the second run is measured.
  const std::vector<std::uint8_t> synchronised = folder_.Read("Palm/Ann/datebook/datebook.dat");
  const auto records = ::velm::palm::ParseDatebook(synchronised).records;
  ASSERT_EQ(records.size(), 2u);
  // The plan's event follows the record that was already in the book, with its date and time
  // joined into one value.
  EXPECT_EQ(records[1].event, (::velm::palm::DatebookEvent{MakeLocalTime(1999, 6, 17, 9, 0), MakeLocalTime(1999, 6, 17, 10, 0),
                                                   "Dentist"}));
  // The backup holds the book as it was before the run. It is checked before the second run, which
  // might write it again.
  EXPECT_EQ(folder_.Read("Palm/Ann/datebook/datebookBU.dat"), datebook.bytes());

  menus_.Choose("Sync Schedule with Palm III(TM) Organizer");
  RightClick(*grid().GetGrid(), 0, 0, 0);
  // The second run reports its end too, although it has nothing to carry over.
  EXPECT_EQ(ui_.messageTexts().size(), 2u);
  EXPECT_EQ(folder_.Read("Palm/Ann/datebook/datebook.dat"), synchronised) << "a rerun adds nothing";
  EXPECT_EQ(june16.GetEventCount(), 1);
  EXPECT_EQ(Day(june17).GetEventCount(), 1);
}

TEST_F(DailyPlanner, PrintScreenGivesDailyCalendarPagesAndPrintSectionPutsThemLast) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  AddEvent(june15_, 9, 30, 10, 15, "Stand-up");
  GoTo(group::kDaily, screen::kDailyCalendar, june15_);
  std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  // The screen command prints the calendar alone; the section command below adds the other daily
  // pages before it.
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(pages[0].find("TUE, JUN 15, 1999"), std::string::npos);
  EXPECT_NE(pages[0].find("DAILY CALENDAR"), std::string::npos);
  EXPECT_NE(pages[0].find("Stand-up"), std::string::npos);
  EXPECT_NE(pages[0].find("EVENT"), std::string::npos);

  pages = PrintToPdf(command::kPrintSection);
  ASSERT_EQ(pages.size(), 3u) << "the capture page, then the Master Plan and the calendar";
  EXPECT_NE(pages[0].find("DAILY CAPTURE"), std::string::npos);
  EXPECT_NE(pages[1].find("MASTER PLAN"), std::string::npos);
  EXPECT_NE(pages[2].find("DAILY CALENDAR"), std::string::npos);
}

// Dialog 203 itself: its fields, spins and OK's checks.
class ScheduleEventDialogTest : public ScreenTest {
 protected:
  void Type(QLineEdit& edit, const QString& text) {
    edit.setFocus();
    // With the old text selected, the first key replaces it; otherwise the new digits would be
    // added to the old ones.
    edit.selectAll();
    QTest_KeyClicks(edit, text);
  }
  static void QTest_KeyClicks(QLineEdit& edit, const QString& text) {
    for (const QChar character : text) {
      // The key code is 0 because the line edit takes its input from the event's text. One event
      // per character makes the field check itself after each key, which setText would not do in
      // the same way.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
      QApplication::sendEvent(&edit, &press);
    }
  }
  // Finds the button by its object name, so both spin buttons must keep these names.
  static void Spin(CUpDown& spin, bool up) { spin.findChild<QToolButton*>(up ? "spinUp" : "spinDown")->click(); }
  CScheduleEventDlg dialog_;
};

TEST_F(ScheduleEventDialogTest, FieldsClampAndSpinsWrap) {
  dialog_.startTime = EventTime(11, 7);
  dialog_.endTime = EventTime(23, 0);
  // Carries the times set above into the fields; values assigned later need another call.
  dialog_.InitDialog();
  using Field = CScheduleEventDlg::Field;
  EXPECT_EQ(dialog_.hourEdit(Field::kStart)->text(), "11");
  EXPECT_EQ(dialog_.minuteEdit(Field::kStart)->text(), "07");
  EXPECT_EQ(dialog_.amPmEdit(Field::kEnd)->text(), "PM");
  Spin(*dialog_.hourSpin(Field::kStart), true);
  EXPECT_EQ(dialog_.hourEdit(Field::kStart)->text(), "12");
  // A step goes to the next quarter hour, not by a fixed amount: from 07 to 15.
  Spin(*dialog_.minuteSpin(Field::kStart), true);
  EXPECT_EQ(dialog_.minuteEdit(Field::kStart)->text(), "15");
  // Two steps down from 15 pass 00 and wrap to 45.
  Spin(*dialog_.minuteSpin(Field::kStart), false);
  Spin(*dialog_.minuteSpin(Field::kStart), false);
  EXPECT_EQ(dialog_.minuteEdit(Field::kStart)->text(), "45");
  Spin(*dialog_.amPmSpin(Field::kStart), true);
  EXPECT_EQ(dialog_.amPmEdit(Field::kStart)->text(), "PM");
  // 0 lies below the hours' range and is raised to 1; the 75 minutes below are cut to 59.
  Type(*dialog_.hourEdit(Field::kEnd), "0");
  EXPECT_EQ(dialog_.hourEdit(Field::kEnd)->text(), "1");
  Type(*dialog_.minuteEdit(Field::kEnd), "75");
  EXPECT_EQ(dialog_.minuteEdit(Field::kEnd)->text(), "59");
  dialog_.descriptionEdit()->setPlainText("Lunch with Ann");
  SaveScreenshot(dialog_, "schedule-an-event");
}

TEST_F(ScheduleEventDialogTest, OkRefusesWithText1AndWarnsOfOverlapsWithText23) {
  CDayPlan day(MakeLocalTime(1999, 6, 15));
  day.AddEvent(EventTime(9, 30), EventTime(9, 45), "Call", nullptr);
  dialog_.day = &day;
  dialog_.startTime = EventTime(17, 0);
  // An end before the start is refused with a message alone; the description plays no part in it.
  dialog_.endTime = EventTime(16, 0);
  dialog_.description = "  Gym \n";
  dialog_.InitDialog();
  dialog_.accept();
  // A QDialog that was not closed has the result 0, which is Rejected, so this shows that accept()
  // did not go through.
  EXPECT_EQ(dialog_.result(), QDialog::Rejected);
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text.rfind("The ending time must be greater", 0), 0u);

  // 9:00 to 10:00 encloses the day's call from 9:30 to 9:45, so this time the order of the times
  // is right and the overlap is what stops OK.
  dialog_.startTime = EventTime(9, 0);
  dialog_.endTime = EventTime(10, 0);
  dialog_.InitDialog();
  ui_.AnswerNextMessage(Answer::Cancel);
  dialog_.accept();
  EXPECT_EQ(dialog_.result(), QDialog::Rejected) << "Cancel keeps the dialog open";
  EXPECT_EQ(ui_.messages().back().text.rfind("You have already scheduled an event", 0), 0u);
  EXPECT_EQ(ui_.messages().back().buttons, MessageButtons::OkCancel);
  // The overlap is a warning and not a refusal: answering OK lets the same times through.
  ui_.AnswerNextMessage(Answer::Ok);
  dialog_.accept();
  EXPECT_EQ(dialog_.result(), QDialog::Accepted);
  EXPECT_EQ(dialog_.startTime, EventTime(9, 0));
  EXPECT_EQ(dialog_.description, "Gym") << "OK takes the description trimmed";
}

}  // namespace
}  // namespace velm::test
