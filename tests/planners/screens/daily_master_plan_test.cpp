// The daily Master Plan as a user drives it: typing, ticking, timing and
// numbering in the grid, its context menu and its printed pages.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <algorithm>

#include "core/numbering.h"
#include "framework/cell_grid.h"
#include "framework/velm_data_edit.h"
#include "palm/memo_pad.h"
#include "planners/screens/daily_create_screen.h"
#include "tests/support/master_plan_typing.h"
#include "tests/support/scoped_planner_dialogs.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/scripted_event_dialog.h"

namespace velm::test {
namespace {

// Drives the daily Master Plan grid by simulated typing, clicks, menus and printing, then checks
// both the cells shown and the day record behind them. The fixture opens the screen on 15 June
// 1999 before a test body runs, so a test starts from the one empty section. Cells are addressed
// by section, column and item: a section is a block, item 0 its outcome row, and its actions count
// from item 1. Answers to menus and dialogs are queued before the click that asks for them.
constexpr TimeSpan kMinute = 60;
using Col = PlanColumn;

class DailyMasterPlanScreen : public ScreenTest {
 protected:
  // The body runs after the members below are initialised, so june15_ is set and the scripted
  // dialogs are in place when the screen opens.
  DailyMasterPlanScreen() { GoTo(group::kDaily, screen::kDailyCreate, june15_); }
  CDailyCreateScreen& screen() { return Find<CDailyCreateScreen>("dailyCreateScreen"); }
  GridDriver grid() { return Grid(*screen().grid()); }
  CCellGrid& cells() { return grid().cells(); }
  // Looks the day up on each call and makes it if need be, so a count of 0 says the day holds no
  // blocks, not that it has no record.
  CDayPlan& day() { return doc_.GetDayPlanList().FindOrCreateDay(june15_); }

