// Edit > Find as a user works it: the dialog, its search over the plan,
// its list and the jump to a hit's screen.
#include "shell/find_dlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "core/command_ids.h"
#include "framework/group_record.h"
#include "journal/plan_commitments.h"
#include "platform/qt/sound_effects.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Seeds one plan with texts for the day, week, month, projects and contacts, so that each query
// has a known set of hits. The tests then work the dialog through OpenFind, Search and
// DoubleClickRow and read it back through Rows and Status.
class FindDialog : public ScreenTest {
 protected:
  FindDialog() {
    Plan& plan = doc_.plan();
    CDayPlan& day = plan.dayPlans.FindOrCreateDay(june15_);
    day.AddCaptureItem(plan.actions)->text = "Say HELLO to the neighbours";
    // The letter x stands in this block's outcome (fixed), its purpose (exits) and its action
    // (box), and in the event below (Taxi). A search for it therefore gives three Create rows and
    // one Schedule row.
    CVELMBlock& block = *day.AddNewBlock(plan);
    block.outcome = "A fixed fence";
    block.purpose = "The dog stays in: no exits";
    block.AddNewAction(plan.actions)->text = "Buy a box of nails";
    day.AddEvent(EventTime(15, 0), EventTime(16, 0), "Taxi to the station", nullptr);

    // June 15, 1999 is a Tuesday, and the hits in this week are listed under its Sunday, June 13.
    CWeekRole& role = plan.weeks.FindOrCreateWeek(june15_).AddRole();
    role.title = "Gardener";
    role.AddOutcome().text = "A vegetable garden";
    plan.months.FindOrCreateMonth(june15_).NewOutcome(plan.actions)->text = "Read three novels";

    auto project = std::make_unique<CVELMProject>();
    // An id unlike the project's position in the list, where it is the only one added here, so a
    // jump that used the row or index would not pass for one that used the id.
    project->id = 12;
    project->name = "New Roof";
    project->ultimateOutcome = "A roof that keeps the rain out";
    plan.projects.Append(std::move(project));

    // The last name and the mail address both hold "quill" but count as one hit for the contact;
    // the note is a second hit of its own.
    CContact& ann = *plan.contacts.NewContact();
    ann.Text(ContactText::LastName) = "Quill";
    ann.Text(ContactText::FirstName) = "Ann";
    ann.Text(ContactText::Email) = "ann@quill.org";
    *ann.AddNote() = "Writes with a quill pen";
  }

  // Looked up by object name at each call, so a test opens the dialog with OpenFind first.
  CFindDlg& dialog() { return Find<CFindDlg>("findDialog"); }
  void OpenFind() {
    frame_.RunCommand(command::kFind);
    QApplication::processEvents();
  }
  // Replaces the query and presses Return in the field. sendEvent delivers the key before it
  // returns, so a test can read the rows straight afterwards.
  void Search(const QString& text) {
    dialog().searchEdit()->setText(text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialog().searchEdit(), &enter);
  }
  // Each row as "Section | Step | Date / Project / Person".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    QTreeWidget& list = *dialog().resultList();
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
      const QTreeWidgetItem& item = *list.topLevelItem(i);
      rows.push_back((item.text(0) + " | " + item.text(1) + " | " + item.text(2)).toStdString());
    }
    return rows;
  }
  // Plays the full event sequence of a real double click at the middle of the row. The row must
  // exist, and must be scrolled into view if the list is long.
  void DoubleClickRow(int row) {
    QTreeWidget& list = *dialog().resultList();
    const QPoint at = list.visualItemRect(list.topLevelItem(row)).center();
    for (const QEvent::Type type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
      // On a release the button that changed is still the left one, but none is held down any
      // more.
      const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
      // visualItemRect answers in viewport coordinates, so the events go to the viewport and not
      // to the tree widget itself.
      QMouseEvent event(type, at, list.viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
      QApplication::sendEvent(list.viewport(), &event);
    }
  }
  std::string Status() { return dialog().status()->text().toStdString(); }

  // Declared below the constructor but initialised before its body runs, so the body can already
  // use it.
  const Time june15_ = MakeLocalTime(1999, 6, 15);
};

