// The Commit by weeks (404) and Commit by days (407) screens driven as a
// user drives them, and the project timeline they print.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "core/action.h"
#include "core/block_list.h"
#include "core/week_list.h"
#include "core/week_page.h"
#include "framework/cell_grid.h"
#include "framework/column_header_bar.h"
#include "platform/date_format.h"
#include "projects/block_titles.h"
#include "projects/commit_timeline.h"
#include "projects/screens/commit_panes.h"
#include "projects/screens/commit_screens.h"
#include "tests/core/scripted_planner_dialogs.h"
#include "tests/projects/screens/project_screen_test.h"

namespace velm::test {
namespace {

// TimeSpan counts seconds, so two of these show as "2h" in a cell.
constexpr TimeSpan kHour = 3600;
using Outcomes = CommitOutcomes;

// Drives the two commit screens through their panes. ShowProject fills the document and opens a
// screen; List and Cells then act on the outcomes pane at the left and the week or day grid beside
// it. In both panes, item 0 of a row is the outcome itself and the items after it are its actions.
// Duration questions are answered from a script that a test fills before it clicks.
class CommitScreenTest : public ProjectScreenTest {
 protected:
  // A project of the weeks, current and shown on the screen; its first
  // block has a must action, a plain one and a done must one.
  CVELMProject& ShowProject(int weeks, int screen = screen::kProjectCommitWeeks, Time start = 0) {
    // Each call adds another project and points block_ at that one's first block, so a test may
    // call it repeatedly in a loop.
    CVELMProject& project = AddProject("Launch", weeks);
    // A start of 0 means none was given and keeps the one AddProject set.
    if (start != 0) project.start = start;
    Plan& plan = doc_.plan();
    block_ = project.AddNewBlock(plan.blocks, true);
    block_->nickName = "Ship it";
    const struct {
      const char* text;
      bool must;
      bool done;
    } actions[] = {{"Write the copy", true, false}, {"Call the printer", false, false}, {"Book the hall", true, true}};
    for (const auto& a : actions) {
      CAction* action = block_->AddNewAction(plan.actions);
      action->text = a.text;
      action->must = a.must;
      action->done = a.done;
    }
    // A second block gives the renumbering test something to change places with.
    CVELMBlock* second = project.AddNewBlock(plan.blocks, false);
    second->nickName = "Tell the press";
    // The list shows composed titles, so they are made after the nicknames are set and before the
    // screen opens.
    ComposeProjectTitles(project, plan.blocks);
    // The project has to be current before the screen is opened, because the screen shows the
    // current project.
    view_.SetCurrentProject(project.id);
    GoTo(group::kProject, screen, today_);
    return project;
  }

  // Finds the screen by its object name, so any value other than the weeks screen leads to the
  // days screen.
  CProjectCommitScreen& Screen(int screen) {
    return Find<CProjectCommitScreen>(screen == screen::kProjectCommitWeeks ? "projectCommitWeeksScreen"
                                                                            : "projectCommitDaysScreen");
  }
  GridDriver List(int screen = screen::kProjectCommitWeeks) { return Grid(*Screen(screen).outcomes()); }
  GridDriver Cells(int screen = screen::kProjectCommitWeeks) { return Grid(*Screen(screen).grid()); }

  // Reads the titles from the header bar itself, so the tests see what the user sees, including
  // the last column, Resources.
  static QStringList Titles(const CColumnHeaderBar& bar) {
    QStringList titles;
    for (int c = 0; c < bar.GetColumnCount(); ++c) {
      QString title;
      bar.GetColumnTitle(c, &title);
      titles << title;
    }
    return titles;
  }

