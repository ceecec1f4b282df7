// The outcome and purpose dialogs as a user works them: the Outcome dialog,
// the two pickers and the two list editors with their in-place pane.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "core/plan.h"
#include "framework/cell_grid.h"
#include "framework/outcome_dlg.h"
#include "framework/select_text_dlg.h"
#include "framework/text_list_dlg.h"
#include "framework/velm_data_edit.h"
#include "platform/clock.h"
#include "tests/support/grid_input.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/sample_plan.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

std::vector<std::string> Lines(const QListWidget& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.count(); ++i) lines.push_back(list.item(i)->text().toStdString());
  return lines;
}

// Each test gets its own sample plan, so edits do not carry over to the next. The zone and the
// clock come first because the plan's date is a local time. The fixture shares its name with a
// class in the global namespace, which the tests therefore reach as ::OutcomeDialogs.
class OutcomeDialogs : public testing::Test {
 protected:
  ScopedTimeZone zone_{kNewYork};
  ScopedClock clock_{MakeLocalTime(2024, 3, 5, 9)};
  Plan sample_ = SamplePlan(MakeLocalTime(2024, 3, 5));
};

TEST_F(OutcomeDialogs, TheOutcomeDialogEditsBothTextsAndIsTitledOptionForDecisions) {
  // The callback has to be set up before the call that opens the dialog, since that call returns
  // only after the dialog is closed. Every callback therefore ends by closing it.
  WhenOpen<COutcomeDlg>([](COutcomeDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Outcome");
    // The plan's texts break lines with "\r\n" and the editor's with "\n"; the dialog converts on
    // the way in and, after OK, on the way back.
    EXPECT_EQ(dialog.fullTextEdit()->toPlainText(), "Ship the report\nto the board");
    EXPECT_EQ(dialog.nickNameEdit()->toPlainText(), "Report");
    EXPECT_EQ(dialog.focusWidget(), dialog.fullTextEdit());
    SaveScreenshot(dialog, "outcome");
    dialog.fullTextEdit()->setPlainText("Ship the report\nto the whole board");
    dialog.nickNameEdit()->setPlainText("");
    dialog.findChild<QPushButton*>("okButton")->click();
  });
  const auto edited =
      ::OutcomeDialogs().EditOutcome({"Ship the report\r\nto the board", "Report"}, OutcomeDialogTitle::Outcome);
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->fullText, "Ship the report\r\nto the whole board");
  // An emptied nickname is accepted as it is and not filled from the full text.
  EXPECT_EQ(edited->nickName, "");

  WhenOpen<COutcomeDlg>([](COutcomeDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Option");
    dialog.fullTextEdit()->setPlainText("changed");
    dialog.findChild<QPushButton*>("cancelButton")->click();
  });
  // Cancel gives no value at all, so the caller cannot mistake "changed" for an accepted edit.
  EXPECT_FALSE(::OutcomeDialogs().EditOutcome({"Move", "Move"}, OutcomeDialogTitle::Option));
}

TEST_F(OutcomeDialogs, ThePickersListFiftyCharactersAndTheRoleSeesOnlyItsEntries) {
  COutcomeListStore store;
  const std::string fifty(50, 'x');
  store.AddEntry(fifty, 702, 3);
  store.AddEntry("other role", 703, 3);
  // One character over the limit: the picker cuts this text of 51 characters to 50 and adds "...",
  // while the text of exactly 50 is listed whole.
  store.AddEntry(fifty + "y", 702, 3);
  CSelectOutcomeDlg role(store);
  role.keyA = 702;
  role.keyB = 3;
  // The keys must be set before this call, which fills the list by them; the entry under 703 is
  // left out.
  role.InitDialog();
  EXPECT_EQ(role.windowTitle(), "Select a Role Specific Outcome");
  EXPECT_EQ(Lines(*role.list()), (std::vector<std::string>{fifty, fifty + "..."}));

  // With its keys left at their defaults the picker lists the entries of every role.
  CSelectOutcomeDlg all(store);
  all.InitDialog();
  EXPECT_EQ(all.list()->count(), 3);

  CSelectPurposeDlg purposes(sample_.purposes);
  purposes.InitDialog();
  EXPECT_EQ(purposes.windowTitle(), "Select a Purpose");
  EXPECT_EQ(Lines(*purposes.list())[1], "Room to think clearly");
}

