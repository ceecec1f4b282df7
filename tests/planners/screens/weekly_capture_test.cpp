// Weekly Capture as a user drives it: its layout, the communication list's
// follow-ups, captures turned into blocks with roles, new actions for blocks
// scheduled into the week from either list, the outline's scheduler, the
// open blocks by nick name on the screens that list them, and the pages.
#include <gtest/gtest.h>

#include <QPushButton>

#include "core/block_scheduler.h"
#include "framework/cell_grid.h"
#include "framework/column_header_bar.h"
#include "framework/date_navigator.h"
#include "framework/picture_button.h"
#include "planners/screens/weekly_capture_screen.h"
#include "planners/screens/weekly_toolbar.h"
#include "tests/planners/screens/capture_screen_test.h"
#include "tests/support/scoped_planner_dialogs.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

// Tests put data into the week either by typing into a grid or by writing to the page that Week()
// returns. A direct write does not go through the screen, so a Show() follows it before the grids
// are read. The pane getters look the widget up by its object name at each call. A menu command is
// named with menus_.Choose before the right click that opens the menu.
class WeeklyCapture : public CaptureScreenTest {
 protected:
  CWeeklyCaptureScreen& screen() { return Find<CWeeklyCaptureScreen>("weeklyCaptureScreen"); }
  CModelPane& capture() { return Find<CModelPane>("weeklyCapturePane"); }
  CModelPane& communications() { return Find<CModelPane>("weeklyCommunicationsPane"); }
  CModelPane& outline() { return Find<CModelPane>("weeklyOutlinePane"); }
  CModelPane& blockOutcomes() { return Find<CModelPane>("weeklyBlockOutcomesPane"); }
  // Looked up at each call and keyed by Sunday June 13, while Show() navigates with Wednesday June
  // 16. Data put on this page appear on the screen only if the screen finds the week that its date
  // falls in.
  CWeekPage& Week() { return doc_.GetWeekList().IndexedWeek(june13_, doc_.plan()); }
  // Shown from a Wednesday: the page is the week's.
  void Show() { GoTo(group::kWeekly, screen::kWeeklyCapture, june16_); }

  // GetColumnTitle hands the title back through its pointer; column 0 is the one asked for in each
  // pane here.
  static QString Title(CPlannerPane& pane) {
    QString title;
    pane.GetHeaderBar()->GetColumnTitle(0, &title);
    return title;
  }
  // Turns a colour into a word so that a failed check prints something readable. Colours outside
  // the four named here all become "other" and can't be told apart.
  static std::string ColourName(ColorRef colour) {
    if (colour == kPaletteLightBlue) return "light blue";
    if (colour == kPalettePaleYellow) return "pale yellow";
    if (colour == kPaletteWhite) return "white";
    if (colour == kPaletteGrey) return "grey";
    return "other";
  }
  // Writes to the page and not through the grid, so a capture grid already on show needs another
  // Show() to list these.
  void AddCaptures(std::initializer_list<const char*> texts) {
    for (const char* text : texts) Week().AddCaptureItem(doc_.GetActionStore())->text = text;
  }
  // A block of no page whose actions are planned in the week, not committed.
  CVELMBlock& ScheduleBlock(const std::string& outcome, std::initializer_list<const char*> actions) {
    Plan& plan = doc_.plan();
    CVELMBlock& block = *plan.blocks.NewBlock();
    block.outcome = outcome;
    // The same cut at 50 characters that the nick name test expects of blocks made from captures;
    // a shorter outcome is kept whole.
    block.nickName = outcome.substr(0, 50);
    for (const char* text : actions) {
      CAction& action = *block.AddNewAction(plan.actions);
      action.text = text;
      // 30 * 60 is the planned time in seconds, half an hour. The last argument is what leaves the
      // action uncommitted; with true it would count as committed in the week.
      action.schedule.SetWeek(plan, june13_, true, 30 * 60, false);
    }
    // The page is given only the id. The block itself was made in the plan's block list, and the
    // returned reference points to it there.
    Week().AddScheduledBlockId(block.id);
    return block;
  }

