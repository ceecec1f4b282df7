// The groups' windows are made when first shown, not at the start; one made
// late must show what it would have shown had it been made at the start.
#include <gtest/gtest.h>

#include "framework/cell_grid.h"
#include "shell/planner_notebook.h"
#include "shell/workspace_wnd.h"
#include "tests/support/screen_fixture.h"

namespace velm::test {
namespace {

constexpr int kNotebookGroups[] = {group::kDaily,   group::kWeekly,  group::kMonthly,
                                   group::kProject, group::kJournal, group::kCommunication};
constexpr int kOwnWindowGroups[] = {group::kZuvi,        group::kEnterprise,  group::kDecisionMaker,
                                    group::kOpportunity, group::kFulfillment, group::kDrivingForce};

class LateScreens : public ScreenTest {
 protected:
  CWorkspaceWnd& workspace() { return *view_.workspace(); }
  QWidget* MadeModule(int group) { return workspace().notebook()->moduleWindowIfMade(group); }
  const QFont& CellFont(const char* screenName) { return Find<QWidget>(screenName).findChild<CCellGrid*>()->cellFont(); }
};

TEST_F(LateScreens, TheStartMakesNoGroupsWindowUntilItIsShown) {
  for (const int group : kNotebookGroups) EXPECT_EQ(MadeModule(group), nullptr) << group;
  for (const int group : kOwnWindowGroups) EXPECT_EQ(workspace().contentWindowIfMade(group), nullptr) << group;

  GoTo(group::kWeekly, screen::kWeeklyCapture, MakeLocalTime(1999, 6, 13));
  ASSERT_NE(MadeModule(group::kWeekly), nullptr);
  EXPECT_TRUE(MadeModule(group::kWeekly)->isVisible());
  EXPECT_EQ(MadeModule(group::kDaily), nullptr);
  GoTo(group::kOpportunity, screen::kDesire, MakeLocalTime(1999, 6, 13));
  ASSERT_NE(workspace().contentWindowIfMade(group::kOpportunity), nullptr);
  EXPECT_TRUE(workspace().contentWindowIfMade(group::kOpportunity)->isVisible());
  EXPECT_FALSE(MadeModule(group::kWeekly)->isVisible());
}

// The screen font changed before a group was first shown reaches its panes.
TEST_F(LateScreens, AWindowMadeLateTakesTheScreenFontOfTheOthers) {
  const Time today = MakeLocalTime(1999, 6, 15);
  GoTo(group::kWeekly, screen::kWeeklyCapture, MakeLocalTime(1999, 6, 13));
  const QFont normal = CellFont("weeklyCaptureScreen");
  view_.SetLargeFonts(true);
  GoTo(group::kDaily, screen::kDailyCapture, today);
  EXPECT_EQ(CellFont("dailyCaptureScreen"), CellFont("weeklyCaptureScreen"));
  EXPECT_NE(CellFont("dailyCaptureScreen"), normal);
  view_.SetLargeFonts(false);
}

}  // namespace
}  // namespace velm::test