  // Must be declared before durationScope_, which holds a reference to it; members are destroyed
  // in reverse order, so the scope ends first.
  ScriptedPlannerDialogs dialogs_;
  ScopedScreenService<DurationDialog> durationScope_{dialogs_};
  CVELMBlock* block_ = nullptr;
};

// There is one column per week or day, plus Resources: 156 weeks give 157 columns by weeks and 7 *
// 156 + 1 = 1093 by days. The smallest width is 80 for a week or 40 for a day, plus 150 for
// Resources, so 156 * 80 + 150 = 12630.
TEST_F(CommitScreenTest, ColumnsAndScrollWidthFollowTheProjectLength) {
  const struct {
    const char* name;
    int screen;
    CommitScale scale;
    int weeks;
    int columns;
    int minWidth;
  } cases[] = {
      {"one week by weeks", screen::kProjectCommitWeeks, CommitScale::Weeks, 1, 2, 230},
      {"156 weeks by weeks", screen::kProjectCommitWeeks, CommitScale::Weeks, 156, 157, 12630},
      {"one week by days", screen::kProjectCommitDays, CommitScale::Days, 1, 8, 430},
      {"156 weeks by days", screen::kProjectCommitDays, CommitScale::Days, 156, 1093, 43830},
  };
  for (const auto& c : cases) {
    ShowProject(c.weeks, c.screen);
    CCommitPane& grid = *Screen(c.screen).grid();
    ASSERT_EQ(grid.GetColumnCount(), c.columns) << c.name;
    int width = 0;
    for (int column = 0; column < c.columns; ++column) width += grid.GetColumnWidth(column);
    EXPECT_EQ(CommitGrid::MinWidth(*projects().GetCurrentProject(), c.scale), c.minWidth) << c.name;
    // Week titles may widen their columns in a larger font, never narrow them.
    EXPECT_GE(width, std::max(c.minWidth, grid.GetHeaderBar()->width())) << c.name;
    EXPECT_GE(grid.GetColumnWidth(c.columns - 1), 150) << c.name << ": Resources keeps its room";
    EXPECT_EQ(Screen(c.screen).header()->GetColumnCount(), c.columns) << c.name;
    // By days, one week title spans seven columns, so titles and grid columns match one to one
    // only by weeks.
    if (c.scale == CommitScale::Weeks) {
      CColumnHeaderBar& titles = *Screen(c.screen).header()->GetHeaderBar();
      // Stops before the last column, since Resources is not a week.
      for (int column = 0; column + 1 < c.columns; ++column) {
        EXPECT_EQ(titles.GetColumnWidth(column), grid.GetColumnWidth(column))
            << c.name << ": the week title stands over its column " << column;
      }
    }
  }
}

TEST_F(CommitScreenTest, TheGridScrollsTheHeaderAndTheListWithIt) {
  // The longest project is used so that the grid is wider than its window; the check on the scroll
  // bar's maximum makes sure there is something to scroll.
  ShowProject(156);
  CCommitPane& grid = *Screen(screen::kProjectCommitWeeks).grid();
  QScrollBar* bar = grid.GetGrid()->horizontalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  // Pages the bar as a user's click would, instead of scrolling the grid directly.
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  const int x = grid.GetGrid()->scrollX();
  EXPECT_GT(x, 0);
  EXPECT_EQ(Screen(screen::kProjectCommitWeeks).header()->GetGrid()->scrollX(), x);
}

// Sun 10/20/2002; the clocks go back on 10/27.
TEST_F(CommitScreenTest, TitlesKeepTheirCalendarDaysAcrossTheAutumnChange) {
  const Time start = MakeLocalTime(2002, 10, 20);
  // Week 3 starts 14 calendar days after 10/20, on 11/3. Adding 14 times 24 hours would end an
  // hour short, late on 11/2, because 10/27 lasts 25 hours; the titles would then be a day off.
  ShowProject(3, screen::kProjectCommitWeeks, start);
  EXPECT_EQ(Titles(*Screen(screen::kProjectCommitWeeks).header()->GetHeaderBar()),
            (QStringList{"10/20 - 10/26", "10/27 - 11/2", "11/3 - 11/9", "Resources"}));

  GoTo(group::kProject, screen::kProjectCommitDays, today_);
  CCommitPane& header = *Screen(screen::kProjectCommitDays).header();
  EXPECT_EQ(Titles(*header.GetHeaderBar()),
            (QStringList{"Oct 20 - Oct 26", "Oct 27 - Nov 02", "Nov 03 - Nov 09", "Resources"}));
  QStringList days;
  // Three weeks have 21 day columns. A missing text becomes "?", so it fails the comparison below
  // instead of stopping the test.
  for (int c = 0; c < 21; ++c) days << header.GetItemText(0, c, 0, false).value_or("?");
  EXPECT_EQ(days.mid(0, 9), (QStringList{"20", "21", "22", "23", "24", "25", "26", "27", "28"}));
  // Column 12 is 12 days after Oct 20, which is Nov 1.
  EXPECT_EQ(days.mid(12, 3), (QStringList{"01", "02", "03"}));
  EXPECT_EQ(header.GetColumnWidth(0), 40);
}

TEST_F(CommitScreenTest, ViewModesChooseTheRowsTheMenuAndTheEnabledCells) {
  ShowProject(4);
  const struct {
    const char* name;
    int command;
    std::vector<std::string> outcomeRows;
    bool numbersEnabled;
  } cases[] = {
      {"outcomes only", command::kViewOutcomesOnly, {"Ship it"}, true},
      {"must actions", command::kViewMustActions, {"Ship it", "Write the copy", "Book the hall"}, false},
      {"all actions", command::kViewAllActions,
       {"Ship it", "Write the copy", "Call the printer", "Book the hall"}, true},
  };
  // The order of the cases matters: the last one leaves all actions on view, and the colour checks
  // after the loop rely on it.
  for (const auto& c : cases) {
    List().Choose(0, Outcomes::kOutcome, 0, c.command);
    EXPECT_EQ(doc_.actionView, c.command) << c.name;
    List().RightClick(0, Outcomes::kOutcome, 0);
    // The mode in force is greyed in its own menu, which is how the user can tell which one is
    // active.
    EXPECT_FALSE(FindMenuCommand(menus_.last().items, c.command)->enabled) << c.name;
    std::vector<std::string> rows;
    for (int i = 0; i < List().Items(0, Outcomes::kOutcome); ++i) {
      const std::string text = List().Text(0, Outcomes::kOutcome, i);
      // The outcome row shows the composed title: "(-) Ship it".
      rows.push_back(i == 0 ? text.substr(text.find(") ") + 2) : text);
    }
    EXPECT_EQ(rows, c.outcomeRows) << c.name;
    // The grid must hold as many items as the list, or the cells would no longer stand beside
    // their outcome and actions.
    EXPECT_EQ(Cells().pane().GetItemCount(0, 0), static_cast<int>(c.outcomeRows.size())) << c.name;
    // Numbers are closed while only must actions are shown, so renumbering is not on offer in that
    // mode.
    EXPECT_EQ(List().Enabled(0, Outcomes::kNumber, 0), c.numbersEnabled) << c.name;
    EXPECT_FALSE(List().Enabled(0, Outcomes::kOutcome, 0)) << c.name;
  }
  // A done action's row is grey and closed; an open one's is white.
  EXPECT_FALSE(List().Enabled(0, Outcomes::kNumber, 3));
  // Item 3 is "Book the hall", which is done; item 1 is still open, and item 0 is the outcome row.
  EXPECT_EQ(List().Color(0, Outcomes::kOutcome, 3), kPaletteGrey);
  EXPECT_EQ(List().Color(0, Outcomes::kOutcome, 1), kPaletteWhite);
  EXPECT_EQ(List().Color(0, Outcomes::kOutcome, 0), kPalettePaleYellow);
}

TEST_F(CommitScreenTest, TheNumberPopUpRenumbersAndIsSilentWithMustActions) {
  ShowProject(4);
  List().Choose(0, Outcomes::kOutcome, 0, command::kViewAllActions);
  // The answer is queued before the click that opens the menu. Giving the first block number 2
  // puts it second, so row 0 now shows the other block with number 1.
  menus_.Choose("2");
  List().Click(0, Outcomes::kNumber, 0);
  EXPECT_EQ(List().Text(0, Outcomes::kNumber, 0), "1") << "the second block moved up";
  List().Choose(0, Outcomes::kOutcome, 0, command::kViewMustActions);
  // Counting the menus before and after the click shows that none opened. The click must not raise
  // a message either.
  const std::size_t shown = menus_.shown.size();
  List().Click(0, Outcomes::kNumber, 0);
  EXPECT_EQ(menus_.shown.size(), shown);
  EXPECT_TRUE(ui_.messages().empty());
}

// The cases run on one cell and build on each other: two hours are planned, a cancel keeps them,
// and an answer of zero takes the block off the week. No answer and zero are thus different
// things.
TEST_F(CommitScreenTest, AWeekCellAsksForTheTimeAndPutsTheBlockOnThatWeek) {
  CVELMProject& project = ShowProject(4);
  const Time week2 = ProjectWeek(project, 1);
  const struct {
    const char* name;
    std::optional<TimeSpan> answer;
    std::string shown;
    bool onWeekPage;
  } cases[] = {{"two hours", 2 * kHour, "2h", true},
               {"cancel", std::nullopt, "2h", true},
               {"nothing: no longer planned", TimeSpan{0}, "", false}};
  for (const auto& c : cases) {
    dialogs_.durations.push_back(c.answer);
    Cells().Click(0, 1, 0);
    EXPECT_EQ(Cells().Text(0, 1, 0), c.shown) << c.name;
    // The week may have no page at all, so a null page counts as not listed.
    const CWeekPage* page = doc_.plan().weeks.FindWeek(week2);
    // A block stands in the week page's order as its negated id, so the search is for -id.
    const bool listed = page && std::count(page->GetBlockOrder().begin(), page->GetBlockOrder().end(), -block_->id);
    EXPECT_EQ(listed, c.onWeekPage) << c.name;
  }
  // The dialog opens with the time already planned: nothing at first, then the two hours, which
  // were still there after the cancel.
  EXPECT_EQ(dialogs_.durationPresets, (std::vector<TimeSpan>{0, 2 * kHour, 2 * kHour}));
  EXPECT_EQ(Cells().Text(0, 0, 0), "") << "other weeks stay empty";
  // A week planned with no time shows stars, and cancelling leaves them.
  block_->GetAction(doc_.plan().actions, 0)->schedule.SetWeek(doc_.plan(), week2, true, 0, false);
  dialogs_.durations.push_back(std::nullopt);
  Cells().Click(0, 1, 1);
  EXPECT_EQ(Cells().Text(0, 1, 1), "****");
}

TEST_F(CommitScreenTest, ADayCellAsksForTheTimeOfThatDay) {
  CVELMProject& project = ShowProject(2, screen::kProjectCommitDays);
  dialogs_.durations.push_back(2 * kHour);
  // Columns count from 0, so 9 is 7 + 2, the third day of week 2. Item 2 is the second action,
  // since item 0 is the outcome row.
  Cells(screen::kProjectCommitDays).Click(0, 9, 2);  // "Call the printer", Tuesday of week 2
  EXPECT_EQ(Cells(screen::kProjectCommitDays).Text(0, 9, 2), "2h");
  // Item 2 in the grid is action 1 in the block, one less because of the outcome row.
  const CAction* action = block_->GetAction(doc_.plan().actions, 1);
  EXPECT_TRUE(action->schedule.IsScheduledOn(ProjectDay(project, 9)));
  dialogs_.durations.push_back(std::nullopt);
  Cells(screen::kProjectCommitDays).Click(0, 9, 2);
  EXPECT_EQ(Cells(screen::kProjectCommitDays).Text(0, 9, 2), "2h") << "cancel leaves it";
  // Every action is listed, whatever 404 shows; the list is read-only.
  EXPECT_EQ(List(screen::kProjectCommitDays).Items(0, Outcomes::kOutcome), 4);
  EXPECT_EQ(List(screen::kProjectCommitDays).Text(0, Outcomes::kOutcome, 0), "Ship it");
  EXPECT_FALSE(List(screen::kProjectCommitDays).Enabled(0, Outcomes::kNumber, 0));
}

// With two weeks, columns 0 and 1 are the weeks and column 2 is Resources. Text typed on item 0
// belongs to the block, and text on item 1 to its first action.
TEST_F(CommitScreenTest, ResourcesAreTypedInPlaceOnOutcomeAndActionRows) {
  ShowProject(2);
  Cells().Type(0, 2, 0, "Hall, printer");
  Cells().Type(0, 2, 1, "Copywriter");
  EXPECT_EQ(block_->resources, "Hall, printer");
  EXPECT_EQ(block_->GetAction(doc_.plan().actions, 0)->resources, "Copywriter");
}

TEST_F(CommitScreenTest, ALongResourcesTextMakesTheRowTallInBothPanes) {
  ShowProject(1);
  // The height before typing is the measure for the row growing.
  const int line = Cells().pane().GetItemHeight(0, 0, 0);
  Cells().Type(0, 1, 0, std::string(400, 'x') + " " + std::string(400, 'y'));
  const int tall = Cells().pane().GetItemHeight(0, 0, 0);
  EXPECT_GT(tall, line);
  // The text stands only in the grid, but the list has to take over the height, or the rows below
  // would no longer line up.
  EXPECT_EQ(List().pane().GetItemHeight(0, 1, 0), tall);
}

TEST_F(CommitScreenTest, CaptureAndTheOtherTimelineAreOneRightClickAway) {
  CVELMProject& project = ShowProject(3);
  // Column 1 is the second week, so the capture screen opens on that week rather than on today.
  // The jump leaves the commit screen, which is why the test goes back before each further try.
  Cells().Choose(0, 1, 0, "Go to Weekly Capture");
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kWeekly, screen::kWeeklyCapture, ProjectWeek(project, 1)}));
  GoTo(group::kProject, screen::kProjectCommitWeeks, today_);
  Cells().Choose(0, 3, 0, "Go to Weekly Capture");
  EXPECT_EQ(view_.Shown().date, ProjectWeek(project, 3)) << "Resources: the week after the last";

  GoTo(group::kProject, screen::kProjectCommitWeeks, today_);
  List().Choose(0, Outcomes::kOutcome, 0, "View Daily Project Timeline");
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kProject, screen::kProjectCommitDays, today_}));
  // Column 0 by days is the first day, so daily capture opens on the project's start.
  Cells(screen::kProjectCommitDays).Choose(0, 0, 0, "Go to Daily Capture");
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kDaily, screen::kDailyCapture, project.start}));
  GoTo(group::kProject, screen::kProjectCommitDays, today_);
  List(screen::kProjectCommitDays).Choose(0, Outcomes::kOutcome, 0, "View Weekly Project Timeline");
  EXPECT_EQ(view_.Shown().screen, screen::kProjectCommitWeeks);
  EXPECT_EQ(MenuLines(menus_.last().items), (std::vector<std::string>{"View Weekly Project Timeline"}));
}