// "Select" with nothing chosen gives no choice, so no caller takes the empty
// text of entry -1; a chosen or double-clicked line gives its index.
TEST_F(OutcomeDialogs, ThePickersGiveTheChosenIndexAndNothingWithoutAChoice) {
  // Used without touching the list first, so no line is current when the button is pressed.
  const auto pressSelect = [](CSelectTextDlg& dialog) { dialog.findChild<QPushButton*>("selectButton")->click(); };
  WhenOpen<CSelectTextDlg>(pressSelect);
  // The keys -1 and -1 ask for all outcomes, so the list has lines here and still none counts as
  // chosen. The empty purpose list below covers the other way to have no choice.
  EXPECT_EQ(SelectOutcomeDialogs().SelectOutcome(sample_.outcomeLists, -1, -1), std::nullopt);
  const CPurposeList none;
  WhenOpen<CSelectTextDlg>(pressSelect);
  EXPECT_EQ(SelectPurposeDialogs().SelectPurpose(none), std::nullopt);

  WhenOpen<CSelectTextDlg>([](CSelectTextDlg& dialog) {
    SaveScreenshot(dialog, "select-a-role-specific-outcome");
    dialog.list()->setCurrentRow(1);
    dialog.findChild<QPushButton*>("selectButton")->click();
  });
  EXPECT_EQ(SelectOutcomeDialogs().SelectOutcome(sample_.outcomeLists, -1, -1), 1);
  WhenOpen<CSelectTextDlg>([](CSelectTextDlg& dialog) {
    SaveScreenshot(dialog, "select-a-purpose");
    // Raising the signal directly saves working out where the line is on screen. No button
    // follows, so the double click alone must accept the dialog.
    emit dialog.list()->itemDoubleClicked(dialog.list()->item(2));
  });
  EXPECT_EQ(SelectPurposeDialogs().SelectPurpose(sample_.purposes), 2);
  WhenOpen<CSelectTextDlg>([](CSelectTextDlg& dialog) {
    // A line is chosen here on purpose: Cancel must win over it.
    dialog.list()->setCurrentRow(0);
    dialog.findChild<QPushButton*>("cancelButton")->click();
  });
  EXPECT_EQ(SelectPurposeDialogs().SelectPurpose(sample_.purposes), std::nullopt);
}

// One list editor of each kind over the texts "one", "two", "three", with
// entries of another role around them that no edit may touch.
struct ListCase {
  const char* name;
  const char* title;
  // Fills the plan and opens an editor that works on that plan, so the plan must outlive the
  // dialog.
  std::function<std::unique_ptr<CTextListDlg>(Plan&)> open;
  std::function<std::vector<std::string>(const Plan&)> texts;
};

// GoogleTest finds this by its name and prints the case's name for a parameter, instead of the
// bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

// The index counts only the entries that match the keys: with 703 and 3, "other role" is number 0
// although three others were stored before it. The keys -1 and -1 match every entry.
std::vector<std::string> OutcomeTexts(const COutcomeListStore& store, std::int32_t a, std::int32_t b) {
  std::vector<std::string> texts;
  for (int i = 0; i < store.GetCount(a, b); ++i) texts.push_back(store.GetText(i, a, b));
  return texts;
}

std::unique_ptr<CTextListDlg> OutcomeList(Plan& plan, std::int32_t a, std::int32_t b) {
  for (const char* text : {"one", "two", "three"}) plan.outcomeLists.AddEntry(text, a, b);
  // Each added entry differs from 702 and 3 in just one key, so a filter that ignored either key
  // would be noticed. The list of all outcomes gets none, because it would show them as well.
  if (a >= 0) {
    plan.outcomeLists.AddEntry("other role", 703, 3);
    plan.outcomeLists.AddEntry("other role too", 702, 4);
  }
  auto dialog = std::make_unique<COutcomeListDlg>(plan.outcomeLists);
  dialog->keyA = a;
  dialog->keyB = b;
  return dialog;
}

const ListCase kListCases[] = {
    {"RoleSpecificOutcomes", "Role Specific Outcome List", [](Plan& plan) { return OutcomeList(plan, 702, 3); },
     [](const Plan& plan) { return OutcomeTexts(plan.outcomeLists, 702, 3); }},
    {"AllOutcomes", "Outcome List", [](Plan& plan) { return OutcomeList(plan, -1, -1); },
     [](const Plan& plan) { return OutcomeTexts(plan.outcomeLists, -1, -1); }},
    {"Purposes", "Purpose List",
     [](Plan& plan) -> std::unique_ptr<CTextListDlg> {
       for (const char* text : {"one", "two", "three"}) plan.purposes.AddPurpose(text);
       return std::make_unique<CPurposeListDlg>(plan.purposes);
     },
     [](const Plan& plan) {
       std::vector<std::string> texts;
       for (int i = 0; i < plan.purposes.GetCount(); ++i) texts.push_back(plan.purposes.GetPurpose(i));
       return texts;
     }},
};