  const Time june13_ = MakeLocalTime(1999, 6, 13);
  const Time june16_ = MakeLocalTime(1999, 6, 16);
};

TEST_F(WeeklyCapture, TheGoMenuAndTheStepButtonShowItUnderTheWeekNavigator) {
  GoTo(group::kWeekly, screen::kWeeklyCreate, june16_);
  Find<CWeeklyToolbar>("bar2").StepButton(command::kWeeklyCaptureStep)->click();
  EXPECT_EQ(view_.screen(), screen::kWeeklyCapture);
  // Leaves the weekly group first, so that the Go command has to change the group as well as the
  // screen.
  GoTo(group::kDaily, screen::kDailyCapture, june16_);
  frame_.RunCommand(command::kGoWeeklyCapture);
  EXPECT_EQ(view_.group(), group::kWeekly);
  EXPECT_EQ(view_.screen(), screen::kWeeklyCapture);
  EXPECT_TRUE(capture().isVisible());
  EXPECT_FALSE(Find<CModelPane>("weeklyCapturePrintPane").isVisible());
  EXPECT_EQ(screen().navigator()->centreButton()->text(), "This Week");
  EXPECT_EQ(Title(capture()), "Outcomes * Actions * Projects");
  EXPECT_EQ(Title(communications()), "Communications");
  EXPECT_EQ(Title(blockOutcomes()), "Velm Block Outcomes");
}

TEST_F(WeeklyCapture, PanesShareA603By400ScreenAboveTheOpenBlocksAcrossItsBottomQuarter) {
  Show();
  screen().resize(603, 400);
  // Across, 603 is two panes of 300 with a gap of 3. Down, the bottom quarter is 100 and another
  // gap of 3 lies under the navigator. The sizes are taken from the bar's real height, so the test
  // holds whatever that height is.
  const int top = screen().navigator()->GetBarHeight() + 3;
  const int upper = 400 - top - 100;
  // Whole-number division. With a bar 27 high, top is 30 and upper 270, so the communications get
  // 285 / 2 = 142. The outline then starts at 172 with no gap and is 270 - 142 - 3 = 125 high,
  // ending at 297, 3 above the open blocks. The capture pane ends at 297 too.
  const int communicationsHeight = (upper + 15) / 2;
  const struct {
    const char* pane;
    QWidget* widget;
    QRect expected;
  } cases[] = {
      {"capture", &capture(), QRect(0, top, 300, upper - 3)},
      {"communications", &communications(), QRect(303, top, 300, communicationsHeight)},
      {"outline", &outline(), QRect(303, top + communicationsHeight, 300, upper - communicationsHeight - 3)},
      {"block outcomes", &blockOutcomes(), QRect(0, 300, 603, 100)},
  };
  for (const auto& each : cases) EXPECT_EQ(each.widget->geometry(), each.expected) << each.pane;
  EXPECT_EQ(screen().navigator()->geometry(), QRect(0, 0, 603, screen().navigator()->GetBarHeight()));
}

