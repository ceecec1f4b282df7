/*
 * Tests the ways a user picks a date, a year or a duration: three dialogs, the year button and the
 * date navigator. Most dialog tests open no window: they set the dialog's public field, call
 * InitDialog to fill the widgets, change a widget or call a handler, then accept and read the
 * field back. The buttons report to a navigator that records where it was sent. Time stands still
 * at 15 June 2026 unless a test sets its own clock, as the years on offer depend on today.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/screen_ids.h"
#include "framework/by_when_dlg.h"
#include "framework/chooser_dates.h"
#include "framework/date_navigator.h"
#include "framework/duration_dlg.h"
#include "framework/screen_services.h"
#include "framework/year_button.h"
#include "framework/year_dlg.h"
#include "planners/date_choices.h"
#include "platform/clock.h"
#include "tests/core/scripted_planner_dialogs.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/scripted_menus.h"

namespace {

using velm::MakeLocalTime;
using velm::Time;

// Notes each GoTo instead of changing the screen. The defaulted comparison lets a test compare the
// whole list at once, so a missing, extra or misplaced visit fails.
struct RecordingNavigator : velm::Navigator {
  struct Address {
    int group, screen;
    Time date;
    bool operator==(const Address&) const = default;
  };
  void GoTo(int group, int screen, Time date) override { visits.push_back({group, screen, date}); }
  std::vector<Address> visits;
};

class ChooserTest : public ::testing::Test {
 protected:
  ChooserTest() { velm::SetNavigator(&navigator); }
  // The navigator is a member that is about to go, so the global pointer to it must be cleared
  // first.
  ~ChooserTest() override { velm::SetNavigator(nullptr); }

  velm::ScopedClock clock{MakeLocalTime(2026, 6, 15, 10, 30)};
  RecordingNavigator navigator;
};

// 31 January moved to February becomes the 29th, as 2024 is a leap year. The year list starts one
// year before the dialog's own date, not before today: 2023, although the clock says 2026.
TEST_F(ChooserTest, ByWhenKeepsTheDayWithinTheChosenMonth) {
  CByWhenDlg dialog;
  dialog.date = MakeLocalTime(2024, 1, 31);
  dialog.InitDialog();
  EXPECT_EQ(dialog.windowTitle(), "By When");
  EXPECT_EQ(dialog.monthList()->currentIndex(), 0);
  EXPECT_EQ(dialog.yearList()->itemText(0), "2023");
  EXPECT_EQ(dialog.yearList()->currentText(), "2024");
  // Months are counted from 0, so 1 is February.
  dialog.OnMonthChosen(1);
  EXPECT_EQ(dialog.dayField()->text(), "29");
  dialog.accept();
  EXPECT_EQ(dialog.date, MakeLocalTime(2024, 2, 29));
}

TEST_F(ChooserTest, ByWhenInStartModeTakesTheLastYearChosen) {
  CByWhenDlg dialog;
  dialog.mode = "Start";
  dialog.date = MakeLocalTime(2025, 3, 10, 14, 0);
  dialog.InitDialog();
  EXPECT_EQ(dialog.windowTitle(), "Project Start Date");
  // The list starts at 2024, a year before the date, so index 0 is 2024 and index 2 is 2026. Each
  // choice counts from the list and not from the year chosen before.
  dialog.OnYearChosen(0);
  dialog.OnYearChosen(2);
  dialog.dayField()->setText("x");  // not a number: day 1
  dialog.accept();
  // The time of day, 14:00, is dropped: the dialog returns the start of the day.
  EXPECT_EQ(dialog.date, MakeLocalTime(2026, 3, 1));
}

// A delta of -1 raises the day and +1 lowers it, wrapping at both ends. A day out of range is
// first brought to the nearest valid one: 40 in a month of 28 becomes 28 and then 27, and 0
// becomes 1 and then 2.
TEST_F(ChooserTest, DaySpinWrapsWithinTheMonth) {
  const struct {
    int day, delta, days, shown;
  } cases[] = {{31, -1, 31, 1}, {1, 1, 31, 31}, {15, -1, 30, 16}, {40, 1, 28, 27}, {0, -1, 28, 2}};
  for (const auto& c : cases) EXPECT_EQ(chooser::SpinDay(c.day, c.delta, c.days), c.shown) << c.day;
  CByWhenDlg dialog;
  dialog.date = MakeLocalTime(2026, 1, 31);
  dialog.InitDialog();
  dialog.OnDaySpin(-1);
  EXPECT_EQ(dialog.dayField()->text(), "1");
}

// With today in 2026, the end of 2027 is the last day that can be reached, and a step past it
// gives no target. A month step lands on the first of the month at midnight, whatever day and hour
// it started from. Today ignores the date passed in.
TEST_F(ChooserTest, NavigatorStaysWithinTheYearsAroundToday) {
  const auto day = chooser::NavigatorMode::Day;
  const auto month = chooser::NavigatorMode::Month;
  const auto forward = chooser::NavigatorCommand::Forward;
  const auto back = chooser::NavigatorCommand::Back;
  EXPECT_EQ(chooser::NavigatorTarget(day, forward, MakeLocalTime(2026, 12, 31)), MakeLocalTime(2027, 1, 1));
  EXPECT_EQ(chooser::NavigatorTarget(day, forward, MakeLocalTime(2027, 12, 31)), std::nullopt);
  EXPECT_EQ(chooser::NavigatorTarget(month, back, MakeLocalTime(2026, 1, 20, 8)), MakeLocalTime(2025, 12, 1));
  EXPECT_EQ(chooser::NavigatorTarget(month, forward, MakeLocalTime(2026, 12, 5)), MakeLocalTime(2027, 1, 1));
  EXPECT_EQ(chooser::NavigatorTarget(chooser::NavigatorMode::Week, back, MakeLocalTime(2026, 6, 14)),
            MakeLocalTime(2026, 6, 7));
  EXPECT_EQ(chooser::NavigatorTarget(day, chooser::NavigatorCommand::Today, 0), MakeLocalTime(2026, 6, 15));
}

// A day or week whose clocks change is 23 or 25 hours long: the arrows step
// by calendar days, weeks and months all the same.
TEST_F(ChooserTest, NavigatorStepsByCalendarDaysWeeksAndMonthsWhereClocksChange) {
  using Mode = chooser::NavigatorMode;
  using Command = chooser::NavigatorCommand;
  // All dates are in 2024. New York's 3 November has 25 hours, so adding 7 x 24 hours to its
  // midnight would end at 23:00 on the 9th, not on the 10th. Stepping back from 17 March by the
  // same span would miss the 10th in the same way.
  const struct {
    const char* zone;
    Mode mode;
    Command command;
    int fromMonth, fromDay, toMonth, toDay;
  } cases[] = {
      {velm::test::kNewYork, Mode::Week, Command::Forward, 11, 3, 11, 10},
      {velm::test::kNewYork, Mode::Week, Command::Back, 3, 17, 3, 10},
      {velm::test::kNewYork, Mode::Week, Command::Forward, 3, 3, 3, 10},
      {velm::test::kNewYork, Mode::Week, Command::Back, 11, 10, 11, 3},
      {velm::test::kNewYork, Mode::Day, Command::Forward, 11, 3, 11, 4},
      {velm::test::kNewYork, Mode::Day, Command::Back, 11, 4, 11, 3},
      {velm::test::kNewYork, Mode::Day, Command::Forward, 3, 10, 3, 11},
      {velm::test::kNewYork, Mode::Day, Command::Back, 3, 11, 3, 10},
      {velm::test::kNewYork, Mode::Month, Command::Forward, 10, 1, 11, 1},
      {velm::test::kNewYork, Mode::Month, Command::Back, 11, 1, 10, 1},
      {velm::test::kNewYork, Mode::Month, Command::Back, 3, 31, 2, 1},
      // Havana moves its clocks at midnight (2024: 10 March and 3 November).
      {"America/Havana", Mode::Day, Command::Forward, 3, 9, 3, 10},
      {"America/Havana", Mode::Day, Command::Forward, 3, 10, 3, 11},
      {"America/Havana", Mode::Day, Command::Back, 11, 4, 11, 3},
      {"America/Havana", Mode::Week, Command::Forward, 3, 10, 3, 17},
      {"America/Havana", Mode::Week, Command::Back, 11, 10, 11, 3},
  };
  for (const auto& c : cases) {
    // The zone comes first, since MakeLocalTime depends on it. The clock has to be moved to 2024
    // as well: with the fixture's 2026 as today, these targets would lie outside the years the
    // navigator allows.
    const velm::test::ScopedTimeZone zone(c.zone);
    const velm::ScopedClock clock(MakeLocalTime(2024, 6, 1, 9));
    const std::optional<Time> target = chooser::NavigatorTarget(c.mode, c.command, MakeLocalTime(2024, c.fromMonth, c.fromDay));
    const std::string name = std::string(c.zone) + " from " + std::to_string(c.fromMonth) + "/" + std::to_string(c.fromDay);
    // Stops before an empty target is dereferenced, naming the zone and date that failed.
    ASSERT_TRUE(target) << name;
    EXPECT_EQ(*target, MakeLocalTime(2024, c.toMonth, c.toDay)) << name;
  }
  // The zone and clock of the loop ended with it, so they are set again for the captions below.
  const velm::test::ScopedTimeZone zone(velm::test::kNewYork);
  const velm::ScopedClock clock(MakeLocalTime(2024, 6, 1, 9));
  const auto weekShown = [](int month, int day, Command command) {
    return velm::date_choices::WeekCaption(*chooser::NavigatorTarget(Mode::Week, command, MakeLocalTime(2024, month, day)));
  };
  // Checks what the user reads: the week reached must also be captioned with its own days, forward
  // over the autumn change and back over the spring one.
  EXPECT_EQ(weekShown(11, 3, Command::Forward), "10 - 16");
  EXPECT_EQ(weekShown(3, 17, Command::Back), "10 - 16");
}

TEST_F(ChooserTest, NavigatorButtonsGoToTheirTargetsOnTheKeptScreen) {
  QWidget window;
  window.resize(400, 100);
  CDateNavigator navigatorStrip(navigator);
  ASSERT_TRUE(navigatorStrip.Create(chooser::NavigatorMode::Week, QRect(0, 0, 300, 18), &window));
  EXPECT_EQ(navigatorStrip.centreButton()->text(), "This Week");
  // The 70 wide centre button sits in the middle of the 300 wide strip, (300 - 70) / 2 = 115. The
  // arrows touch it on both sides: the back one starts 18 to its left, at 97, and the forward one
  // where it ends, 115 + 70 = 185.
  EXPECT_EQ(navigatorStrip.centreButton()->geometry(), QRect(115, 0, 70, 18));
  EXPECT_EQ(navigatorStrip.backButton()->x(), 97);
  EXPECT_EQ(navigatorStrip.forwardButton()->x(), 185);
  // The group and screen given here are kept and sent along with each target, so the arrows change
  // only the date.
  navigatorStrip.SetView(group::kWeekly, screen::kWeeklyCreate, MakeLocalTime(2026, 6, 14));
  navigatorStrip.forwardButton()->click();
  navigatorStrip.centreButton()->click();
  // Forward goes from Sunday the 14th to Sunday the 21st. The centre button sends today itself,
  // Monday the 15th, and not the Sunday its week begins on.
  EXPECT_EQ(navigator.visits, (std::vector<RecordingNavigator::Address>{
                                  {group::kWeekly, screen::kWeeklyCreate, MakeLocalTime(2026, 6, 21)},
                                  {group::kWeekly, screen::kWeeklyCreate, MakeLocalTime(2026, 6, 15)}}));
}

// The year dialog answered by the test instead of the user.
class ScriptedYearButton : public CYearButton {
 public:
  // Empty stands for a cancelled dialog.
  std::optional<int> answer;
  // Replaces the modal dialog, so that Other... returns at once. The argument isn't needed for a
  // fixed answer.
  std::optional<int> AskYear(int) override { return answer; }
};

// The three years surround today's 2026, not the year shown. As 2029 is none of them, the mark
// falls on Other... instead.
TEST_F(ChooserTest, YearButtonOffersThreeYearsAndOther) {
  ScriptedYearButton button;
  button.SetView(group::kMonthly, screen::kMonthly, MakeLocalTime(2029, 2, 29 - 1));
  EXPECT_EQ(button.text(), "2029");
  EXPECT_EQ(velm::test::MenuLines(button.BuildMenu().items),
            (std::vector<std::string>{"2025", "2026", "2027", "-", "Other...*"}));
}

TEST_F(ChooserTest, YearButtonKeepsMonthAndDayAndRefusesYearsOutsideTheDialogsRange) {
  ScriptedYearButton button;
  button.SetView(group::kDaily, screen::kDailyCapture, MakeLocalTime(2026, 6, 15));
  // A year item's command is the year itself.
  button.OnCommand(2027);
  button.answer = 2038;
  button.OnCommand(CYearButton::kOther);  // 2038 is replaced by the shown year
  button.answer = 1970;
  button.OnCommand(CYearButton::kOther);
  button.answer = std::nullopt;
  button.OnCommand(CYearButton::kOther);  // cancelled
  // Four commands leave three visits, since the cancelled one goes nowhere. The recorder doesn't
  // move the button to a new view, so the year that replaces 2038 is still the 2026 set at the
  // start.
  EXPECT_EQ(navigator.visits, (std::vector<RecordingNavigator::Address>{
                                  {group::kDaily, screen::kDailyCapture, MakeLocalTime(2027, 6, 15)},
                                  {group::kDaily, screen::kDailyCapture, MakeLocalTime(2026, 6, 15)},
                                  {group::kDaily, screen::kDailyCapture, MakeLocalTime(1970, 6, 15)}}));
}

// The dialog accepts 1970 to 2038, both included, and the spin wraps from one end to the other; -1
// counts upwards. A typed year outside becomes one just inside the limit, not the limit itself:
// 1969 gives 1971 and 2040 gives 2037. Text that is no number is treated like a year that is too
// low.
TEST_F(ChooserTest, YearDialogSpinsWrapAndOkKeepsTheRange) {
  CYearDlg dialog;
  dialog.year = 2038;
  dialog.InitDialog();
  dialog.OnSpin(-1);
  EXPECT_EQ(dialog.yearField()->text(), "1970");
  const struct {
    const char* typed;
    int year;
  } cases[] = {{"2038", 2038}, {"1970", 1970}, {"1969", 1971}, {"2040", 2037}, {"abc", 1971}};
  for (const auto& c : cases) {
    dialog.yearField()->setText(c.typed);
    dialog.accept();
    EXPECT_EQ(dialog.year, c.year) << c.typed;
  }
}

// The cases agree with choosing the finest unit whose number stays within 99. 99 minutes therefore
// stay minutes, 150 minutes become 2 hours, 120 hours 5 days, and 100 days 14 weeks. The units are
// listed from weeks at 0 to minutes at 3.
TEST_F(ChooserTest, DurationDialogShowsTheLargestFittingUnitAndReturnsItsSpan) {
  const struct {
    velm::TimeSpan preset;
    const char* value;
    int unit;
    velm::TimeSpan after;
  } cases[] = {
      {150 * 60, "2", 2, 2 * 3600},
      {100 * 86400, "14", 0, 98 * 86400},
      {0, "0", 3, 0},
      {99 * 60, "99", 3, 99 * 60},
      {120 * 3600, "5", 1, 5 * 86400},
  };
  for (const auto& c : cases) {
    CDurationDlg dialog;
    dialog.duration = c.preset;
    dialog.InitDialog();
    EXPECT_EQ(dialog.valueField()->text(), c.value) << c.preset;
    EXPECT_EQ(dialog.unitList()->currentIndex(), c.unit) << c.preset;
    // Pressing OK without a change can shorten the span, because what doesn't fill a whole unit is
    // dropped: 150 minutes come back as 2 hours, and 100 days as 98.
    dialog.accept();
    EXPECT_EQ(dialog.duration, c.after) << c.preset;
  }
}

TEST_F(ChooserTest, DurationDialogClampsTypedNumbersAndWrapsItsSpin) {
  CDurationDlg dialog;
  dialog.duration = 3600;
  dialog.InitDialog();
  dialog.valueField()->setText("99");
  // As in the other dialogs, -1 counts upwards, so 99 wraps to 0, and +1 takes it back to 99.
  dialog.OnSpin(-1);
  EXPECT_EQ(dialog.valueField()->text(), "0");
  dialog.OnSpin(1);
  EXPECT_EQ(dialog.valueField()->text(), "99");
  dialog.valueField()->setText("250");
  dialog.unitList()->setCurrentIndex(1);
  // The typed 250 is cut to 99 only now, and then multiplied by the chosen unit, which is days at
  // index 1.
  dialog.accept();
  EXPECT_EQ(dialog.duration, 99 * 86400);
}

// Matches the whole caption, including any "&" for a shortcut. An unknown caption throws with its
// text, so callers can use the result without checking for null.
QPushButton* Button(QDialog& dialog, const char* caption) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == QLatin1String(caption)) return button;
  }
  throw std::runtime_error(caption);
}

// The model reaches both dialogs through their accessors: OK gives what the
// dialog shows, Cancel nothing, and a dialog a test installs answers instead.
TEST_F(ChooserTest, DurationAndByWhenAnswerTheModelThroughTheirAccessors) {
  // Set up before the question is asked, since AskDuration doesn't return until the dialog is
  // closed. Each opening needs its own call.
  velm::test::WhenOpen<CDurationDlg>([](CDurationDlg& dialog) {
    EXPECT_EQ(dialog.valueField()->text(), "2");
    dialog.valueField()->setText("3");
    Button(dialog, "OK")->click();
  });
  EXPECT_EQ(DurationDialogs().AskDuration(2 * 3600), 3 * 3600);
  velm::test::WhenOpen<CDurationDlg>([](CDurationDlg& dialog) { Button(dialog, "Cancel")->click(); });
  // Cancel gives an empty answer and not 0, because 0 is a duration the user may choose.
  EXPECT_EQ(DurationDialogs().AskDuration(60), std::nullopt);

  velm::test::WhenOpen<CByWhenDlg>([](CByWhenDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "By When");
    EXPECT_EQ(dialog.dayField()->text(), "5");
    dialog.dayField()->setText("20");
    Button(dialog, "OK")->click();
  });
  // Only the day is chosen, so the 15:00 of the date passed in is gone from the answer.
  EXPECT_EQ(ByWhenDialogs().AskByWhen(MakeLocalTime(2024, 3, 5, 15)), MakeLocalTime(2024, 3, 20));
  velm::test::WhenOpen<CByWhenDlg>([](CByWhenDlg& dialog) { Button(dialog, "Cancel")->click(); });
  EXPECT_EQ(ByWhenDialogs().AskByWhen(MakeLocalTime(2024, 3, 5)), std::nullopt);

  velm::test::ScriptedPlannerDialogs scripted;
  // One object answers for both dialogs. It is declared before the two scopes that install it, so
  // it is still there when they end.
  scripted.durations = {600};
  scripted.dates = {MakeLocalTime(2024, 1, 1)};
  const velm::ScopedScreenService<velm::DurationDialog> durations(scripted);
  const velm::ScopedScreenService<velm::ByWhenDialog> dates(scripted);
  // The answer comes from the script, whatever duration is passed in.
  EXPECT_EQ(DurationDialogs().AskDuration(5), 600);
  EXPECT_EQ(ByWhenDialogs().AskByWhen(0), MakeLocalTime(2024, 1, 1));
}

}  // namespace