TEST_F(CommitScreenTest, AFlaggedBlockIsShownOnArrivalOnce) {
  ShowProject(2);
  Plan& plan = doc_.plan();
  CVELMProject& project = *projects().GetCurrentProject();
  // Enough rows to push the last block below the visible part, so showing it requires scrolling.
  for (int n = 0; n < 30; ++n) project.AddNewBlock(plan.blocks, false)->nickName = "Filler";
  CVELMBlock* last = project.AddNewBlock(plan.blocks, false);
  last->reveal = true;
  // The flag is acted on when the screen is entered, so the test leaves and returns. Clearing it
  // on arrival keeps a later visit from jumping to the block again.
  GoTo(group::kHome, screen::kDefault, today_);
  GoTo(group::kProject, screen::kProjectCommitWeeks, today_);
  EXPECT_FALSE(last->reveal);
  const int y = Cells().cells().scrollY();
  EXPECT_GT(y, 0);
  EXPECT_EQ(List().cells().scrollY(), y) << "the list follows the grid";
}

TEST_F(CommitScreenTest, ModifyProjectRebuildsTheColumns) {
  CVELMProject& project = ShowProject(2);
  project.weeks = 5;
  // Changing the length alone does not tell the screen; this call makes it rebuild the grid and
  // header with five weeks and Resources.
  view_.ProjectModified();
  EXPECT_EQ(Screen(screen::kProjectCommitWeeks).grid()->GetColumnCount(), 6);
  EXPECT_EQ(Screen(screen::kProjectCommitWeeks).header()->GetHeaderBar()->GetColumnCount(), 6);
}