TEST_F(FindDialog, EditFindOpensTheOneDialogWithEveryBoxTicked) {
  EXPECT_TRUE(frame_.actionFor(command::kFind)->isEnabled());
  OpenFind();
  ASSERT_TRUE(dialog().isVisible());
  EXPECT_EQ(dialog().windowTitle(), "Find");
  for (int id = CFindDlg::kFirstSectionBox; id <= CFindDlg::kLastSectionBox; ++id) {
    EXPECT_TRUE(dialog().sectionBox(id)->isChecked()) << id;
  }
  QTreeWidget& list = *dialog().resultList();
  EXPECT_EQ(list.headerItem()->text(0), "Section");
  EXPECT_EQ(list.headerItem()->text(1), "Step");
  EXPECT_EQ(list.headerItem()->text(2), "Date / Project / Person");
  EXPECT_EQ(list.columnWidth(1), 75);
  EXPECT_EQ(Status(), "");
  // Running the command again must reuse the dialog, so the frame still has a single one among its
  // children.
  OpenFind();
  EXPECT_EQ(frame_.findChildren<CFindDlg*>().size(), 1);
}

struct QueryCase {
  const char* name;
  const char* query;
  std::vector<std::string> rows;
};

TEST_F(FindDialog, FindListsEveryHitInItsSectionsOrder) {
  OpenFind();
  const std::vector<QueryCase> cases{
      {"TrimmedAnyCase", "  hello ", {"Daily Planner | Capture | June 15, 1999"}},
      {"BlockActionAndEvent",
       "x",
       {"Daily Planner | Create | June 15, 1999", "Daily Planner | Create | June 15, 1999",
        "Daily Planner | Create | June 15, 1999", "Daily Planner | Schedule | June 15, 1999"}},
      {"RoleTitleAndOutcome",
       "garden",
       {"Weekly Planner | Capture | June 13, 1999", "Weekly Planner | Capture | June 13, 1999"}},
      {"MonthlyOutcome", "novels", {"Monthly Calendar | - | June, 1999"}},
      {"ProjectOutcome", "rain", {"Project Planner | Must Outcomes | New Roof"}},
      {"ContactFieldsOnceAndANote", "quill", {"Comm. Plan | A..Z | Quill, Ann", "Comm. Plan | A..Z | Quill, Ann"}},
  };
  // The searches share one open dialog, so each case also shows that the rows of the one before
  // were replaced and not added to.
  for (const QueryCase& c : cases) {
    SCOPED_TRACE(c.name);
    Search(c.query);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(Status(), std::to_string(c.rows.size()) + " items found");
  }
  // Fills the list with a common word for the picture; nothing is checked here.
  Search("the");
  SaveScreenshot(dialog(), "find");
}

TEST_F(FindDialog, ABlankQueryOnlyBeepsAndNoBoxesFindNothing) {
  OpenFind();
  // Puts a row in the list first, so that the blank query is seen to clear it.
  Search("hello");
  ASSERT_EQ(Rows().size(), 1u);
  Search(" \t ");
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(Status(), "");
  // One beep in all: the search that found something made no sound.
  EXPECT_THAT(sounds_.played, ElementsAre(SoundEffects::kInformationBeep));

  for (int id = CFindDlg::kFirstSectionBox; id <= CFindDlg::kLastSectionBox; ++id) {
    dialog().sectionBox(id)->setChecked(false);
  }
  // With no section ticked the search still runs and reports a count of zero, whereas the blank
  // query leaves the status empty.
  Search("hello");
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(Status(), "0 items found");
}

