/*
 * Works the dialog that asks whether a block goes to a day, a week or a project. Some tests set
 * the dialog's public fields and call InitDialog to read the controls without running it; the
 * others go through Ask, which runs the dialog on a preset and returns the choice, or nothing
 * after a cancel. Projects have to be added before either, because the project list is filled at
 * that point. A fixed time zone and clock keep the results independent of the machine.
 */
#include "framework/move_block_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "platform/clock.h"
#include "projects/project_list.h"
#include "tests/support/scoped_time_zone.h"

namespace {

using velm::BlockTarget;
using velm::MakeLocalTime;
using velm::MoveBlockChoice;

// Sends the key straight to the widget, so its handlers have run when this returns and no focus is
// needed. On a combo box an arrow key counts as a choice by the user, which setCurrentIndex does
// not.
void Press(QWidget* widget, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

QStringList Entries(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

class MoveBlockDialog : public testing::Test {
 protected:
  void AddProject(std::int32_t id, const char* name) {
    auto project = std::make_unique<CVELMProject>();
    project->id = id;
    project->name = name;
    projects_.Append(std::move(project));
  }
  // Opens the dialog as the model does; `user` works its controls while it is up.
  std::optional<MoveBlockChoice> Ask(const MoveBlockChoice& preset, std::function<void()> user) {
    // The timer cannot fire before an event loop runs, and that is the one inside AskWhereTo, so
    // `user` finds the dialog open. It must end by closing the dialog, or the call below does not
    // return.
    QTimer::singleShot(0, &dialog_, std::move(user));
    return dialog_.AskWhereTo(preset);
  }
  template <typename Control>
  Control* Find(const char* name) {
    auto* control = dialog_.findChild<Control*>(name);
    // ASSERT_NE cannot be used in a function that returns a value, so a missing control is
    // reported by its name here.
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  void ClickOk() { Find<QPushButton>("ok")->click(); }

  // The order of the members matters: the zone is set before the clock's local time is worked out,
  // and the projects exist before the dialog that refers to them.
  velm::test::ScopedTimeZone zone_{"EST5EDT,M3.2.0,M11.1.0"};
  velm::ScopedClock clock_{MakeLocalTime(2026, 6, 15, 10, 30)};
  CProjectList projects_;
  CMoveBlockDlg dialog_{projects_};
};

TEST_F(MoveBlockDialog, ShowsThePresetInEveryRow) {
  AddProject(7, "Garden");
  AddProject(9, "Roof");
  dialog_.date = MakeLocalTime(2026, 6, 15);
  dialog_.target = BlockTarget::Weekly;
  dialog_.InitDialog();

  EXPECT_EQ(dialog_.windowTitle(), "Move VELM Block");
  EXPECT_EQ(Find<QGroupBox>("targetGroup")->title(), "Move To");
  EXPECT_EQ(Entries(Find<QComboBox>("targetList")), QStringList({"Daily Planner", "Weekly Planner", "Project Planner"}));
  EXPECT_EQ(Find<QComboBox>("targetList")->currentIndex(), 1);
  EXPECT_EQ(Find<QComboBox>("dayMonthList")->currentText(), "June");
  EXPECT_EQ(Find<QLineEdit>("dayField")->text(), "15");
  EXPECT_EQ(Entries(Find<QComboBox>("dayYearList")), QStringList({"2025", "2026", "2027"}));
  EXPECT_EQ(Find<QComboBox>("dayYearList")->currentText(), "2026");
  EXPECT_EQ(Find<QComboBox>("weekMonthList")->currentText(), "June");
  // June 1st 2026 is a Monday, so its week begins on Sunday, May 31st. A month is named only at an
  // end of the week that lies outside the chosen month.
  EXPECT_EQ(Entries(Find<QComboBox>("weekList")),
            QStringList({"May 31 - 6", "7 - 13", "14 - 20", "21 - 27", "28 - Jul 4"}));
  EXPECT_EQ(Find<QComboBox>("weekList")->currentText(), "14 - 20");
  EXPECT_EQ(Find<QComboBox>("weekYearList")->currentText(), "2026");
  EXPECT_EQ(Entries(Find<QComboBox>("projectList")), QStringList({"Garden", "Roof"}));
  // No project was preset, so the first in the list is taken.
  EXPECT_EQ(dialog_.projectId, 7);
  // Only the chosen target's row can be worked.
  EXPECT_TRUE(Find<QComboBox>("weekList")->isEnabled());
  EXPECT_FALSE(Find<QComboBox>("dayMonthList")->isEnabled());
  EXPECT_FALSE(Find<QLineEdit>("dayField")->isEnabled());
  EXPECT_FALSE(Find<QComboBox>("projectList")->isEnabled());
}

TEST_F(MoveBlockDialog, CreateModeRenamesAndNoProjectMeansNoProjectTarget) {
  dialog_.createMode = true;
  dialog_.target = BlockTarget::Project;
  dialog_.date = MakeLocalTime(2026, 6, 14);
  dialog_.InitDialog();

  EXPECT_EQ(dialog_.windowTitle(), "Create VELM Block");
  EXPECT_EQ(Find<QGroupBox>("targetGroup")->title(), "Create In");
  // Without projects the third target is left out, and the preset Project falls back to the first
  // entry, Daily.
  EXPECT_EQ(Entries(Find<QComboBox>("targetList")), QStringList({"Daily Planner", "Weekly Planner"}));
  EXPECT_EQ(Find<QComboBox>("targetList")->currentIndex(), 0);
}

TEST_F(MoveBlockDialog, AWeekMonthChosenListsItsWeeksAndOkTakesTheShownWeek) {
  // A preset more than a year from today lists no week at first.
  const auto chosen = Ask({MakeLocalTime(2000, 1, 20), BlockTarget::Weekly, -1, false}, [this] {
    auto* weeks = Find<QComboBox>("weekList");
    EXPECT_EQ(weeks->count(), 0);
    auto* months = Find<QComboBox>("weekMonthList");
    // Down and up again ends on January as before, but now the month has been chosen, which fills
    // the week list.
    Press(months, Qt::Key_Down);
    Press(months, Qt::Key_Up);
    EXPECT_EQ(Entries(weeks),
              QStringList({"Dec 26 1999 - 1", "2 - 8", "9 - 15", "16 - 22", "23 - 29", "30 - Feb 5"}));
    EXPECT_EQ(weeks->currentText(), "2 - 8");
    ClickOk();
  });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->target, BlockTarget::Weekly);
  // The answer is the Sunday of the shown week at midnight, not the preset's January 20th.
  EXPECT_EQ(chosen->date, MakeLocalTime(2000, 1, 2));
}

TEST_F(MoveBlockDialog, AWeekPickedFromTheListIsItsSunday) {
  // June 17th is a Wednesday in the week 14 - 20; one step down gives 21 - 27. The preset's 15:00
  // does not carry over to the result.
  const auto chosen = Ask({MakeLocalTime(2026, 6, 17, 15), BlockTarget::Weekly, -1, false}, [this] {
    Press(Find<QComboBox>("weekList"), Qt::Key_Down);
    ClickOk();
  });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->date, MakeLocalTime(2026, 6, 21));
}

TEST_F(MoveBlockDialog, WeeksStayOnSundaysAcrossTheAutumnClockChange) {
  // Clocks go back on November 1st 2026, a Sunday of 25 hours. Steps of 7 * 24 hours from its
  // midnight would reach 23:00 on Saturday the 7th and spoil every later label.
  dialog_.date = MakeLocalTime(2026, 11, 15);
  dialog_.InitDialog();
  EXPECT_EQ(Entries(Find<QComboBox>("weekList")),
            QStringList({"1 - 7", "8 - 14", "15 - 21", "22 - 28", "29 - Dec 5"}));
}

TEST_F(MoveBlockDialog, TheDayIsClampedToTheChosenMonth) {
  // January 31st: February gives 29 in 2000, then the year 2001 gives 28.
  const auto chosen = Ask({MakeLocalTime(2000, 1, 31), BlockTarget::Daily, -1, false}, [this] {
    Press(Find<QComboBox>("dayMonthList"), Qt::Key_Down);
    // The field is corrected as soon as a list changes, not only on OK.
    EXPECT_EQ(Find<QLineEdit>("dayField")->text(), "29");
    Press(Find<QComboBox>("dayYearList"), Qt::Key_Down);
    EXPECT_EQ(Find<QLineEdit>("dayField")->text(), "28");
    ClickOk();
  });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->target, BlockTarget::Daily);
  EXPECT_EQ(chosen->date, MakeLocalTime(2001, 2, 28));
}

TEST_F(MoveBlockDialog, TheDayFieldTakesTypedAndSpunDays) {
  struct Case {
    const char* typed;
    const char* arrow;  // nullptr: OK straight after typing
    const char* shown;
    int day;
  };
  // October has 31 days. A typed 45 stays on show and becomes 31 on OK, and an empty field counts
  // as 1. The arrows wrap round at both ends, and they clamp before they step: 40 goes to 31 and
  // then down to 30.
  for (const Case& c : {Case{"12", nullptr, "12", 12}, Case{"45", nullptr, "45", 31}, Case{"", nullptr, "", 1},
                        Case{"31", "spinUp", "1", 1}, Case{"1", "spinDown", "31", 31},
                        Case{"40", "spinDown", "30", 30}}) {
    const auto chosen = Ask({MakeLocalTime(2026, 10, 5), BlockTarget::Daily, -1, false}, [&] {
      auto* field = Find<QLineEdit>("dayField");
      field->selectAll();
      // Deleting the selected text empties the field, so the case that types nothing really tests
      // an empty one.
      Press(field, Qt::Key_Delete);
      for (const QChar digit : QString::fromLatin1(c.typed)) {
        // A line edit inserts the text of the event, not its key code, so the digit has to be
        // passed as text too.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + digit.digitValue(), Qt::NoModifier, QString(digit));
        QApplication::sendEvent(field, &key);
      }
      if (c.arrow) Find<QToolButton>(c.arrow)->click();
      EXPECT_EQ(field->text(), c.shown) << c.typed;
      ClickOk();
    });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->date, MakeLocalTime(2026, 10, c.day)) << c.typed << " " << (c.arrow ? c.arrow : "");
  }
}