// Loading a plan sets the action view to must actions: the screen shows
// what Print Screen then prints, not a mode of its own.
TEST_F(CommitScreenTest, AfterOpeningAPlanTheScreenFollowsTheDocumentsActionView) {
  ShowProject(2);
  // Chosen so that the view differs from the one loading sets; otherwise the test could not see
  // the reset.
  List().Choose(0, Outcomes::kOutcome, 0, command::kViewAllActions);
  const std::string path = folder_.Path("plan.kvx");
  ASSERT_TRUE(doc_.OnSaveDocument(path));
  ASSERT_TRUE(doc_.OnOpenDocument(path));
  GoTo(group::kProject, screen::kProjectCommitWeeks, today_);
  EXPECT_EQ(doc_.actionView, command::kViewMustActions);
  // The outcome and its two must actions. "Call the printer" is not a must action, so it is
  // missing here and on the printed page.
  EXPECT_EQ(List().Items(0, Outcomes::kOutcome), 3);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_FALSE(pages.empty());
  EXPECT_NE(pages[0].find("Write the copy"), std::string::npos);
  EXPECT_EQ(pages[0].find("Call the printer"), std::string::npos);
}

// Counts the pages that contain the text, not how often it occurs. A result equal to the number of
// pages means that none lacks it.
std::size_t Count(const std::vector<std::string>& pages, const std::string& text) {
  return std::count_if(pages.begin(), pages.end(),
                       [&text](const std::string& page) { return page.find(text) != std::string::npos; });
}

