// The daily Master Plan as a user drives it: typing, ticking, timing and
// numbering in the grid, its context menu and its printed pages.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>

#include "framework/cell_grid.h"
#include "framework/velm_data_edit.h"
#include "planners/daily_create_grid.h"
#include "planners/daily_create_screen.h"
#include "tests/support/grid_input.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_event_dialog.h"

namespace velm::test {
namespace {

constexpr TimeSpan kMinute = 60;
// The daily grid's columns.
constexpr int kDone = 1;
constexpr int kDuration = 4;
constexpr int kNumber = 5;
constexpr int kAction = 6;
constexpr int kOutcome = 7;

class DailyMasterPlanScreen : public ScreenTest {
 protected:
  DailyMasterPlanScreen() { GoTo(1, 102, june15_); }
  CDailyCreateScreen& screen() { return Find<CDailyCreateScreen>("dailyCreateScreen"); }
  CDailyCreateGrid& grid() { return *screen().grid(); }
  CCellGrid& cells() { return *grid().GetGrid(); }
  CDayPlan& day() { return doc_.GetDayPlanList().FindOrCreateDay(june15_); }
  QString Text(int s, int c, int i) { return grid().GetItemText(s, c, i, false).value_or("<none>"); }
  // Clicks the cell (the editor opens on the release) and types the text in.
  void Type(int s, int c, int i, const QString& text) {
    Click(cells(), s, c, i);
    ASSERT_NE(cells().openEditor(), nullptr);
    cells().openEditor()->setPlainText(text);
    cells().EndEdit();
  }
  void TypeBlock(const QString& outcome, std::initializer_list<const char*> actions) {
    const int s = grid().GetSectionCount() - 1;
    Type(s, kOutcome, 0, outcome);
    int row = 1;
    for (const char* action : actions) Type(s, kAction, row++, action);
  }