TEST_F(MoveBlockDialog, AProjectChosenIsReturnedWithTheDateUnchanged) {
  AddProject(7, "Garden");
  AddProject(9, "Roof");
  const velm::Time preset = MakeLocalTime(2026, 6, 14);
  const auto chosen = Ask({preset, BlockTarget::Weekly, -1, false}, [this] {
    // One step down from Weekly reaches Project, which also moves the enabled row from the weeks
    // to the projects.
    Press(Find<QComboBox>("targetList"), Qt::Key_Down);
    EXPECT_TRUE(Find<QComboBox>("projectList")->isEnabled());
    EXPECT_FALSE(Find<QComboBox>("weekList")->isEnabled());
    Press(Find<QComboBox>("projectList"), Qt::Key_Down);
    ClickOk();
  });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->target, BlockTarget::Project);
  EXPECT_EQ(chosen->projectId, 9);
  EXPECT_EQ(chosen->date, preset);
}

TEST_F(MoveBlockDialog, APresetProjectIsSelectedAndCancelGivesNothing) {
  AddProject(7, "Garden");
  AddProject(9, "Roof");
  const auto chosen = Ask({MakeLocalTime(2026, 6, 14), BlockTarget::Project, 9, false}, [this] {
    // The preset 9 is matched against the projects' ids, not their positions in the list.
    EXPECT_EQ(Find<QComboBox>("projectList")->currentText(), "Roof");
    Find<QPushButton>("cancel")->click();
  });
  EXPECT_FALSE(chosen);
}

}  // namespace
