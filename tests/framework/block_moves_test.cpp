// Command 2002 as a user meets it: a block of a day or of a week goes where
// the Move VELM Block dialog, opened through its accessor, is told.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "core/velm_doc.h"
#include "framework/move_block_dialog.h"
#include "platform/clock.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/sample_plan.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

using testing::Contains;
using testing::Not;

// sendEvent delivers at once, so the widget has handled the key when this returns, and the event
// can live on the stack because Qt doesn't take it over. The text matters for line edits, which
// insert the event's text and not its key code.
void Press(QWidget* widget, Qt::Key key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
}

// One row of the table: choose drives the open dialog, target picks which check runs afterwards.
// The date fields are read for days and weeks; project rows carry 0, 0, 0, since nothing in that
// branch looks at them.
struct MoveCase {
  const char* name;
  bool fromWeek;
  // The user's steps in the open dialog, before OK.
  std::function<void(CMoveBlockDlg&)> choose;
  BlockTarget target;
  int year, month, day;  // the day or week it lands on
};

// googletest finds this by argument type and prints the case's name on a failure, where it would
// otherwise dump the struct's bytes.
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

// The name must be the object name of a combo box in the dialog, as the result is dereferenced
// unchecked.
QComboBox& Combo(CMoveBlockDlg& dialog, const char* name) { return *dialog.findChild<QComboBox*>(name); }

// Replaces the day the dialog starts with, as the old text is selected and deleted first. Digits
// only: '8' - '0' is 8, and Key_0 + 8 is Key_8.
void TypeDay(CMoveBlockDlg& dialog, const char* digits) {
  auto* field = dialog.findChild<QLineEdit*>("dayField");
  field->selectAll();
  Press(field, Qt::Key_Delete);
  for (const char* digit = digits; *digit; ++digit) {
    Press(field, static_cast<Qt::Key>(Qt::Key_0 + (*digit - '0')), QString(QLatin1Char(*digit)));
  }
}

class BlockMoves : public testing::TestWithParam<MoveCase> {
 protected:
  // The body runs after all members are built, so tuesday_ is set. Assigning through the reference
  // fills the document's own plan in place.
  BlockMoves() {
    CVELMDoc::SetMainWindowDocument(&doc_);
    plan_ = SamplePlan(tuesday_);
  }
  // Runs before the members are destroyed, so the global pointer is cleared while doc_ still
  // exists.
  ~BlockMoves() override { CVELMDoc::SetMainWindowDocument(nullptr); }

  // Members are built in this order, and it matters: the zone must be set before MakeLocalTime
  // works out the times below, and doc_ takes ui_ and profile_.
  ScopedTimeZone zone_{kNewYork};
  ScopedClock clock_{MakeLocalTime(2024, 3, 5, 9)};
  const Time tuesday_ = MakeLocalTime(2024, 3, 5);
  const Time sunday_ = MakeLocalTime(2024, 3, 3);
  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  Plan& plan_ = doc_.plan();
};

TEST_P(BlockMoves, PlaceTheBlockWhereTheDialogSays) {
  const MoveCase& c = GetParam();
  // Weeks are looked up by their Sunday, 3 March 2024, days by the Tuesday. The cast gives both
  // arms of the conditional the common type CPlannerPage.
  CPlannerPage& from = c.fromWeek ? static_cast<CPlannerPage&>(plan_.weeks.FindOrCreateWeek(sunday_))
                                  : plan_.dayPlans.FindOrCreateDay(tuesday_);
  CVELMBlock& block = *from.AddNewBlock(plan_);
  block.outcome = "Garden shed painted";
  ProjectBlockPlacement projects(plan_.projects, plan_.blocks);
  // Set up before MoveBlock, because the dialog opens and closes inside that call.
  WhenOpen<CMoveBlockDlg>([&c](CMoveBlockDlg& dialog) {
    c.choose(dialog);
    SaveScreenshot(dialog, std::string("move-velm-block-") + c.name);
    dialog.findChild<QPushButton*>("ok")->click();
  });

  // The block just added is taken as the last one on its page, hence the index GetBlockCount() -
  // 1.
  ASSERT_TRUE(from.MoveBlock(plan_, MoveBlockDialogs(), from.GetBlockCount() - 1, &projects));
  EXPECT_THAT(from.GetBlockOrder(), Not(Contains(block.id)));
  const Time landing = MakeLocalTime(c.year, c.month, c.day);
  switch (c.target) {
    case BlockTarget::Daily:
      EXPECT_THAT(plan_.dayPlans.FindDay(landing)->GetBlockOrder(), Contains(block.id));
      break;
    case BlockTarget::Weekly:
      // Comparing the date as well shows that the week found begins on the landing day and doesn't
      // merely contain it.
      EXPECT_EQ(plan_.weeks.FindWeek(landing)->GetDate(), landing);
      EXPECT_THAT(plan_.weeks.FindWeek(landing)->GetBlockOrder(), Contains(block.id));
      break;
    case BlockTarget::Project:
      // The link is kept on both sides, the project's id in the block and the block's id in the
      // project, so both are checked.
      EXPECT_EQ(block.projectId, plan_.projects.GetIdAt(0));
      EXPECT_THAT(plan_.projects.GetAt(0)->blockIds, Contains(block.id));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, BlockMoves,
    testing::Values(
        MoveCase{"DayToDay", false, [](CMoveBlockDlg& d) { TypeDay(d, "8"); }, BlockTarget::Daily, 2024, 3, 8},
        MoveCase{"DayToWeek", false, [](CMoveBlockDlg& d) { Press(&Combo(d, "targetList"), Qt::Key_Down); },
                 BlockTarget::Weekly, 2024, 3, 3},
        MoveCase{"DayToProject", false,
                 [](CMoveBlockDlg& d) {
                   // The target list runs day, week, project: from a day, one Down reaches the
                   // week and a second the project.
                   Press(&Combo(d, "targetList"), Qt::Key_Down);
                   Press(&Combo(d, "targetList"), Qt::Key_Down);
                 },
                 BlockTarget::Project, 0, 0, 0},
        MoveCase{"WeekToDay", true,
                 [](CMoveBlockDlg& d) {
                   // The list starts at the week here, so Up selects the day target before its day
                   // is typed.
                   Press(&Combo(d, "targetList"), Qt::Key_Up);
                   TypeDay(d, "6");
                 },
                 BlockTarget::Daily, 2024, 3, 6},
        // The next week begins on the day the clocks go forward.
        MoveCase{"WeekToNextWeek", true, [](CMoveBlockDlg& d) { Press(&Combo(d, "weekList"), Qt::Key_Down); },
                 BlockTarget::Weekly, 2024, 3, 10},
        MoveCase{"WeekToProject", true, [](CMoveBlockDlg& d) { Press(&Combo(d, "targetList"), Qt::Key_Down); },
                 BlockTarget::Project, 0, 0, 0}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm::test