// Every week of a project prints, however long it is.
TEST_F(CommitScreenTest, TheTimelinePrintsEveryWeekOfTheProject) {
  const struct {
    int weeks;
    // The weeks divided by four, rounded up: 30 weeks need 8 pages, the last one partly filled.
    // The timeline page comes on top of these.
    int fourWeekPages;
  } cases[] = {{5, 2}, {30, 8}, {40, 10}};
  for (const auto& c : cases) {
    CVELMProject& project = ShowProject(c.weeks);
    const std::vector<std::string> byWeeks = PrintToPdf(command::kPrintScreen);
    ASSERT_EQ(static_cast<int>(byWeeks.size()), 1 + c.fourWeekPages) << c.weeks << " weeks";
    EXPECT_NE(byWeeks[0].find("RESOURCES"), std::string::npos);
    // Column titles print in capitals.
    std::string lastWeek = WeekRangeTitle(project, c.weeks - 1, "%b %d");
    std::transform(lastWeek.begin(), lastWeek.end(), lastWeek.begin(), ::toupper);
    EXPECT_NE(byWeeks.back().find(lastWeek), std::string::npos) << c.weeks << " weeks: " << lastWeek;
    EXPECT_EQ(Count(byWeeks, "PROJECT TIMELINE"), byWeeks.size());

    GoTo(group::kProject, screen::kProjectCommitDays, today_);
    const std::vector<std::string> byDays = PrintToPdf(command::kPrintScreen);
    // By days, each week has a page of its own after the timeline page, so 40 weeks give 41 pages.
    ASSERT_EQ(static_cast<int>(byDays.size()), 1 + c.weeks) << c.weeks << " weeks by day";
    // Days count from 0, so the last day of five weeks is 7 * 5 - 1 = 34.
    std::string lastDay = FormatLocalTime(ProjectDay(project, 7 * c.weeks - 1), "%b %d");
    std::transform(lastDay.begin(), lastDay.end(), lastDay.begin(), ::toupper);
    EXPECT_NE(byDays.back().find(lastDay), std::string::npos);
    // Every action by day, must actions only on the four-week pages.
    EXPECT_NE(byDays[1].find("Call the printer"), std::string::npos);
    EXPECT_EQ(byWeeks[1].find("Call the printer"), std::string::npos);
    EXPECT_NE(byDays[1].find("Su"), std::string::npos);
  }
}