  const Time june15_ = MakeLocalTime(1999, 6, 15);
  ScopedScriptedDialogs scripted_;
  // Refers into scripted_, so it must stay declared after it.
  ScriptedDialogs& dialogs_ = scripted_.dialogs;
  ScriptedEventDialog events_;
  // Takes events_ by name, so it is declared after it; members are destroyed in reverse, which
  // ends the scope while events_ still lives.
  ScopedScreenService<ScheduleEventDialog> eventScope_{events_};
};

TEST_F(DailyMasterPlanScreen, TypingMakesBlocksAndActionsAndEnterMovesDown) {
  TypeBlock(grid(), "Ship v2", {});
  ASSERT_EQ(day().GetBlockCount(), 1);
  EXPECT_EQ(grid().Text(0, Col::Outcome, 0), "Ship v2");
  EXPECT_EQ(grid().Sections(), 2) << "a new empty section";
  grid().Click(0, Col::Action, 1);
  cells().openEditor()->setPlainText("Write the notes");
  // The key goes straight to the open editor, so the test covers the path from the editor's Enter
  // to the stored text and on to the next row.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(cells().openEditor(), &enter);
  EXPECT_EQ(grid().Text(0, Col::Action, 1), "Write the notes");
  EXPECT_EQ(cells().GetSelItem(), 2) << "Enter went on to the new empty row";
  // The editor is asked for anew, since the edit is now open on item 2 and no longer on item 1.
  ASSERT_NE(cells().openEditor(), nullptr);
  cells().openEditor()->setPlainText("Test");
  cells().EndEdit();
  // Clearing item 1 removes that action, so "Test" moves up from item 2 to item 1.
  grid().Type(0, Col::Action, 1, "");
  EXPECT_EQ(grid().Text(0, Col::Action, 1), "Test") << "a cleared action goes";
}

TEST_F(DailyMasterPlanScreen, AnEndedEditLeavesEveryRowAsAFullLayoutWould) {
  TypeBlock(grid(), "Ship v2", {"Write the notes", "Test"});
  TypeBlock(grid(), "Hire", {"Post the ad"});
  // Long enough to wrap in its column; the height checks rest on that.
  const std::string several = "Write the release notes for every customer who asked about the new reports";
  const int action = grid().Column(Col::Action);
  // Measured before the edit in block 0, to show afterwards that a taller row there pushes block 1
  // down as well.
  const int belowTop = cells().GetCellRect(1, action, 1).top;
  grid().Type(0, Col::Action, 1, several);
  // Item 2 holds the one-line "Test" and so serves as the measure of an unwrapped row.
  EXPECT_GT(cells().GetCellRect(0, action, 1).Height(), cells().GetCellRect(0, action, 2).Height());
  EXPECT_GT(cells().GetCellRect(1, action, 1).top, belowTop) << "the rows below moved down";
  grid().ExpectAsLaidOutAfresh("an action grown to several lines");
  // The steps run on one another's results, so their order matters. With two blocks, section 2 is
  // the empty one, and item 3 of block 0 is the empty row after its two actions. "Call" needs
  // "Plan Q3" typed before it, or it would have no block to go into.
  grid().TypeEachAsLaidOutAfresh<Col>({
      {"an action shrunk to one line", 0, Col::Action, 1, "Write"},
      {"a purpose grown to several lines", 0, Col::Purpose, 0, several},
      {"an action's leverage", 0, Col::Leverage, 2, "x"},
      {"an action typed into the empty row", 0, Col::Action, 3, several},
      {"an action cleared", 0, Col::Action, 1, ""},
      {"a block typed into the empty section", 2, Col::Outcome, 0, "Plan Q3"},
      {"an action typed into the new block", 2, Col::Action, 1, "Call"},
  });
  // The two blocks typed at the start and "Plan Q3"; clearing an action takes no block away.
  EXPECT_EQ(day().GetBlockCount(), 3);
}

TEST_F(DailyMasterPlanScreen, RowsWithoutTheirRecordRefuseClicks) {
  // The day has no block yet, so section 0 is the empty section and its outcome row has no record
  // to tick.
  grid().Click(0, Col::Done, 0);
  EXPECT_EQ(ui_.messageTexts(), std::vector<std::string>{"You must enter an outcome first."});
  TypeBlock(grid(), "Ship v2", {});
  // Now the block exists but item 1 is its empty action row, so the refusal names the action
  // instead of the outcome.
  grid().Click(0, Col::Duration, 1);
  EXPECT_EQ(ui_.messageTexts().back(), "You must enter an action first.");
  // No preset was recorded, which shows that the refusal came before the duration dialog was
  // asked.
  EXPECT_TRUE(dialogs_.durationPresets.empty());
  EXPECT_EQ(day().GetBlockCount(), 1);
  EXPECT_EQ(day().GetActionCount(0), 0);
}

TEST_F(DailyMasterPlanScreen, TickingDonePlaysTheCheckSoundAndGreysTheRow) {
  TypeBlock(grid(), "Ship v2", {"Write"});
  grid().Click(0, Col::Done, 1);
  EXPECT_EQ(sounds_.played, std::vector<int>{SoundPlayer::kCheck});
  EXPECT_EQ(grid().Color(0, Col::Action, 1), kPaletteGrey);
  grid().Click(0, Col::Done, 1);
  EXPECT_EQ(sounds_.played.size(), 1u) << "unticking is silent";
  frame_.RunCommand(command::kPlaySounds);  // off
  // This third click ticks the row again, after a tick and an untick, so the silence comes from
  // the switched-off sounds and not from an untick.
  grid().Click(0, Col::Done, 1);
  EXPECT_EQ(sounds_.played.size(), 1u);
}

TEST_F(DailyMasterPlanScreen, DurationsAndMustNumbersMakeTheTotals) {
  TypeBlock(grid(), "Ship v2", {"Write", "Test"});
  // One answer is used up by each click on a Duration cell, in this order.
  dialogs_.durations = {45 * kMinute, 45 * kMinute};
  grid().Click(0, Col::Duration, 1);
  grid().Click(0, Col::Duration, 2);
  EXPECT_EQ(grid().Text(0, Col::Duration, 2), "45m");
  // Chosen by command id, the base plus the number wanted, so 2 gives the cell "2*".
  menus_.Choose(velm::kMustNumberBase + 2);
  grid().Click(0, Col::Number, 2);
  EXPECT_EQ(grid().Text(0, Col::Number, 2), "2*");
  // Both actions count here, 45 + 45 = 90 minutes; the Must total takes in just the numbered
  // action, 45.
  EXPECT_EQ(screen().estimatedLabel()->text(), "Total Est. Time: 1h30m");
  EXPECT_EQ(screen().mustLabel()->text(), "Total Must Time: 45m");
  SaveScreenshot(frame_, "daily-master-plan");
}

// Records what of a window is painted afresh.
class PaintedRegion : public QObject {
 public:
  explicit PaintedRegion(QWidget& window) { window.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    // A window may be painted in several steps, so the regions are united over the events.
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    // False passes the event on; true would swallow it and the window would not be painted.
    return false;
  }
  QRegion painted;
};

// A duration changes the block's footer totals, drawn under its last row:
// the footer is painted afresh with the cell, with no other refresh.
TEST_F(DailyMasterPlanScreen, ADurationRedrawsItsBlocksFooter) {
  TypeBlock(grid(), "Ship v2", {"Write"});
  // Lets the painting left over from the typing happen now, before the recording starts.
  QApplication::processEvents();
  CModelPane& pane = grid().pane();
  int lowest = 0;
  // Columns may hold different numbers of items, so the block's lower edge is the lowest last cell
  // among them. A column without items is skipped, as its last index would be -1.
  for (int c = 0; c < pane.GetColumnCount(); ++c) {
    const int count = pane.GetItemCount(0, c);
    if (count > 0) lowest = std::max(lowest, cells().ShownRect(0, c, count - 1).bottom());
  }
  const int top = lowest + pane.GetSectionBarHeight() + 2;
  const QRect footer(0, top, cells().viewport()->width(), pane.GetSectionFooterHeight(0) - 2);
  // A footer outside the viewport gets no paint event, so the later check would fail for the wrong
  // reason.
  ASSERT_LT(footer.bottom(), cells().viewport()->height()) << "the footer is in sight";

  const QImage before = cells().viewport()->grab(footer).toImage();
  // Set up after the first grab and read before the second, because grab() itself makes the widget
  // paint and would fill the region.
  PaintedRegion region(*cells().viewport());
  dialogs_.durations = {45 * kMinute};
  grid().Click(0, Col::Duration, 1);
  QApplication::processEvents();
  EXPECT_EQ(grid().Text(0, Col::Duration, 1), "45m");
  // The intersection equals the footer just when the whole of it was painted; a partly painted
  // footer fails.
  EXPECT_TRUE(region.painted.intersected(footer) == QRegion(footer)) << "the footer is painted afresh";
  EXPECT_NE(cells().viewport()->grab(footer).toImage(), before) << "its totals read anew";
}

// A menu dismissed on the empty section leaves the day as it was.
TEST_F(DailyMasterPlanScreen, ADismissedMenuOnTheEmptySectionMakesNothing) {
  grid().RightClick(0, Col::Outcome, 0);
  ASSERT_EQ(menus_.shown.size(), 1u);
  EXPECT_EQ(day().GetBlockCount(), 0);
  // Makes "Outcome 0" to "Outcome 10", so the choice of index 10 below is the last entry.
  for (int k = 0; k < 11; ++k) doc_.plan().outcomeLists.AddEntry("Outcome " + std::to_string(k), -1, -1);
  dialogs_.outcomeChoices.push_back(10);
  menus_.Choose("More Outcomes...");
  grid().RightClick(0, Col::Outcome, 0);
  ASSERT_EQ(day().GetBlockCount(), 1);
  EXPECT_EQ(day().GetBlock(0)->outcome, "Outcome 10");
  EXPECT_EQ(day().GetBlock(0)->nickName, "Outcome 10");
}

TEST_F(DailyMasterPlanScreen, AScheduledActionGoesOnTheCalendarAndIsMarked) {
  TypeBlock(grid(), "Ship v2", {"Write the notes"});
  // Start and end are the same, so the event's times are written as the single "09:00AM".
  events_.answers.push_back(CDayEvent{EventTime(9, 0), EventTime(9, 0), "Write the notes"});
  menus_.Choose("&Schedule Action...");
  grid().RightClick(0, Col::Action, 1);
  ASSERT_EQ(day().GetEventCount(), 1);
  EXPECT_EQ(day().GetEvent(0)->FormatTimes(), "09:00AM");
  EXPECT_EQ(grid().Text(0, Col::Action, 1), "(S) Write the notes");
  menus_.Choose("Hide Indicators");
  grid().RightClick(0, Col::Outcome, 0);
  // Hiding the indicators changes the shown text alone: the "(S)" goes, and the action reads as it
  // was typed.
  EXPECT_EQ(grid().Text(0, Col::Action, 1), "Write the notes");
  menus_.Choose("View Outcome by Nick Name");
  grid().RightClick(0, Col::Outcome, 0);
  EXPECT_EQ(doc_.showNickNames, 1);
}

// The day's blocks become one memo of the chosen category; the memo pad as
// it was stays beside it.
TEST_F(DailyMasterPlanScreen, TheDaysBlocksGoToThePalmMemoPad) {
  WritePalmUser({{7, "Ideas", "Id"}}, {{"Older memo", 0, 0}});
  const std::vector<std::uint8_t> before = folder_.Read("Palm/Ann/memopad/memopad.dat");
  // The constructor opened the screen before the Palm files were written, so it is opened again
  // with them in place.
  GoTo(group::kDaily, screen::kDailyCreate, june15_);
  TypeBlock(grid(), "Ship v2", {"Write notes", "Print"});
  menus_.Choose("Ideas");
  grid().RightClick(0, Col::Action, 1);
  const std::vector<std::string> lines = MenuLines(menus_.last().items);
  // Compares the tail of the menu, so the entries before it may change; the menu must have at
  // least four lines for this to be in range.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"-", "Send All VELM Blocks to Palm III(TM) Organizer", "  Unfiled", "  Ideas"}));
  EXPECT_EQ(ui_.messageTexts(), std::vector<std::string>{"VELM Block Transfer Complete."});
  const auto memos = ::velm::palm::ParseMemoPad(folder_.Read("Palm/Ann/memopad/memopad.dat")).memos;
  ASSERT_EQ(memos.size(), 2u);
  EXPECT_EQ(memos[0].text, "Older memo");
  EXPECT_EQ(memos[1].category, 7);
  // The purpose was left empty, so its line is a bare "P-"; the second action stands under the
  // first without a letter of its own.
  EXPECT_EQ(memos[1].text, "June 15 VELMs\r\n1. O-Ship v2\r\nP-\r\nA -Write notes\r\n  -Print\r\n\r\n");
  EXPECT_EQ(folder_.Read("Palm/Ann/memopad/memopadBU.dat"), before);
}

TEST_F(DailyMasterPlanScreen, PrintScreenGivesTheMasterPlanWithItsTotals) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  TypeBlock(grid(), "Ship v2", {"Write the notes"});
  // The 90 minutes appear as "1h30m" in the cell and in the estimate, while the Must total stays
  // "0m" because no action has a Must number.
  dialogs_.durations = {90 * kMinute};
  grid().Click(0, Col::Duration, 1);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* text : {"MASTER PLAN", "TUE, JUN 15, 1999", "Ship v2", "Write the notes", "1h30m",
                           "Total Est. Time: 1h30m", "Total Must Time: 0m", "OUTCOME", "PURPOSE"}) {
    EXPECT_NE(pages[0].find(text), std::string::npos) << text;
  }
  // Printing the section puts the capture page before the plan and the calendar after it, so the
  // plan is the second page here.
  const std::vector<std::string> section = PrintToPdf(command::kPrintSection);
  ASSERT_EQ(section.size(), 3u);
  EXPECT_NE(section[0].find("DAILY CAPTURE"), std::string::npos);
  EXPECT_NE(section[1].find("MASTER PLAN"), std::string::npos);
  EXPECT_NE(section[2].find("DAILY CALENDAR"), std::string::npos);
}

}  // namespace
}  // namespace velm::test