TEST_F(WeeklyCapture, TwoFollowUpsLeadTheCommunicationsLightBlueAndReadOnly) {
  for (const char* text : {"Call Ann back", "Send Ben the contract"}) {
    // A follow-up is an ordinary action of the store; what makes it one is that its id is added to
    // the page's follow-ups.
    CAction& followUp = *doc_.GetActionStore().NewAction();
    followUp.text = text;
    Week().AddFollowUpId(followUp.id);
  }
  Week().AddCommItem(doc_.GetActionStore())->text = "Email the landlord";
  Show();
  const struct {
    const char* text;
    const char* colour;
    bool enabled;
  } rows[] = {{"Call Ann back", "light blue", false},
              {"Send Ben the contract", "light blue", false},
              {"Email the landlord", "white", true},
              {"<none>", "white", true}};
  // Stops the test on a wrong count, because the loop below indexes the lines by row.
  ASSERT_EQ(Grid(communications()).Lines().size(), std::size(rows));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Grid(communications()).Lines()[i], rows[i].text) << "row " << i;
    EXPECT_EQ(ColourName(communications().GetItemBkColor(0, 0, i)), rows[i].colour) << "row " << i;
    EXPECT_EQ(communications().IsItemEnabled(0, 0, i), rows[i].enabled) << "row " << i;
  }
  Grid(communications()).Click(0, 0, 1);
  EXPECT_EQ(Grid(communications()).cells().openEditor(), nullptr) << "a follow-up does not open for typing";
  Grid(communications()).Type(0, 0, 3, "Book the venue");
  EXPECT_EQ(Grid(communications()).Lines(),
            (Lines{"Call Ann back", "Send Ben the contract", "Email the landlord", "Book the venue", "<none>"}));
  Grid(communications()).Type(0, 0, 2, "");
  EXPECT_EQ(Week().GetCommItemCount(), 3);
  EXPECT_EQ(Week().GetFollowUpCount(), 2);
}