TEST_F(FindDialog, ADoubleClickMakesTheProjectCurrentThenGoesToItsScreen) {
  OpenFind();
  Search("roof");
  DoubleClickRow(0);
  EXPECT_EQ(doc_.GetProjectList().GetCurrentId(), 12);
  EXPECT_EQ(view_.RecordOf(group::kProject).id(), 12);
  EXPECT_EQ(view_.group(), 4);
  EXPECT_EQ(view_.screen(), screen::kProjectMustOutcome);
  EXPECT_EQ(view_.date(), june15_);
  EXPECT_TRUE(dialog().isVisible()) << "the dialog stays open";

  // Searches again in the dialog that stayed open; "fence" is in the block's outcome, so the jump
  // leaves the project group for the day's Create screen.
  Search("fence");
  DoubleClickRow(0);
  EXPECT_EQ(view_.group(), 1);
  EXPECT_EQ(view_.screen(), screen::kDailyCreate);
}

TEST_F(FindDialog, AHitWhoseContactIsGoneStillLeadsToItsScreen) {
  OpenFind();
  Search("quill");
  // The hits stay listed while the contacts they point to are removed. The current index is then
  // set to 3 as a marker: a jump that still selected the old contact would change it.
  doc_.GetContactList().RemoveAll();
  doc_.GetContactList().SetCurrent(3);
  // Moves to another group, screen and date, so the group, screen and June 15 checked below can
  // only come from the double click.
  GoTo(group::kWeekly, screen::kWeeklyCapture, MakeLocalTime(1999, 7, 1));
  DoubleClickRow(1);
  EXPECT_EQ(doc_.GetContactList().GetCurrentIndex(), 3) << "the stale index made nothing current";
  EXPECT_EQ(view_.group(), 6);
  EXPECT_EQ(view_.screen(), screen::kAToZ);
  EXPECT_EQ(view_.date(), june15_);
}

TEST_F(FindDialog, CloseEmptiesTheListAndKeepsTheQueryAndBoxes) {
  OpenFind();
  // One box is cleared and 1012 is left ticked, so the checks after reopening tell kept boxes from
  // boxes all reset to one state.
  dialog().sectionBox(1014)->setChecked(false);
  Search("hello");
  dialog().closeButton()->click();
  EXPECT_FALSE(dialog().isVisible());
  OpenFind();
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(Status(), "");
  // The hits behind the rows must go too, not just the rows in the list.
  EXPECT_TRUE(dialog().hits().empty());
  EXPECT_EQ(dialog().searchEdit()->text(), "hello");
  EXPECT_FALSE(dialog().sectionBox(1014)->isChecked());
  EXPECT_TRUE(dialog().sectionBox(1012)->isChecked());
}

// A common word in a plan of some years: every hit is listed, and a double
// click far down the list still reaches its day.
TEST_F(FindDialog, ThousandsOfHitsAreListedAndTheLastLeadsToItsDay) {
  Plan& plan = doc_.plan();
  constexpr int kDays = 3000;
  // Starts at 1, the day after the seeded one, and adds one item a day: 3000 days give 3000 rows,
  // and the last row belongs to June 15 plus 3000 days.
  for (int d = 1; d <= kDays; ++d) {
    plan.dayPlans.FindOrCreateDay(AddDays(june15_, d)).AddCaptureItem(plan.actions)->text = "Call the plumber";
  }
  OpenFind();
  Search("plumber");
  // Stops the test on a wrong count, since the double click below dereferences the item at the
  // last row.
  ASSERT_EQ(Rows().size(), static_cast<std::size_t>(kDays));
  EXPECT_EQ(Status(), "3000 items found");
  const Time lastDay = AddDays(june15_, kDays);
  // Without scrolling, the last row's rectangle would lie far below the viewport and the click
  // would miss what a user can reach.
  dialog().resultList()->scrollToBottom();
  DoubleClickRow(kDays - 1);
  EXPECT_EQ(view_.group(), 1);
  EXPECT_EQ(view_.screen(), screen::kDailyCapture);
  EXPECT_EQ(view_.date(), lastDay);
}

}  // namespace
}  // namespace velm::test
