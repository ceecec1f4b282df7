/*
 * Drives the help viewer through the main window by menu command, F1, contents tree, index and
 * search, and reads back which page is current. The viewer is looked up by object name on each
 * use, because it does not exist until help is first asked for. Most steps end by running the
 * event loop, so that the page has turned before the next check reads it. One test needs no
 * window: it loads the help book and checks that its pages, contents and links agree with the
 * table of screens.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <algorithm>
#include <set>

#include "shell/about_dialogs.h"
#include "shell/help_viewer.h"
#include "shell/screen_table.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/screen_fixture.h"

namespace velm::test {
namespace {

class Help : public ScreenTest {
 protected:
  // Null until a viewer has been made, which the first test checks for; the tests that read a page
  // choose Help or press F1 beforehand.
  CHelpViewer* Viewer() { return frame_.findChild<CHelpViewer*>("helpViewer"); }
  QTextBrowser& Browser() { return Find<QTextBrowser>("helpBrowser"); }

  // The states are refreshed first because the enabled flag is read straight from the action. A
  // failed ASSERT leaves just this helper, and the calling test runs on.
  void Choose(int command) {
    frame_.UpdateCommandStates();
    QAction* action = frame_.actionFor(command);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    QApplication::processEvents();
  }

  // The key goes to the window handle and not to a widget, so Qt dispatches it like a real key
  // press, shortcuts included. For that the window has to be active, hence the wait.
  void PressF1() {
    frame_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame_));
    QTest::keyClick(frame_.windowHandle(), Qt::Key_F1);
    QApplication::processEvents();
  }

  // The item's rectangle is in viewport coordinates, so the row is scrolled into view first;
  // otherwise the click could land outside the viewport.
  void ClickRow(QListWidget& list, int row) {
    QListWidgetItem* item = list.item(row);
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
    QApplication::processEvents();
  }

  std::vector<std::string> Rows(const QListWidget& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.count(); ++i) rows.push_back(list.item(i)->text().toStdString());
    return rows;
  }
};

TEST_F(Help, TheMenuEntryOpensTheContentsBesideTheScreen) {
  EXPECT_EQ(Viewer(), nullptr) << "the help is made only when it is asked for";
  Choose(command::kHelp);
  ASSERT_NE(Viewer(), nullptr);
  EXPECT_TRUE(Viewer()->isVisible());
  EXPECT_EQ(Viewer()->currentPage(), "index.html");
  EXPECT_EQ(Browser().documentTitle(), "Velm Wendrel Help");
  EXPECT_TRUE(view_.isVisible()) << "the screen stays in view";
  // The window lays the new dock out over a few turns of the event loop.
  for (int turn = 0; turn < 10 && Viewer()->width() < 380; ++turn) QApplication::processEvents();
  EXPECT_GE(Viewer()->width(), 380) << "a page reads well beside the screen";

  QTreeWidget& contents = Find<QTreeWidget>("helpContents");
  ASSERT_GT(contents.topLevelItemCount(), 10);
  EXPECT_EQ(contents.topLevelItem(0)->text(0), "Getting started");
  // Without a recursive flag findItems looks at top-level entries alone, so this also shows that
  // the chapter stands at the top level. value(0) gives null when nothing matches.
  QTreeWidgetItem* weekly = contents.findItems("Weekly planning", Qt::MatchExactly).value(0);
  ASSERT_NE(weekly, nullptr);
  EXPECT_EQ(weekly->childCount(), 6);
  contents.scrollToItem(weekly);
  QTest::mouseClick(contents.viewport(), Qt::LeftButton, {}, contents.visualItemRect(weekly).center());
  QApplication::processEvents();
  EXPECT_EQ(Viewer()->currentPage(), "weekly.html");
  EXPECT_TRUE(Browser().toPlainText().contains("heart of the VELM method"));

  // The history now holds index.html and then weekly.html, so one step back returns to the opening
  // page.
  Find<QPushButton>("helpBack").click();
  EXPECT_EQ(Viewer()->currentPage(), "index.html");
}

TEST_F(Help, F1OpensThePageOfTheScreenShownInEveryGroup) {
  struct Case {
    const char* name;
    int group;
    int screen;
    const char* page;
  };
  const Time today = GetToday();
  for (const Case& c : {
           Case{"home", group::kHome, screen::kDefault, "home.html"},
           Case{"daily", group::kDaily, screen::kDailyCreate, "daily-master-plan.html"},
           Case{"weekly", group::kWeekly, screen::kWeeklyCommit, "weekly-commit.html"},
           Case{"monthly", group::kMonthly, screen::kMonthly, "monthly.html"},
           Case{"project", group::kProject, screen::kProjectGamePlan, "project-game-plan.html"},
           Case{"journal", group::kJournal, screen::kJournalContents, "journal.html"},
           Case{"communication", group::kCommunication, screen::kCommunicationLog, "communication.html"},
           Case{"zuvi", group::kZuvi, screen::kZuviPersonal, "zuvi.html"},
           Case{"more fulfillment", group::kFulfillment, screen::kQuarterlyGoals, "more-fulfillment.html"},
           Case{"enterprise", group::kEnterprise, screen::kLeverageMaster, "enterprise.html"},
           Case{"decision maker", group::kDecisionMaker, screen::kDecisionEvaluate, "decision-maker.html"},
           Case{"opportunity", group::kOpportunity, screen::kMoreTime, "opportunity.html"},
           Case{"driving force", group::kDrivingForce, screen::kTopTwelveGoals, "driving-force.html"},
       }) {
    GoTo(c.group, c.screen, today);
    PressF1();
    ASSERT_NE(Viewer(), nullptr) << c.name;
    EXPECT_TRUE(Viewer()->isVisible()) << c.name;
    EXPECT_EQ(Viewer()->currentPage(), c.page) << c.name;
    const help::HelpPage* page = Viewer()->book().Find(c.page);
    ASSERT_NE(page, nullptr) << c.name;
    // The book's title is compared with that of the document in the browser, which shows that the
    // page was loaded and not merely named as current.
    EXPECT_EQ(Browser().documentTitle().toStdString(), page->title) << c.name;
    // A closed viewer does not follow the screen, so in the next round the right page has to come
    // from F1 itself.
    Viewer()->close();
  }
}

TEST_F(Help, AnOpenHelpTurnsToThePageOfEachScreenShown) {
  GoTo(group::kDaily, screen::kDailyCapture, GetToday());
  PressF1();
  EXPECT_EQ(Viewer()->currentPage(), "daily-capture.html");
  RunCommand(command::kGoWeeklyCreate);
  EXPECT_EQ(Viewer()->currentPage(), "weekly-create.html");

  // The menu entry turns the viewer to index.html while the weekly screen stays. If a refresh
  // counted as a new screen, the page would jump back to weekly-create.html.
  Choose(command::kHelp);
  view_.RefreshScreen();
  EXPECT_EQ(Viewer()->currentPage(), "index.html") << "the same screen shown again keeps the page";

  Viewer()->close();
  RunCommand(command::kGoMonthly);
  EXPECT_EQ(Viewer()->currentPage(), "index.html") << "a closed help is left alone";
}

// What the program carries: every screen has its page, every page is in the
// contents and has a title, and every link leads somewhere.
TEST(HelpBook, EveryScreenHasAPageAndNoLinkIsBroken) {
  const help::HelpBook book = LoadHelpBook();
  ASSERT_NE(book.Find("index.html"), nullptr);
  for (const ScreenEntry& entry : ScreenTable()) {
    // The screen number is wrapped in an optional to match the pairs held by the pages. A pair
    // that has a group but no screen number is therefore not enough for an entry of the table.
    const bool named = std::any_of(book.pages().begin(), book.pages().end(), [&](const help::HelpPage& page) {
      return std::find(page.screens.begin(), page.screens.end(), std::pair(entry.group, std::optional(entry.screen))) !=
             page.screens.end();
    });
    EXPECT_TRUE(named) << "no page names screen " << entry.group << ":" << entry.screen << " (" << entry.title << ")";
  }
  EXPECT_TRUE(book.PageOfScreen(group::kHome, screen::kDefault).has_value());

  // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
  // broken links.
  EXPECT_EQ(book.BrokenLinks(), std::vector<std::string>{});

  std::set<std::string> listed;
  // A target may point into a page, so the part from '#' on is cut: "a.html#b" counts as "a.html".
  // Without a '#' find gives npos and substr keeps the whole target.
  for (const help::ContentsEntry& entry : book.Contents()) listed.insert(entry.target.substr(0, entry.target.find('#')));
  for (const help::HelpPage& page : book.pages()) {
    EXPECT_FALSE(page.title.empty()) << page.name;
    EXPECT_FALSE(page.keywords.empty()) << page.name << " gives the index no term";
    if (page.name != "index.html") {
      EXPECT_TRUE(listed.count(page.name)) << page.name << " is not in the contents";
    }
  }
}

TEST_F(Help, TheIndexAndTheSearchLeadToTheirPages) {
  Choose(command::kHelp);
  Find<QTabWidget>("helpTabs").setCurrentIndex(1);
  QListWidget& index = Find<QListWidget>("helpIndex");
  EXPECT_GT(index.count(), 100);
  // The unfinished word shows that the filter works on part of a term.
  QTest::keyClicks(&Find<QLineEdit>("helpIndexFilter"), "backu");
  const std::vector<std::string> backup = Rows(index);
  ASSERT_FALSE(backup.empty());
  EXPECT_TRUE(std::all_of(backup.begin(), backup.end(), [](const std::string& row) {
    return QString::fromStdString(row).contains("backup", Qt::CaseInsensitive);
  })) << backup.front();
  // A row is the term, two spaces, a dash, two spaces and the page title. The position found here
  // is also the row number, as Rows keeps the order of the list.
  const auto files = std::find(backup.begin(), backup.end(), "backup  \u2014  Your plan and its files");
  ASSERT_NE(files, backup.end());
  ClickRow(index, static_cast<int>(files - backup.begin()));
  EXPECT_EQ(Viewer()->currentPage(), "files.html");

  Find<QTabWidget>("helpTabs").setCurrentIndex(2);
  QLineEdit& words = Find<QLineEdit>("helpSearchText");
  QListWidget& results = Find<QListWidget>("helpSearchResults");
  QTest::keyClicks(&words, "date book");
  QTest::keyClick(&words, Qt::Key_Return);
  // Guards item(0), which is null in an empty list.
  ASSERT_GT(results.count(), 0);
  EXPECT_EQ(results.item(0)->text(), "Exchanging with a Palm organiser");
  ClickRow(results, 0);
  EXPECT_EQ(Viewer()->currentPage(), "palm.html");

  words.clear();
  QTest::keyClicks(&words, "xylophone");
  QTest::keyClick(&words, Qt::Key_Return);
  // The notice is itself a row of the list, so a count above zero does not by itself mean that a
  // page was found.
  EXPECT_EQ(Rows(results), std::vector<std::string>{"No page holds these words."});
}

TEST_F(Help, FiveMasterStepsOpensFromTheHelpMenu) {
  bool shown = false;
  // The handler is set up before the command, because the modal dialog holds Choose until it
  // closes. The click on the picture is what closes it; the flag proves that the handler ran at
  // all.
  WhenOpen<CMasterStepsDlg>([&](CMasterStepsDlg& steps) {
    shown = true;
    EXPECT_EQ(steps.windowTitle(), "5 Master Steps");
    steps.findChild<QAbstractButton*>("pictureButton")->click();
  });
  Choose(command::kMasterSteps);
  EXPECT_TRUE(shown);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace velm::test