// Each capture becomes a block of the week with a role of its own whose one
// outcome is linked to it; the open blocks then list them.
TEST_F(WeeklyCapture, NewOutcomesMakeBlocksWithLinkedRolesListedInVelmBlockOutcomes) {
  Show();
  // The first capture comes in by typing, the other two behind the screen's back, which is why the
  // screen is shown again before the list is read.
  Grid(capture()).Type(0, 0, 0, "Write the book");
  AddCaptures({"Visit Mum", "Fix the roof"});
  Show();
  EXPECT_EQ(Grid(capture()).Lines(), (Lines{"Write the book", "Visit Mum", "Fix the roof", "<none>"}));
  EXPECT_EQ(capture().GetItemHeight(0, 0, 3), capture().GetLinesHeight(0, 0, 1)) << "the new row is a line high";

  const GridDriver grid = Grid(capture());
  grid.Click(0, 0, 0);
  // Each shift click stretches the selection from row 0, so that after the second one all three
  // captures are selected.
  grid.Click(0, 0, 1, Qt::ShiftModifier);
  grid.Click(0, 0, 2, Qt::ShiftModifier);
  menus_.Choose("New Outcome(s)");
  // The click falls on the middle row of the selection, and the command still has to take all
  // three captures and not just the one under the mouse.
  grid.RightClick(0, 0, 1);

  EXPECT_EQ(Grid(capture()).Lines(), Lines{"<none>"});
  EXPECT_TRUE(grid.cells().selection().empty());
  const CWeekPage& week = Week();
  // These two counts must hold before the loop, which dereferences block k and role k and pairs
  // them by index.
  ASSERT_EQ(week.GetBlockCount(), 3);
  ASSERT_EQ(week.GetRoleCount(), 3);
  for (int k = 0; k < 3; ++k) {
    const CVELMBlock& block = *week.GetBlock(k);
    const CWeekRole& role = *week.GetRoleAt(k);
    ASSERT_EQ(role.GetOutcomeCount(), 1) << "role " << k;
    EXPECT_TRUE(role.GetOutcomeAt(0)->linked) << "role " << k;
    EXPECT_EQ(role.GetOutcomeAt(0)->linkedBlockId, block.id) << "role " << k;
    EXPECT_EQ(role.GetOutcomeAt(0)->text, block.outcome) << "role " << k;
  }
  EXPECT_EQ(Grid(blockOutcomes()).Lines(), (Lines{"Write the book", "Visit Mum", "Fix the roof"}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ColourName(blockOutcomes().GetItemBkColor(0, 0, i)), "grey");
}

// The move to the next week is a capture's alone.
TEST_F(WeeklyCapture, OnlyTheCaptureMenuMovesItemsToTheNextWeek) {
  CVELMBlock& block = *Week().AddNewBlock(doc_.plan());
  block.outcome = "Garden ready";
  AddCaptures({"Buy seeds"});
  Week().AddCommItem(doc_.GetActionStore())->text = "Call the gardener";
  Show();
  // No choice is set for this click, so the menu is recorded and then dismissed without running a
  // command.
  Grid(communications()).RightClick(0, 0, 0);
  EXPECT_EQ(MenuLines(menus_.last().items), (Lines{"New Outcome(s)", "-", "New Action(s) in", "  Garden ready"}));
  menus_.Choose("Move Capture(s) to Next Week");
  // One click serves two checks: it records the menu's lines and runs the move chosen above, which
  // empties the list.
  Grid(capture()).RightClick(0, 0, 0);
  EXPECT_EQ(MenuLines(menus_.last().items),
            (Lines{"New Outcome(s)", "-", "New Action(s) in", "  Garden ready", "-", "Move Capture(s) to Next Week"}));
  EXPECT_EQ(Grid(capture()).Lines(), Lines{"<none>"});
  CWeekPage& next = *doc_.GetWeekList().FindWeek(MakeLocalTime(1999, 6, 20));
  ASSERT_EQ(next.GetCaptureItemCount(), 1);
  EXPECT_EQ(next.GetCaptureItem(doc_.GetActionStore(), 0)->text, "Buy seeds");
}

// A block scheduled into the week from elsewhere takes a new action for the
// whole week, from the capture list as from the communications.
TEST_F(WeeklyCapture, NewActionInAScheduledBlockIsCommittedForTheWeekFromEitherList) {
  CVELMBlock& block = ScheduleBlock("Kitchen painted", {"Buy paint"});
  const struct {
    const char* list;
    bool captures;
  } cases[] = {{"captures", true}, {"communications", false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.list);
    // A reference to the stored record, not a copy; the address comparison further down depends on
    // that.
    CAction& item =
        each.captures ? *Week().AddCaptureItem(doc_.GetActionStore()) : *Week().AddCommItem(doc_.GetActionStore());
    item.text = std::string("from ") + each.list;
    Show();
    CModelPane& pane = each.captures ? capture() : communications();
    // Chosen by the bare outcome, although MenuLines gives block names with two leading spaces.
    menus_.Choose("Kitchen painted");
    Grid(pane).RightClick(0, 0, 0);
    EXPECT_EQ(Grid(pane).Lines(), Lines{"<none>"});
    // Both passes use the same block, so the new action is looked for at the end: index 1 in the
    // first pass, after "Buy paint", and index 2 in the second. Comparing addresses shows that the
    // item itself joined the block and no copy was made.
    ASSERT_EQ(block.GetAction(doc_.GetActionStore(), block.GetActionCount() - 1), &item);
    EXPECT_TRUE(item.schedule.IsCommittedInWeek(june13_));
    // Day 0 is June 13 and day 6 is June 19, so the commitment has to cover the whole week and not
    // just one day of it.
    for (int d = 0; d < 7; ++d) EXPECT_TRUE(item.schedule.IsScheduledOn(AddDays(june13_, d))) << "day " << d;
  }
}

// Three actions planned in the week, one done: the outline shows the block
// and the two open ones; OK in the scheduler shows the whole screen afresh.
TEST_F(WeeklyCapture, TheOutlineRunsTheVelmBlockSchedulerForTheWeek) {
  CVELMBlock& block = ScheduleBlock("Home office ready", {"Order the desk", "Measure the room", "Run the cable"});
  // Index 1 is "Measure the room", which is why the outline expected below skips from the desk to
  // the cable.
  block.GetAction(doc_.GetActionStore(), 1)->done = true;
  Show();
  EXPECT_EQ(Grid(outline()).Lines(), (Lines{"Home office ready", "Order the desk", "Run the cable"}));
  const Lines colours{"pale yellow", "light blue", "light blue"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ColourName(outline().GetItemBkColor(0, 0, i)), colours[i]) << "row " << i;
  EXPECT_FALSE(outline().IsItemEnabled(0, 0, 0));
  EXPECT_EQ(Grid(blockOutcomes()).Lines(), Lines{}) << "nothing committed in the week yet";

  ScopedScriptedDialogs scripted;
  // One answer per run, used in order: nullopt cancels the first scheduler, AllActions is the OK
  // of the second. They have to be in place before the double click that opens it.
  scripted.dialogs.commits = {std::nullopt, block_scheduler::Commit::AllActions};
  Grid(outline()).DoubleClick(0, 0, 2);
  ASSERT_EQ(scripted.dialogs.schedulerRuns.size(), 1u);
  EXPECT_EQ(scripted.dialogs.schedulerRuns[0].blockId, block.id);
  EXPECT_TRUE(scripted.dialogs.schedulerRuns[0].weekly);
  // The scheduler gets the first day of the week, although the screen is showing June 16.
  EXPECT_EQ(scripted.dialogs.schedulerRuns[0].date, june13_);
  EXPECT_EQ(Grid(outline()).Lines().size(), 3u) << "Cancel changes nothing";

  menus_.Choose("Velm Block Scheduler...");
  Grid(outline()).RightClick(0, 0, 1);
  ASSERT_EQ(scripted.dialogs.schedulerRuns.size(), 2u);
  EXPECT_EQ(view_.group(), group::kWeekly);
  EXPECT_EQ(view_.screen(), screen::kWeeklyCapture);
  // Showing the screen afresh must keep the user's own date and not jump to the start of the week.
  EXPECT_EQ(view_.date(), june16_);
  EXPECT_EQ(Grid(outline()).Lines(), Lines{"Home office ready"}) << "its done action stays planned and uncommitted";
  EXPECT_EQ(Grid(blockOutcomes()).Lines(), Lines{"Home office ready"}) << "the screen was shown afresh";
}

// The open blocks of screens 201 and 202 follow the one program-wide switch.
TEST_F(WeeklyCapture, ViewOutcomeByNickNameSwitchesTheOpenBlocksOfBothScreens) {
  // Exactly 60 characters, so the nick name is really shorter than the outcome: cut at 50, it ends
  // in "for sum".
  const std::string sixty = "Garden replanted with herbs and vegetables for summer meals!";
  AddCaptures({sixty.c_str(), "Done already"});
  Show();
  const GridDriver grid = Grid(capture());
  grid.Click(0, 0, 0);
  grid.Click(0, 0, 1, Qt::ShiftModifier);
  menus_.Choose("New Outcome(s)");
  grid.RightClick(0, 0, 0);
  // Set on the record directly, with no screen involved. Block 1 came from "Done already", and
  // both screens are shown again before their lists are read.
  Week().GetBlock(1)->accomplished = true;
  CModelPane& rolesScreenPane = Find<CModelPane>("weeklyRolesBlockOutcomesPane");
  GoTo(group::kWeekly, screen::kWeeklyRolesWithActions, june16_);
  EXPECT_EQ(Grid(rolesScreenPane).Lines(), Lines{sixty}) << "an accomplished block is not listed";
  Show();
  EXPECT_EQ(Grid(blockOutcomes()).Lines(), Lines{sixty});

  menus_.Choose("View Outcome by Nick Name");
  Grid(blockOutcomes()).RightClick(0, 0, 0);
  EXPECT_EQ(doc_.showNickNames, 1);
  EXPECT_EQ(Grid(blockOutcomes()).Lines(), Lines{sixty.substr(0, 50)});
  GoTo(group::kWeekly, screen::kWeeklyRolesWithActions, june16_);
  EXPECT_EQ(Grid(rolesScreenPane).Lines(), Lines{sixty.substr(0, 50)});
  // Nothing is chosen here, so the menu closes without effect. It now offers the way back to the
  // full text, which shows that this screen reads the switch set on the other one.
  Grid(rolesScreenPane).RightClick(0, 0, 0);
  EXPECT_EQ(MenuLines(menus_.last().items), Lines{"View Outcome by Full Text"});
}

TEST_F(WeeklyCapture, APalmMemoCategoryImportsIntoTheWeeksCaptures) {
  // The 4 in the memo ties it to the category numbered 4. The files are written before the screen
  // is shown and its Palm state is checked.
  WritePalmUser({{4, "Errands", "Err"}}, {{"Buy stamps. Post the parcel", 4, 0}});
  Show();
  ASSERT_TRUE(view_.Palm().available);
  menus_.Choose("Errands");
  Grid(capture()).RightClick(0, 0, 0);
  // The memo is split at its full stop: the stop is dropped, but the space after it stays at the
  // front of the second capture.
  EXPECT_EQ(Grid(capture()).Lines(), (Lines{"Buy stamps", " Post the parcel", "<none>"}));
  EXPECT_EQ(Week().GetCaptureItemCount(), 2);
  EXPECT_EQ(ui_.messageTexts(), Lines{"Capture from Palm III(TM) Organizer complete."});
}

// Where a text begins on its printed line: the halves of the page.
std::size_t ColumnOf(const std::string& page, const std::string& text) {
  const std::size_t at = page.find(text);
  if (at == std::string::npos) return std::string::npos;
  const std::size_t lineStart = page.rfind('\n', at);
  return lineStart == std::string::npos ? at : at - lineStart - 1;
}

// A week without captures still prints its scheduled blocks and their
// actions on the left, the communications on the right.
TEST_F(WeeklyCapture, PrintScreenGivesTheScheduledBlocksLeftAndTheCommunicationsRight) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  ScheduleBlock("Home studio ready", {"Order the desk"});
  ScheduleBlock("Quarterly report", {"Collect the numbers", "Draft the summary"});
  Week().AddCommItem(doc_.GetActionStore())->text = "Email Ben";
  Show();
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  const std::string& page = pages[0];
  for (const char* text :
       {"MASTER PLAN", "WEEK OF JUN 13, 1999", "OUTCOMES * ACTIONS * PROJECTS", "COMMUNICATIONS", "Home studio ready",
        "Order the desk", "Quarterly report", "Collect the numbers", "Draft the summary", "Email Ben"}) {
    EXPECT_NE(page.find(text), std::string::npos) << text;
  }
  // Blocks print in the order in which they were added to the week.
  EXPECT_LT(page.find("Home studio ready"), page.find("Quarterly report"));
  const std::string leftTitle = "OUTCOMES * ACTIONS * PROJECTS";
  // The column just past the left heading serves as the border between the halves. The heading is
  // 29 characters long, so if it starts at column 4 the border is 33.
  const std::size_t leftHalfEnd = ColumnOf(page, leftTitle) + leftTitle.size();
  for (const char* left : {"Home studio ready", "Collect the numbers"})
    EXPECT_LT(ColumnOf(page, left), leftHalfEnd) << left;
  for (const char* right : {"COMMUNICATIONS", "Email Ben"}) EXPECT_GT(ColumnOf(page, right), leftHalfEnd) << right;
}

TEST_F(WeeklyCapture, PrintSectionBeginsWithTheCapturePageOfTheSampleWeek) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  // Replaces the whole plan, so it has to come before Show(), and references into the old plan
  // must not be used after it.
  doc_.plan() = SamplePlan(june16_);
  Show();
  SaveScreenshot(frame_, "weekly-capture");
  const std::vector<std::string> pages = PrintToPdf(command::kPrintSection);
  // At least two pages, because pages[1] is read below; how many more follow depends on the sample
  // plan.
  ASSERT_GE(pages.size(), 2u);
  for (const char* text :
       {"MASTER PLAN", "COMMUNICATIONS", "Renew the car insurance", "Client workshop materials ready",
        "Print the handouts", "Ann: decision on the new contract"}) {
    EXPECT_NE(pages[0].find(text), std::string::npos) << text;
  }
  EXPECT_EQ(pages[1].find("COMMUNICATIONS"), std::string::npos) << "the capture page comes once";
  EXPECT_NE(pages[1].find("Spring newsletter"), std::string::npos) << "the week's Master Plan follows";
}

}  // namespace
}  // namespace velm::test
