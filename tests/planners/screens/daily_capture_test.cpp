// Daily Capture as a user drives it: typing into its lists, turning captures
// into blocks and actions, the outline's scheduler, the open blocks by nick
// name, the Palm memo import and the printed pages.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/block_scheduler.h"
#include "framework/cell_grid.h"
#include "framework/picture_button.h"
#include "planners/master_plan.h"
#include "planners/screens/daily_toolbar.h"
#include "tests/planners/screens/capture_screen_test.h"
#include "tests/support/scoped_planner_dialogs.h"
#include "tests/support/screenshot.h"
#include "tests/support/typing.h"

namespace velm::test {
namespace {

using Lines = std::vector<std::string>;

// The panes are looked up by object name on each call. Day makes a day that does not exist yet, so
// a test can fill the day before Show opens the screen on it.
class DailyCapture : public CaptureScreenTest {
 protected:
  CModelPane& capture() { return Find<CModelPane>("dailyCapturePane"); }
  CModelPane& communications() { return Find<CModelPane>("dailyCommunicationsPane"); }
  CModelPane& outline() { return Find<CModelPane>("dailyOutlinePane"); }
  CModelPane& blockOutcomes() { return Find<CModelPane>("dailyBlockOutcomesPane"); }
  CDayPlan& Day(Time date) { return doc_.GetDayPlanList().FindOrCreateDay(date); }
  void Show() { GoTo(group::kDaily, screen::kDailyCapture, june15_); }

  // Gives the block a nick name of at most 50 characters, as typing an outcome does; substr
  // returns a shorter outcome whole.
  CVELMBlock& AddBlock(const std::string& outcome) {
    CVELMBlock& block = *Day(june15_).AddNewBlock(doc_.plan());
    block.outcome = outcome;
    block.nickName = outcome.substr(0, 50);
    return block;
  }
  // A block of no day, with actions scheduled onto June 15.
  CVELMBlock& ScheduleBlock(const std::string& outcome, std::initializer_list<const char*> actions) {
    // The block goes into the plan's list but not onto the day, and gets no nick name. Its actions
    // alone tie it to the day, so the outline shows it while the day's block outcomes do not.
    Plan& plan = doc_.plan();
    CVELMBlock& block = *plan.blocks.NewBlock();
    block.outcome = outcome;
    for (const char* text : actions) {
      CAction& action = *block.AddNewAction(plan.actions);
      action.text = text;
      action.schedule.SetDay(plan, june15_, true, 30 * 60, false);
    }
    return block;
  }
  void AddCaptures(std::initializer_list<const char*> texts) {
    // A capture is an action in the plan's store; the day's list holds its id.
    for (const char* text : texts) Day(june15_).AddCaptureItem(doc_.GetActionStore())->text = text;
  }