  const Time june15_ = MakeLocalTime(1999, 6, 15);
  ScopedScriptedDialogs scripted_;
  ScriptedDialogs& dialogs_ = scripted_.dialogs;
  ScriptedEventDialog events_;
  ScopedScreenService<ScheduleEventDialog> eventScope_{events_};
};

TEST_F(DailyMasterPlanScreen, TypingMakesBlocksAndActionsAndEnterMovesDown) {
  TypeBlock("Ship v2", {});
  ASSERT_EQ(day().GetBlockCount(), 1);
  EXPECT_EQ(Text(0, kOutcome, 0), "Ship v2");
  EXPECT_EQ(grid().GetSectionCount(), 2) << "a new empty section";
  Click(cells(), 0, kAction, 1);
  cells().openEditor()->setPlainText("Write the notes");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(cells().openEditor(), &enter);
  EXPECT_EQ(Text(0, kAction, 1), "Write the notes");
  EXPECT_EQ(cells().GetSelItem(), 2) << "Enter went on to the new empty row";
  ASSERT_NE(cells().openEditor(), nullptr);
  cells().openEditor()->setPlainText("Test");
  cells().EndEdit();
  Type(0, kAction, 1, "");
  EXPECT_EQ(Text(0, kAction, 1), "Test") << "a cleared action goes";
}

TEST_F(DailyMasterPlanScreen, RowsWithoutTheirRecordRefuseClicks) {
  Click(cells(), 0, kDone, 0);
  EXPECT_EQ(ui_.messageTexts(), std::vector<std::string>{"You must enter an outcome first."});
  TypeBlock("Ship v2", {});
  Click(cells(), 0, kDuration, 1);
  EXPECT_EQ(ui_.messageTexts().back(), "You must enter an action first.");
  EXPECT_TRUE(dialogs_.durationPresets.empty());
  EXPECT_EQ(day().GetBlockCount(), 1);
  EXPECT_EQ(day().GetActionCount(0), 0);
}

TEST_F(DailyMasterPlanScreen, TickingDonePlaysTheCheckSoundAndGreysTheRow) {
  TypeBlock("Ship v2", {"Write"});
  Click(cells(), 0, kDone, 1);
  EXPECT_EQ(sounds_.played, std::vector<int>{103});
  EXPECT_EQ(grid().GetItemBkColor(0, kAction, 1), kPaletteGrey);
  Click(cells(), 0, kDone, 1);
  EXPECT_EQ(sounds_.played.size(), 1u) << "unticking is silent";
  frame_.RunCommand(2017);  // Play Sounds off
  Click(cells(), 0, kDone, 1);
  EXPECT_EQ(sounds_.played.size(), 1u);
}

TEST_F(DailyMasterPlanScreen, DurationsAndMustNumbersMakeTheTotals) {
  TypeBlock("Ship v2", {"Write", "Test"});
  dialogs_.durations = {45 * kMinute, 45 * kMinute};
  Click(cells(), 0, kDuration, 1);
  Click(cells(), 0, kDuration, 2);
  EXPECT_EQ(Text(0, kDuration, 2), "45m");
  menus_.Choose(202);  // "2*"
  Click(cells(), 0, kNumber, 2);
  EXPECT_EQ(Text(0, kNumber, 2), "2*");
  EXPECT_EQ(screen().estimatedLabel()->text(), "Total Est. Time: 1h30m");
  EXPECT_EQ(screen().mustLabel()->text(), "Total Must Time: 45m");
  SaveScreenshot(frame_, "daily-master-plan");
}

// A menu dismissed on the empty section leaves the day as it was.
TEST_F(DailyMasterPlanScreen, ADismissedMenuOnTheEmptySectionMakesNothing) {
  RightClick(cells(), 0, kOutcome, 0);
  ASSERT_EQ(menus_.shown.size(), 1u);
  EXPECT_EQ(day().GetBlockCount(), 0);
  for (int k = 0; k < 11; ++k) doc_.plan().outcomeLists.AddEntry("Outcome " + std::to_string(k), -1, -1);
  dialogs_.outcomeChoices.push_back(10);
  menus_.Choose("More Outcomes...");
  RightClick(cells(), 0, kOutcome, 0);
  ASSERT_EQ(day().GetBlockCount(), 1);
  EXPECT_EQ(day().GetBlock(0)->outcome, "Outcome 10");
  EXPECT_EQ(day().GetBlock(0)->nickName, "Outcome 10");
}

TEST_F(DailyMasterPlanScreen, AScheduledActionGoesOnTheCalendarAndIsMarked) {
  TypeBlock("Ship v2", {"Write the notes"});
  events_.answers.push_back(CDayEvent{EventTime(9, 0), EventTime(9, 0), "Write the notes"});
  menus_.Choose("&Schedule Action...");
  RightClick(cells(), 0, kAction, 1);
  ASSERT_EQ(day().GetEventCount(), 1);
  EXPECT_EQ(day().GetEvent(0)->FormatTimes(), "09:00AM");
  EXPECT_EQ(Text(0, kAction, 1), "(S) Write the notes");
  menus_.Choose("Hide Indicators");
  RightClick(cells(), 0, kOutcome, 0);
  EXPECT_EQ(Text(0, kAction, 1), "Write the notes");
  menus_.Choose("View Outcome by Nick Name");
  RightClick(cells(), 0, kOutcome, 0);
  EXPECT_EQ(doc_.showNickNames, 1);
}

TEST_F(DailyMasterPlanScreen, PrintScreenGivesTheMasterPlanWithItsTotals) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  TypeBlock("Ship v2", {"Write the notes"});
  dialogs_.durations = {90 * kMinute};
  Click(cells(), 0, kDuration, 1);
  const std::vector<std::string> pages = PrintToPdf(kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* text : {"MASTER PLAN", "TUE, JUN 15, 1999", "Ship v2", "Write the notes", "1h30m",
                           "Total Est. Time: 1h30m", "Total Must Time: 0m", "OUTCOME", "PURPOSE"}) {
    EXPECT_NE(pages[0].find(text), std::string::npos) << text;
  }
  const std::vector<std::string> section = PrintToPdf(kPrintSection);
  ASSERT_EQ(section.size(), 3u);
  EXPECT_NE(section[0].find("DAILY CAPTURE"), std::string::npos);
  EXPECT_NE(section[1].find("MASTER PLAN"), std::string::npos);
  EXPECT_NE(section[2].find("DAILY CALENDAR"), std::string::npos);
}

}  // namespace
}  // namespace velm::test
