// The Enterprise group as a user drives it: the Go menu, the screen
// selector and the project chooser of the monthly overview.
#include <gtest/gtest.h>

#include "categories/screens/key_results_monthly_screen.h"
#include "categories/screens/master_commit_screen.h"
#include "framework/column_header_bar.h"
#include "framework/picture_button.h"
#include "projects/screens/select_project_dlg.h"
#include "tests/categories/screens/enterprise_screen_test.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

using Lines = std::vector<std::string>;

// Answers for the project dialog without opening it. The answer is a zero-based place in the
// project list; while it is unset the dialog counts as cancelled.
class ScriptedSelect : public SelectProjectDialog {
 public:
  std::optional<int> SelectProject(const CProjectList&) override { return answer; }
  std::optional<int> answer;
};

class EnterpriseGroup : public EnterpriseScreenTest {
 protected:
  CKeyResultsMonthlyGrid& overview() { return Find<CKeyResultsMonthlyGrid>("keyResultsMonthlyGrid"); }
  // Sums the cells of the twelve months; 0 tells that the overview shows no key result at all.
  int OverviewCells() {
    int cells = 0;
    for (int c = 0; c < 12; ++c) cells += overview().GetItemCount(0, c);
    return cells;
  }
};

TEST_F(EnterpriseGroup, TheGoMenuAndTheSelectorShowEachScreenUnderItsName) {
  struct Case {
    int goCommand;
    int screen;
    const char* caption;
  };
  const Case cases[] = {{command::kGoMasterCommit, screen::kMasterCommit, "Master Commit Screen"},
                        {command::kGoKeyResultsTracking, screen::kKeyResultsTracking, "Key Results Tracking"},
                        {command::kGoLeverageMaster, screen::kLeverageMaster, "Leverage Master"},
                        {command::kGoKeyResultsOverview, screen::kKeyResultsOverview, "Key Results Monthly Overview"}};
  for (const Case& c : cases) {
    RunCommand(c.goCommand);
    EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kEnterprise, c.screen, doc_.dailyDate})) << c.screen;
    // Goes through the four windows of the frame: the one asked for must be visible and the other
    // three hidden.
    for (const Case& other : cases) {
      EXPECT_EQ(frame().screenWindow(other.screen)->isVisible(), other.screen == c.screen) << c.screen;
    }
    EXPECT_EQ(selector().text(), c.caption);
    EXPECT_TRUE(banner().PictureFor(c.screen)->isVisible());
    EXPECT_EQ(chooser().isVisible(), c.screen == screen::kKeyResultsOverview) << c.screen;
  }
  Drop(selector());
  EXPECT_EQ(MenuLines(menus_.last().items), (Lines{"Master Commit Screen", "Key Results Tracking", "Leverage Master",
                                                   "Key Results Monthly Overview*"}));

  // Moves the daily date away from today: the Go menu above dated its screens by the daily date,
  // while the selector must use today.
  doc_.dailyDate = MakeLocalTime(1999, 1, 4);
  Drop(selector(), command::kEnterpriseLeverageMaster);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kEnterprise, screen::kLeverageMaster, today_})) << "dated today";

  GoTo(group::kDaily, screen::kDailyCapture, today_);
  EXPECT_FALSE(frame().isVisible());
  EXPECT_EQ(selector().text(), "Leverage Master") << "another group leaves the caption";
  GoTo(group::kEnterprise, screen::kMasterCommit, today_);
  EXPECT_TRUE(frame().screenWindow(screen::kMasterCommit)->isVisible());
  EXPECT_FALSE(frame().screenWindow(screen::kLeverageMaster)->isVisible());
}