class ListEditors : public OutcomeDialogs, public testing::WithParamInterface<ListCase> {
 protected:
  // Replaces the text of a row as a user does: a click opens the editor in place and EndEdit hands
  // its text to the pane. The row after the last entry is the empty one that appends. A test must
  // set pane_ first.
  void Type(int row, const QString& text) {
    CCellGrid& grid = *pane_->GetGrid();
    Click(grid, 0, 0, row);
    ASSERT_NE(grid.openEditor(), nullptr);
    grid.openEditor()->setPlainText(text);
    grid.EndEdit();
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    // GetItemCount includes the empty last row, so the result ends with "" after the real entries.
    for (int i = 0; i < pane_->GetItemCount(0, 0); ++i)
      shown.push_back(pane_->GetItemText(0, 0, i, false)->toStdString());
    return shown;
  }

  Plan plan_;
  CPlannerPane* pane_ = nullptr;
};

TEST_P(ListEditors, EditClearAndAppendInPlace) {
  const ListCase& c = GetParam();
  const std::unique_ptr<CTextListDlg> dialog = c.open(plan_);
  dialog->InitDialog();
  dialog->show();
  // Lets the shown dialog handle its pending layout events before row heights are measured.
  QApplication::processEvents();
  pane_ = dialog->findChild<CPlannerPane*>();
  ASSERT_NE(pane_, nullptr);
  EXPECT_EQ(dialog->windowTitle(), c.title);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"one", "two", "three", ""}));
  EXPECT_GE(pane_->GetItemHeight(0, 0, 0), pane_->GetLinesHeight(0, 0, 2)) << "rows are at least two lines high";

  Type(0, "first");
  // An emptied row is removed and the later ones move up, so "three" is now row 1 and row 2 is the
  // empty last row, where the next text is appended.
  Type(1, "");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"first", "three", ""}));
  Type(2, "four\nlines");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"first", "three", "four\r\nlines", ""}));
  // Ending an edit without text on the empty last row must not add a blank entry.
  Type(3, "");
  // The plan already holds the edits, although OK was never pressed.
  EXPECT_EQ(c.texts(plan_), (std::vector<std::string>{"first", "three", "four\r\nlines"}));
  // Only the role's case gets here, with 3 + 2 = 5 outcomes; the list of all outcomes has 3 and
  // the purposes' case none.
  if (plan_.outcomeLists.GetCount(-1, -1) > 3) {
    EXPECT_EQ(OutcomeTexts(plan_.outcomeLists, 703, 3), std::vector<std::string>{"other role"});
    EXPECT_EQ(OutcomeTexts(plan_.outcomeLists, 702, 4), std::vector<std::string>{"other role too"});
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListEditors, testing::ValuesIn(kListCases),
                         [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// OK ends an edit still open, so what was typed last is kept, filed under
// the role's keys.
TEST_F(OutcomeDialogs, TheListEditorsKeepTheLastTypedTextOnOk) {
  WhenOpen<COutcomeListDlg>([](COutcomeListDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Role Specific Outcome List");
    SaveScreenshot(dialog, "role-specific-outcome-list");
    CCellGrid& grid = *dialog.pane().GetGrid();
    // The number of records is also the index of the empty last row, so this click starts a new
    // entry.
    Click(grid, 0, 0, dialog.pane().GetRecordCount(0, 0));
    grid.openEditor()->setPlainText("A standing desk by the window");
    // EndEdit is left out on purpose: the editor is still open when OK is pressed.
    dialog.findChild<QPushButton*>("okButton")->click();
  });
  const COutcomeListEntry& role = *sample_.outcomeLists.GetEntry(3);
  ::OutcomeListDialogs().EditOutcomeList(sample_.outcomeLists, role.keyA, role.keyB);
  EXPECT_EQ(OutcomeTexts(sample_.outcomeLists, role.keyA, role.keyB).back(), "A standing desk by the window");

  WhenOpen<CPurposeListDlg>([](CPurposeListDlg& dialog) {
    SaveScreenshot(dialog, "purpose-list");
    CCellGrid& grid = *dialog.pane().GetGrid();
    Click(grid, 0, 0, 0);
    grid.openEditor()->setPlainText("");
    dialog.findChild<QPushButton*>("okButton")->click();
  });
  PurposeListDialogs().EditPurposeList(sample_.purposes);
  // Emptying the first purpose removed it on OK, so the second one, "Room to think clearly", has
  // moved up to index 0.
  EXPECT_EQ(sample_.purposes.GetPurpose(0), "Room to think clearly");
}

}  // namespace
}  // namespace velm::test