// Print Section ends with the weekly timeline, never the daily one.
TEST_F(CommitScreenTest, PrintSectionEndsWithTheFourWeekPages) {
  ShowProject(5);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintSection);
  // Makes sure there are three pages to take from the end, and at least one other page before
  // them.
  ASSERT_GE(pages.size(), 4u);
  const std::vector<std::string> last(pages.end() - 3, pages.end());
  EXPECT_EQ(Count(last, "PROJECT TIMELINE"), 3u);
  // Five weeks give the timeline page and two four-week pages. Finding three in the last three
  // pages and three in the whole section shows that they come at the end and nowhere else.
  EXPECT_EQ(Count(pages, "PROJECT TIMELINE"), 3u);
  EXPECT_NE(last[0].find("RESOURCES"), std::string::npos);
}

TEST_F(CommitScreenTest, AFiveWeekProjectsSecondPageHasOneDatedWeek) {
  const Time start = MakeLocalTime(2002, 3, 3);
  ShowProject(5, screen::kProjectCommitWeeks, start);
  dialogs_.durations.push_back(90 * 60);
  // Column 4 is week 5, which starts 28 days after Mar 3, on Mar 31. It is the first week on the
  // second four-week page.
  Cells().Click(0, 4, 0);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  // Must hold before the pages are read by index: the timeline, weeks 1 to 4, then week 5.
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_NE(pages[1].find("MAR 03 - MAR 09"), std::string::npos);
  EXPECT_NE(pages[2].find("MAR 31 - APR 06"), std::string::npos);
  // A sixth week would begin on Apr 7. The project ends before it, so that column carries no date.
  EXPECT_EQ(pages[2].find("APR 07"), std::string::npos);
  EXPECT_NE(pages[2].find("90m"), std::string::npos);
  EXPECT_EQ(pages[1].find("90m"), std::string::npos) << "week 5 is on the second page only";
}

}  // namespace
}  // namespace velm::test