TEST_F(EnterpriseGroup, TheChooserPicksTheOverviewsProjectWithoutChangingTheCurrentOne) {
  RunCommand(command::kGoKeyResultsOverview);
  Drop(chooser());
  EXPECT_EQ(MenuLines(menus_.last().items), (Lines{"<No Projects>~"}));

  std::vector<CVELMProject*> projects;
  // Twelve projects are more than the menu lists, so Project 12 has to be reached through More
  // Projects.
  for (int i = 1; i <= 12; ++i) projects.push_back(&AddProject("Project " + std::to_string(i)));
  // One character over what the button shows: the first 30 stay and three dots follow.
  const std::string longName = "A project name of 31 characters";
  ASSERT_EQ(longName.size(), 31U);
  projects[2]->name = longName;
  AddBlock(*projects[2], "Lease signed").hasDate = true;
  // June 1999 is column 0, so a date of 8/2 falls in column 2.
  projects[2]->GetBlock(doc_.plan().blocks, 0, false)->byWhen = MakeLocalTime(1999, 8, 2);
  // Makes the first project current, so that choosing the third below would show if the chooser
  // touched it.
  doc_.GetProjectList().SetCurrentProject(projects[0]->id, nullptr);

  // Listed projects have consecutive commands; adding 2 gives the third, the one with the long
  // name and the only outcome.
  Drop(chooser(), command::kFirstListedProject + 2);
  EXPECT_EQ(chooser().text().toStdString(), longName.substr(0, 30) + "...");
  EXPECT_EQ(overview().GetItemCount(0, 2), 1) << "August, two months on";
  EXPECT_EQ(doc_.GetProjectList().GetCurrentId(), projects[0]->id);
  Drop(chooser());
  EXPECT_EQ(MenuLines(menus_.last().items)[2], longName + "*") << "the menu names it in full";
  EXPECT_EQ(MenuLines(menus_.last().items).back(), "&More Projects...");

  ScriptedSelect select;
  ScopedScreenService<SelectProjectDialog> selectScope(select);
  Drop(chooser(), command::kMoreProjects);
  EXPECT_EQ(chooser().text().toStdString(), longName.substr(0, 30) + "...") << "Cancel changes nothing";
  // Place 11 counts from zero and gives Project 12. It has no outcomes, so the overview falls to 0
  // cells.
  select.answer = 11;
  Drop(chooser(), command::kMoreProjects);
  EXPECT_EQ(chooser().text(), "Project 12");
  EXPECT_EQ(OverviewCells(), 0);
  Drop(chooser());
  const Lines withTwelfth = MenuLines(menus_.last().items);
  EXPECT_EQ(withTwelfth.back(), "&More Projects...*");
  // Reads the last character of each line, which needs lines that are not empty. Exactly one star
  // means that no listed project is marked beside More Projects.
  EXPECT_EQ(std::count_if(withTwelfth.begin(), withTwelfth.end(), [](const std::string& line) {
              return line.back() == '*';
            }),
            1);

  // Back to the project with an outcome: the 0 cells after coming back then show that the choice
  // was dropped.
  Drop(chooser(), command::kFirstListedProject + 2);
  ASSERT_EQ(OverviewCells(), 1);
  RunCommand(command::kGoMasterCommit);
  EXPECT_FALSE(chooser().isVisible());
  RunCommand(command::kGoKeyResultsOverview);
  EXPECT_TRUE(chooser().isVisible());
  EXPECT_EQ(chooser().text(), "List of Projects");
  EXPECT_EQ(OverviewCells(), 0) << "every entry starts without a project";
  Drop(chooser());
  for (const std::string& line : MenuLines(menus_.last().items)) EXPECT_NE(line.back(), '*') << line;

  Drop(chooser(), command::kFirstListedProject + 2);
  // Choosing the screen already shown counts as a new entry and drops the project too.
  Drop(selector(), command::kEnterpriseKeyResultsOverview);
  EXPECT_EQ(chooser().text(), "List of Projects") << "also from the overview itself";
  EXPECT_EQ(OverviewCells(), 0);
}

TEST_F(EnterpriseGroup, TheOverviewsPopUpSwitchesNickNames) {
  CVELMProject& project = AddProject("Expansion");
  CVELMBlock& block = AddBlock(project, "Lease signed");
  block.hasDate = true;
  block.byWhen = MakeLocalTime(1999, 6, 30);
  RunCommand(command::kGoKeyResultsOverview);
  Drop(chooser(), command::kFirstListedProject);
  GridDriver grid = Grid(overview());
  EXPECT_EQ(grid.Text(0, 0, 0), "Lease signed");
  EXPECT_EQ(grid.pane().GetHeaderBar()->GetColumnCount(), 12);
  SaveScreenshot(frame_, "enterprise-overview");
  // The choice is set before the right click, which drops the menu and takes it.
  menus_.Choose("View Outcome by Nick Name");
  grid.RightClick(0, 0, 0);
  // AddBlock takes the first five characters of the outcome as its nick name: Lease signed gives
  // Lease.
  EXPECT_EQ(grid.Text(0, 0, 0), "Lease");
  EXPECT_EQ(doc_.showNickNames, 1);
  EXPECT_EQ(MenuLines(menus_.last().items), (Lines{"View Outcome by Nick Name"}));
}

}  // namespace
}  // namespace velm::test
