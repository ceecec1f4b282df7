/*
 * Drives the main window through GoTo, tab clicks and the home button, then checks which windows
 * are visible and which address, meaning group, screen and day, they were given. Groups 1 to 6
 * have their content in the notebook and the others directly in the workspace, while banners
 * belong to the workspace and bars to the header strip. Further tests measure the layout, the
 * contrast of the tab captions and the painted pictures.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <cmath>

#include "core/velm_doc.h"
#include "framework/module_wnd.h"
#include "framework/print_context.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "planners/screens/planner_toolbar.h"
#include "shell/group_window.h"
#include "shell/header_strip_wnd.h"
#include "shell/home_button.h"
#include "shell/main_frame.h"
#include "shell/planner_notebook.h"
#include "shell/shell_pictures.h"
#include "shell/velm_view.h"
#include "shell/workspace_wnd.h"

namespace {

// The first six are the notebook's tabs. Home, group 0, is left out because its window is reached
// through homeScreen() instead.
constexpr int kAllGroups[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1000, 1100, 1200};

class ScreenContainer : public testing::Test {
 protected:
  ScreenContainer() {
    // Qt reports a child as visible only while its ancestors are shown, so without this every
    // isVisible() check for true would fail.
    frame_.show();
    frame_.resize(900, 640);
  }

  QWidget& Banner(int group) { return *workspace().banner(group); }
  // The pointer is dereferenced unchecked, so pass only groups that have a content window.
  QWidget& ContentWidget(int group) {
    return *(group <= 6 ? notebook().moduleWindow(group) : workspace().contentWindow(group));
  }
  // The plain window of a group whose screens are not built yet; null for a built one.
  CGroupWindow* Placeholder(QWidget& window) { return dynamic_cast<CGroupWindow*>(&window); }
  // Casting to a reference throws std::bad_cast if the window is of another type, so a wrong group
  // ends the test instead of giving a null pointer.
  CModuleWnd& Content(int group) { return dynamic_cast<CModuleWnd&>(ContentWidget(group)); }
  // Null for a group that has no bar, so loops over the groups must check it.
  QWidget* Bar(int group) { return header().bar(group); }
  CWorkspaceWnd& workspace() { return *view_.workspace(); }
  CHeaderStripWnd& header() { return *view_.headerStrip(); }
  CPlannerNotebook& notebook() { return *workspace().notebook(); }
  // The index counts from 0, so tab 5 belongs to group 6. Only a press is sent, without a release,
  // and sendEvent delivers it before returning, so the result can be checked at once.
  void ClickTab(int index) {
    const QPoint centre = notebook().TabRect(index).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, notebook().mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&notebook(), &press);
  }

  velm::ScriptedUi ui_;
  velm::MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  CMainFrame frame_{doc_, profile_, ui_};
  CVELMView& view_ = *frame_.view();
  const velm::Time day_ = velm::MakeLocalTime(2026, 5, 13);
};

// Contrast of two colours as the WCAG reckons it: 4.5 reads as body text.
double Contrast(const QColor& a, const QColor& b) {
  // Each sRGB channel is made linear and then weighted. The lighter colour goes on top of the
  // fraction, so the order of the arguments does not matter: black and white give (1 + 0.05) / (0
  // + 0.05) = 21 either way.
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The captions were 9-pixel pale gold on grey: now the program's text font,
// dark on the selected tab's button face and on the others' shade.
TEST_F(ScreenContainer, TabCaptionsAreReadableAtTheDefaultSize) {
  const QFont text = QApplication::font();
  for (int group = 1; group <= 6; ++group) {
    for (const bool selected : {true, false}) {
      const QFont caption = TabCaptionFont(group, selected, notebook().TabRect(group - 1).height() - 6);
      // A QFont is sized in points or in pixels and reports -1 for the other, so comparing both
      // covers either way of setting the program's font.
      EXPECT_EQ(caption.pointSizeF(), text.pointSizeF()) << group;
      EXPECT_EQ(caption.pixelSize(), text.pixelSize()) << group;
    }
  }
  EXPECT_GE(Contrast(TabCaptionColor(), notebook().palette().color(QPalette::Button)), 4.5);
  EXPECT_GE(Contrast(TabCaptionColor(), notebook().palette().color(QPalette::Dark)), 4.5);
  EXPECT_LT(TabCaptionFont(4, true, 20).pointSizeF(), text.pointSizeF()) << "a short tab takes a smaller caption";
}

TEST_F(ScreenContainer, StartsOnTheHomeScreen) {
  EXPECT_TRUE(workspace().homeScreen()->isVisible());
  EXPECT_FALSE(notebook().isVisible());
  EXPECT_TRUE(Bar(0)->isVisible());
  EXPECT_FALSE(header().homeButton()->isVisible());
  EXPECT_EQ(header().geometry(), QRect(0, 0, view_.width(), 42));
}

TEST_F(ScreenContainer, GoingToTheWeeklyGroupShowsItsWindows) {
  view_.GoTo(group::kWeekly, screen::kWeeklyCommit, day_);
  EXPECT_FALSE(workspace().homeScreen()->isVisible());
  EXPECT_TRUE(notebook().isVisible());
  EXPECT_TRUE(ContentWidget(2).isVisible());
  EXPECT_FALSE(ContentWidget(1).isVisible());
  EXPECT_TRUE(Banner(2).isVisible());
  EXPECT_TRUE(Bar(2)->isVisible());
  EXPECT_FALSE(Bar(0)->isVisible());
  // Tabs count from 0, so group 2 has tab 1.
  EXPECT_EQ(notebook().selectedTab(), 1);
  EXPECT_TRUE(header().homeButton()->isVisible());
  EXPECT_EQ(Banner(2).geometry(), QRect(0, 0, workspace().width(), 55));
  // The notebook starts right below the 55-pixel banner and keeps 10 pixels free at the left,
  // right and bottom, which gives the 20 and the 65.
  EXPECT_EQ(notebook().geometry(), QRect(10, 55, workspace().width() - 20, workspace().height() - 65));
}

TEST_F(ScreenContainer, EveryGroupGetsEveryAddress) {
  for (const int shown : kAllGroups) {
    // The screen number is computed to differ for each group, such as 201 for group 2, so a window
    // still holding the previous address is noticed.
    view_.GoTo(shown, shown * 100 + 1, day_);
    for (const int group : kAllGroups) {
      // Only plain placeholder banners report a group, so others are skipped here. Hidden windows
      // are checked too, because they must follow the address as well.
      if (const CGroupWindow* banner = Placeholder(Banner(group))) {
        EXPECT_EQ(banner->shownGroup(), shown) << group;
      }
      if (const auto* content = dynamic_cast<const CModuleWnd*>(&ContentWidget(group))) {
        EXPECT_EQ(content->shownScreen(), shown * 100 + 1) << group;
        EXPECT_EQ(content->shownDate(), day_) << group;
      }
      EXPECT_EQ(Banner(group).isVisible(), group == shown) << shown << " " << group;
      EXPECT_EQ(ContentWidget(group).isVisible(), group == shown) << shown << " " << group;
    }
  }
}

TEST_F(ScreenContainer, TheSameGroupKeepsItsWindowsButIsToldTheNewScreen) {
  view_.GoTo(group::kEnterprise, screen::kKeyResultsOverview, day_);
  // The second call stays in group 9, so its content window remains visible and only the screen
  // inside it changes.
  view_.GoTo(group::kEnterprise, screen::kMasterCommit, day_);
  EXPECT_TRUE(Content(9).isVisible());
  EXPECT_EQ(Content(9).shownScreen(), screen::kMasterCommit);
  EXPECT_TRUE(Content(9).screenWindow(screen::kMasterCommit)->isVisible());
  EXPECT_FALSE(Content(9).screenWindow(screen::kKeyResultsOverview)->isVisible());
}

TEST_F(ScreenContainer, ZuviShowsNoBarButTheHomeButton) {
  // Starting from the daily group means that another group was on show before, whose bar must not
  // stay behind.
  view_.GoTo(group::kDaily, screen::kDailyCapture, day_);
  view_.GoTo(group::kZuvi, screen::kZuviProfessional, day_);
  for (const int group : kAllGroups) {
    if (QWidget* bar = Bar(group)) {
      EXPECT_FALSE(bar->isVisible()) << group;
    }
  }
  // Group 0 is not in kAllGroups, so its bar is checked separately.
  EXPECT_FALSE(Bar(0)->isVisible());
  EXPECT_TRUE(header().homeButton()->isVisible());
  EXPECT_TRUE(Content(7).isVisible());
  EXPECT_FALSE(notebook().isVisible());
}

TEST_F(ScreenContainer, WindowsOfOpportunityTellTheirBarTheAddress) {
  auto& bar = dynamic_cast<CPlannerToolbar&>(*Bar(1100));
  view_.GoTo(group::kOpportunity, screen::kTimeAssessment, day_);
  EXPECT_EQ(bar.shownScreen(), screen::kTimeAssessment);
  EXPECT_EQ(Content(1100).shownScreen(), screen::kTimeAssessment);
}

TEST_F(ScreenContainer, AnUnknownGroupChangesNothing) {
  view_.GoTo(group::kProject, screen::kProjectCreate, day_);
  // No group has the number 42, so the whole call is ignored and the group, screen and content of
  // the call before must remain.
  view_.GoTo(42, 4201, day_);
  EXPECT_EQ(view_.group(), 4);
  EXPECT_EQ(view_.screen(), screen::kProjectCreate);
  EXPECT_TRUE(Content(4).isVisible());
  EXPECT_EQ(Content(4).shownScreen(), screen::kProjectCreate);
}

TEST_F(ScreenContainer, TabsGoToTheirScreenWithToday) {
  view_.GoTo(group::kDaily, screen::kDailyCreate, day_);
  ClickTab(5);
  EXPECT_EQ(view_.group(), 6);
  EXPECT_EQ(view_.screen(), screen::kAToZ);
  // Coming from another group, the tab opens its own start screen and replaces day_ with today.
  EXPECT_EQ(view_.date(), velm::GetToday());
  EXPECT_EQ(notebook().selectedTab(), 5);

  view_.GoTo(group::kCommunication, screen::kCommunicationLog, day_);
  // This tab's group is already showing, so the click must keep both the screen and the day.
  ClickTab(5);
  EXPECT_EQ(view_.screen(), screen::kCommunicationLog);
  EXPECT_EQ(view_.date(), day_);
}

TEST_F(ScreenContainer, TabsShareTheHeightAndTheLastEndsAtTheBottom) {
  // Two pixels stay free above the first tab and below the last. At a height of 500 the tabs share
  // 496 and fill rows 2 to 497.
  const int available = notebook().height() - 4;
  EXPECT_EQ(notebook().TabRect(0).top(), 2);
  for (int i = 1; i < CPlannerNotebook::kTabCount; ++i) {
    // QRect::bottom() is the last row inside the rectangle, so the next tab starts one below it,
    // with neither gap nor overlap.
    EXPECT_EQ(notebook().TabRect(i).top(), notebook().TabRect(i - 1).bottom() + 1);
  }
  EXPECT_EQ(notebook().TabRect(5).bottom() + 1, available + 2);
}

TEST_F(ScreenContainer, TheHomeButtonLeadsHome) {
  view_.GoTo(group::kMonthly, screen::kMonthly, day_);
  header().homeButton()->click();
  EXPECT_EQ(view_.group(), 0);
  // Home has no screen of its own to name, and the view reports -1.
  EXPECT_EQ(view_.screen(), -1);
  EXPECT_TRUE(workspace().homeScreen()->isVisible());
}

TEST_F(ScreenContainer, PrintingOnTheHomeScreenCountsNoPages) {
  CPrintContext context;
  EXPECT_EQ(workspace().GetPageCount(context), 0);
}

}  // namespace

namespace {

// Set VELM_SCREENSHOT_DIR to keep pictures of the main window for a look.
void KeepScreenshot(QWidget& window, const QString& name) {
  // An unset variable reads as empty, so ordinary runs write no pictures. The folder must already
  // exist, as save() does not create it.
  const QByteArray folder = qgetenv("VELM_SCREENSHOT_DIR");
  if (!folder.isEmpty()) window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

TEST_F(ScreenContainer, BannersAndTheTopBarPaintTheirPictures) {
  view_.GoTo(group::kWeekly, screen::kWeeklyCapture, day_);
  const QImage banner = Banner(2).grab().toImage();
  const QImage top = header().grab().toImage();
  // Both points share a column, one near the top and one near the bottom of the 55-pixel banner,
  // so a flat fill would fail.
  EXPECT_NE(banner.pixelColor(5, 5), banner.pixelColor(5, 53));
  EXPECT_NE(top.pixelColor(top.width() / 2, 10), QColor(Qt::white));
  KeepScreenshot(frame_, "weekly");
  view_.GoTo(group::kHome, screen::kDefault, day_);
  KeepScreenshot(frame_, "home");
  view_.GoTo(group::kEnterprise, screen::kMasterCommit, day_);
  KeepScreenshot(frame_, "enterprise");
}

}  // namespace