  const Time june15_ = MakeLocalTime(1999, 6, 15);
  const Time june16_ = MakeLocalTime(1999, 6, 16);
};

TEST_F(DailyCapture, TheGoMenuAndTheStepButtonShowIt) {
  // Starts on another daily screen for the button and on a monthly one for the menu command, which
  // must therefore switch the group as well as the screen.
  GoTo(group::kDaily, screen::kDailyCreate, june15_);
  Find<CDailyToolbar>("bar1").StepButton(command::kDailyCaptureStep)->click();
  EXPECT_EQ(view_.screen(), screen::kDailyCapture);
  EXPECT_TRUE(Find<QWidget>("dailyCaptureScreen").isVisible());
  GoTo(group::kMonthly, screen::kMonthly, june16_);
  frame_.RunCommand(command::kGoDailyCapture);
  EXPECT_EQ(view_.group(), group::kDaily);
  EXPECT_EQ(view_.screen(), screen::kDailyCapture);
  EXPECT_TRUE(capture().isVisible());
  EXPECT_FALSE(Find<CModelPane>("dailyCapturePrintPane").isVisible());
}

// The empty row is as high as a row of one line: typed into, it keeps its
// height and the new empty row comes right below it, so nothing moves under
// the pointer and the next click lands where it was aimed.
TEST_F(DailyCapture, AnEmptyDayOffersOneRowThatTypingFillsAtItsHeightAndClearingEmpties) {
  Show();
  ASSERT_EQ(capture().GetItemCount(0, 0), 1);
  EXPECT_EQ(capture().GetItemText(0, 0, 0, false), std::nullopt);
  CCellGrid& cells = *capture().GetGrid();
  // Measured before typing, so the filled row can be compared with the very rectangle that was
  // clicked.
  const WinRect empty = cells.GetCellRect(0, 0, 0);
  EXPECT_EQ(empty.Height(), capture().GetLinesHeight(0, 0, 1));

  Click(cells, 0, 0, 0);
  TypeAtFocus("Call the bank");
  PressKey(*QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_EQ(Day(june15_).GetCaptureItemCount(), 1);
  EXPECT_EQ(cells.GetCellRect(0, 0, 0), empty) << "the typed row stands where the empty row stood";
  const WinRect next = cells.GetCellRect(0, 0, 1);
  EXPECT_EQ(next.top, empty.bottom + 1);
  EXPECT_EQ(next.Height(), empty.Height());
  // Ends any edit still open after Return, before the lines are read back.
  cells.EndEdit();
  // The id is kept because clearing the row takes it off the day's list, and the store is asked
  // for the record afterwards.
  const std::int32_t id = Day(june15_).captureItems()[0];
  EXPECT_EQ(Grid(capture()).Lines(), (Lines{"Call the bank", "<none>"}));
  EXPECT_EQ(capture().GetItemHeight(0, 0, 0), capture().GetLinesHeight(0, 0, 1));

  Grid(capture()).Type(0, 0, 0, "");
  EXPECT_EQ(Day(june15_).GetCaptureItemCount(), 0);
  EXPECT_EQ(Grid(capture()).Lines(), Lines{"<none>"});
  EXPECT_NE(doc_.GetActionStore().FindById(id), nullptr) << "the action record stays in the plan";
}

TEST_F(DailyCapture, FollowUpsLeadTheCommunicationsLightBlueAndOnlyTypedItemsCanBeEditedOrRemoved) {
  for (const char* text : {"F1", "F2"}) {
    CAction& followUp = *doc_.GetActionStore().NewAction();
    followUp.text = text;
    Day(june15_).AddFollowUpId(followUp.id);
  }
  Day(june15_).AddCommItem(doc_.GetActionStore())->text = "T";
  Show();
  EXPECT_EQ(Grid(communications()).Lines(), (Lines{"F1", "F2", "T", "<none>"}));
  const Lines expectedColours{"light blue", "light blue", "white", "white"};
  for (int i = 0; i < 4; ++i) {
    const ColorRef colour = communications().GetItemBkColor(0, 0, i);
    // Colours are turned into words so that a failure reads clearly. "other" matches no expected
    // word, so an unforeseen colour fails.
    EXPECT_EQ(colour == kPaletteLightBlue ? "light blue"
              : colour == kPaletteWhite   ? "white"
                                          : "other",
              expectedColours[i])
        << "row " << i;
  }

  Grid(communications()).Click(0, 0, 1);
  EXPECT_EQ(Grid(communications()).cells().openEditor(), nullptr) << "a follow-up does not open for typing";
  // Rows count the follow-ups: with two of them, the first typed item is row 2 and the empty row
  // is 3. Clearing row 2 later moves "Call Ben" up into its place.
  Grid(communications()).Type(0, 0, 2, "T changed");
  Grid(communications()).Type(0, 0, 3, "Call Ben");
  EXPECT_EQ(Grid(communications()).Lines(), (Lines{"F1", "F2", "T changed", "Call Ben", "<none>"}));
  Grid(communications()).Type(0, 0, 2, "");
  EXPECT_EQ(Grid(communications()).Lines(), (Lines{"F1", "F2", "Call Ben", "<none>"}));
  EXPECT_EQ(Day(june15_).GetFollowUpCount(), 2);
}

// Two captures, one of 60 characters, become blocks 2 and 3 of a day that
// had one; the open blocks list them and can show their nick names, which
// the Master Plan then shows too.
TEST_F(DailyCapture, NewOutcomesMakeNumberedBlocksThatVelmBlockOutcomesListsByFullTextOrNickName) {
  // Ten characters over the nick name's 50, so the two views differ for this block: its nick name
  // ends in "for sum".
  const std::string sixty = "Garden replanted with herbs and vegetables for summer meals!";
  ASSERT_EQ(sixty.size(), 60u);
  AddBlock("Report sent");
  AddCaptures({"Call the bank", sixty.c_str()});
  Show();
  EXPECT_EQ(Grid(blockOutcomes()).Lines(), Lines{"Report sent"});

  const GridDriver grid = Grid(capture());
  grid.Click(0, 0, 0);
  grid.Click(0, 0, 1, Qt::ShiftModifier);
  // The choice is set up before the right click, since the menu is answered while it is being
  // shown. The click and the Shift click selected both rows, so the command takes the two
  // together.
  menus_.Choose("New Outcome(s)");
  grid.RightClick(0, 0, 1);
  // These lines date from when the menu opened, before the command ran, so the block list in them
  // holds "Report sent" alone.
  EXPECT_EQ(MenuLines(menus_.last().items),
            (Lines{"New Outcome(s)", "-", "New Action(s) in", "  Report sent", "-", "Move Capture(s) to Next Day"}));

  EXPECT_EQ(Grid(capture()).Lines(), Lines{"<none>"});
  EXPECT_TRUE(grid.cells().selection().empty());
  const CDayPlan& day = Day(june15_);
  ASSERT_EQ(day.GetBlockCount(), 3);
  // The index counts from 0 and the number from 1. "Report sent" is the day's first block, so the
  // first capture lands at index 1 with number 2.
  EXPECT_EQ(day.GetBlock(1)->number, 2);
  EXPECT_EQ(day.GetBlock(1)->numberedFullLabel, "(2) Call the bank");
  EXPECT_EQ(day.GetBlock(2)->number, 3);
  EXPECT_EQ(Grid(blockOutcomes()).Lines(), (Lines{"Report sent", "Call the bank", sixty}));

  menus_.Choose("View Outcome by Nick Name");
  Grid(blockOutcomes()).RightClick(0, 0, 2);
  EXPECT_EQ(doc_.showNickNames, 1);
  EXPECT_EQ(Grid(blockOutcomes()).Lines(), (Lines{"Report sent", "Call the bank", sixty.substr(0, 50)}));
  // No new choice is set here; the menu is opened to read its entry, which now offers the way
  // back.
  Grid(blockOutcomes()).RightClick(0, 0, 0);
  EXPECT_EQ(MenuLines(menus_.last().items), Lines{"View Outcome by Full Text"});

  GoTo(group::kDaily, screen::kDailyCreate, june15_);
  EXPECT_EQ(Grid("dailyCreateGrid").Text(2, PlanColumn::Outcome, 0), sixty.substr(0, 50));
}

TEST_F(DailyCapture, CapturesBecomeActionsOfABlockOrMoveToTheNextDay) {
  CVELMBlock& block = AddBlock("Kitchen painted");
  AddCaptures({"Buy paint", "Buy milk"});
  Show();
  const GridDriver grid = Grid(capture());

  menus_.Choose("Kitchen painted");
  grid.RightClick(0, 0, 0);
  ASSERT_EQ(block.GetActionCount(), 1);
  EXPECT_EQ(block.GetAction(doc_.GetActionStore(), 0)->text, "Buy paint");
  EXPECT_EQ(Grid(capture()).Lines(), (Lines{"Buy milk", "<none>"}));

  menus_.Choose("Move Capture(s) to Next Day");
  // No row was selected beforehand, so the right-clicked one is what moves. "Buy milk" slid up to
  // row 0 when the first capture left.
  grid.RightClick(0, 0, 0);
  EXPECT_EQ(Grid(capture()).Lines(), Lines{"<none>"});
  CDayPlan& next = Day(june16_);
  ASSERT_EQ(next.GetCaptureItemCount(), 1);
  EXPECT_EQ(next.GetCaptureItem(doc_.GetActionStore(), 0)->text, "Buy milk");
}

// The outline opens dialog 219 on a double click or from its menu; Cancel
// leaves everything as it was, OK shows both lists afresh.
TEST_F(DailyCapture, TheOutlineRunsTheVelmBlockSchedulerOnAScheduledBlock) {
  CVELMBlock& block = ScheduleBlock("Home office ready", {"Order the desk", "Run the cable"});
  Show();
  EXPECT_EQ(Grid(outline()).Lines(), (Lines{"Home office ready", "Order the desk", "Run the cable"}));
  EXPECT_EQ(outline().GetItemBkColor(0, 0, 0), kPalettePaleYellow);
  EXPECT_EQ(outline().GetItemBkColor(0, 0, 2), kPaletteLightBlue);
  EXPECT_EQ(Grid(blockOutcomes()).Lines(), Lines{}) << "not committed on the day yet";

  ScopedScriptedDialogs scripted;
  // Answers for the two runs, in order: no value stands for Cancel, then comes a commit of all
  // actions.
  scripted.dialogs.commits = {std::nullopt, block_scheduler::Commit::AllActions};
  // Cleared here so that the flag read below tells what the scheduler runs did, not what the setup
  // did.
  doc_.SetModifiedFlag(false);
  Grid(outline()).DoubleClick(0, 0, 2);
  ASSERT_EQ(scripted.dialogs.schedulerRuns.size(), 1u);
  EXPECT_EQ(scripted.dialogs.schedulerRuns[0].blockId, block.id);
  EXPECT_FALSE(scripted.dialogs.schedulerRuns[0].weekly);
  EXPECT_EQ(scripted.dialogs.schedulerRuns[0].date, june15_);
  EXPECT_FALSE(doc_.IsModified()) << "Cancel refreshes nothing";

  menus_.Choose("Velm Block Scheduler...");
  Grid(outline()).RightClick(0, 0, 1);
  ASSERT_EQ(scripted.dialogs.schedulerRuns.size(), 2u);
  EXPECT_TRUE(doc_.IsModified());
  // The block moves from one list to the other because nothing of it stays uncommitted.
  EXPECT_EQ(Grid(outline()).Lines(), Lines{}) << "nothing is left to commit";
  EXPECT_EQ(Grid(blockOutcomes()).Lines(), Lines{"Home office ready"});
}

TEST_F(DailyCapture, AnAccomplishedBlockLeavesTheOutlineAndVelmBlockOutcomes) {
  CVELMBlock& block = ScheduleBlock("Tax return filed", {"Find the receipts", "Fill in the form"});
  // The block and its first action are committed on the day while the second action is not. The
  // outline therefore still lists the block, with that one action, and the block outcomes list it
  // too.
  block.schedule.SetDay(doc_.plan(), june15_, true, 0, false);
  block.schedule.CommitDay(june15_);
  block.GetAction(doc_.GetActionStore(), 0)->schedule.CommitDay(june15_);
  Show();
  EXPECT_EQ(Grid(outline()).Lines(), (Lines{"Tax return filed", "Fill in the form"}));
  EXPECT_EQ(Grid(blockOutcomes()).Lines(), Lines{"Tax return filed"});

  GoTo(group::kDaily, screen::kDailyCreate, june15_);
  // Section 0 is the day's one block; a click in its Done column marks it accomplished.
  Grid("dailyCreateGrid").Click(0, PlanColumn::Done, 0);
  ASSERT_TRUE(block.accomplished);
  Show();
  // The second action is still uncommitted, yet the outline drops it along with its block.
  EXPECT_EQ(Grid(outline()).Lines(), Lines{});
  EXPECT_EQ(Grid(blockOutcomes()).Lines(), Lines{});
}

// The memo pad's category comes in as one entry per sentence, in either list.
TEST_F(DailyCapture, APalmMemoCategoryImportsIntoTheCapturesAndTheCommunications) {
  // One memo is filed under 4, "Errands", and the other under 0, which the menu calls "Unfiled".
  // The first holds two sentences and so becomes two entries.
  WritePalmUser({{4, "Errands", "Err"}}, {{"Buy stamps. Post the parcel", 4, 0}, {"Someday", 0, 0}});
  AddCaptures({"Buy milk"});
  Show();
  ASSERT_TRUE(view_.Palm().available);

  menus_.Choose("Errands");
  Grid(capture()).RightClick(0, 0, 0);
  const Lines menu = MenuLines(menus_.last().items);
  EXPECT_EQ(Lines(menu.end() - 4, menu.end()),
            (Lines{"-", "Import Captures from Palm III(TM) Organizer Category", "  Unfiled", "  Errands"}));
  // The split drops the period but keeps the space after it, hence " Post the parcel". New entries
  // go after the capture already there.
  EXPECT_EQ(Grid(capture()).Lines(), (Lines{"Buy milk", "Buy stamps", " Post the parcel", "<none>"}));
  EXPECT_EQ(ui_.messageTexts(), Lines{"Capture from Palm III(TM) Organizer complete."});

  menus_.Choose("Unfiled");
  Grid(communications()).RightClick(0, 0, 0);
  EXPECT_EQ(MenuLines(menus_.last().items),
            (Lines{"New Outcome(s)", "-", "New Action(s) in~", "-",
                   "Import Captures from Palm III(TM) Organizer Category", "  Unfiled", "  Errands"}));
  EXPECT_EQ(Grid(communications()).Lines(), (Lines{"Someday", "<none>"}));
  // Each import reports once, so the second brings the count to two.
  EXPECT_EQ(ui_.messageTexts().size(), 2u);
}

TEST_F(DailyCapture, WithoutAPalmUserNeitherMenuOffersAnImport) {
  Show();
  Grid(capture()).RightClick(0, 0, 0);
  Grid(communications()).RightClick(0, 0, 0);
  for (const PopupMenu& menu : menus_.shown) {
    const Lines lines = MenuLines(menu.items);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Import Captures from Palm III(TM) Organizer Category"), 0);
  }
}

// A day without captures still prints its scheduled blocks with their
// actions, left of the communications.
TEST_F(DailyCapture, PrintScreenGivesTheScheduledBlocksOfADayWithoutCaptures) {
  // The checks read the PDF's text through an outside tool, so the test is skipped, not failed,
  // where that is missing.
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  ScheduleBlock("Home studio ready", {"Order the desk"});
  ScheduleBlock("Quarterly report", {"Collect the numbers", "Draft the summary"});
  Day(june15_).AddCommItem(doc_.GetActionStore())->text = "Email Ben";
  Show();
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  // Fatal on a wrong count, because pages[0] is read next.
  ASSERT_EQ(pages.size(), 1u);
  const std::string& page = pages[0];
  for (const char* text : {"TUE, JUN 15, 1999", "DAILY CAPTURE", "OUTCOMES * ACTIONS * PROJECTS",
                           "COMMUNICATIONS / FOLLOWUPS", "Home studio ready", "Order the desk", "Quarterly report",
                           "Collect the numbers", "Draft the summary", "Email Ben"}) {
    EXPECT_NE(page.find(text), std::string::npos) << text;
  }
  // Position in the page's text stands for print order. A missing second text would give npos and
  // pass here, but the loop above already reports it.
  EXPECT_LT(page.find("Home studio ready"), page.find("Quarterly report"));
}

TEST_F(DailyCapture, PrintSectionGivesTheCaptureThenTheMasterPlanThenTheCalendarPages) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  // Replaces the whole plan, so it comes before Show and before any reference into the plan is
  // taken.
  doc_.plan() = SamplePlan(june15_);
  Show();
  SaveScreenshot(frame_, "daily-capture");
  const std::vector<std::string> pages = PrintToPdf(command::kPrintSection);
  ASSERT_EQ(pages.size(), 3u);
  // One heading and one entry for each page, in print order. sections[k] is checked against
  // pages[k], so the right pages in the wrong order fail too.
  const std::vector<std::pair<const char*, const char*>> sections{
      {"DAILY CAPTURE", "Buy milk"}, {"MASTER PLAN", "Send it to Ann for review"}, {"DAILY CALENDAR", "Team stand-up"}};
  for (std::size_t k = 0; k < sections.size(); ++k) {
    EXPECT_NE(pages[k].find(sections[k].first), std::string::npos) << "page " << k + 1;
    EXPECT_NE(pages[k].find(sections[k].second), std::string::npos) << "page " << k + 1;
  }
}

}  // namespace
}  // namespace velm::test
