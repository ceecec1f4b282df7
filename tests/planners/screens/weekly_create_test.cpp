// The weekly Master Plan as a user drives it: blocks and actions typed,
// ticked, timed and numbered in the grid, each block's role outcome kept in
// step, the context menu's commands, the totals and the printed page.
#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>

#include "core/action.h"
#include "core/palette_colors.h"
#include "framework/cell_grid.h"
#include "framework/velm_data_edit.h"
#include "palm/memo_pad.h"
#include "planners/weekly_create_grid.h"
#include "planners/weekly_create_screen.h"
#include "planners/weekly_master_plan.h"
#include "tests/palm/palm_fixtures.h"
#include "tests/support/grid_input.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/scripted_dialogs.h"

namespace velm::test {
namespace {

constexpr TimeSpan kMinute = 60;
// The grid's columns.
constexpr int kEdge = 0, kDone = 1, kP = 2, kCmp = 4, kDur = 5, kPri = 6, kAction = 7, kOutcome = 8, kPurpose = 9;

class WeeklyCreate : public ScreenTest {
 protected:
  CWeeklyCreateScreen& screen() { return Find<CWeeklyCreateScreen>("weeklyCreateScreen"); }
  CWeeklyCreateGrid& grid() { return *screen().grid(); }
  CCellGrid& cells() { return *grid().GetGrid(); }
  CWeekPage& Week(Time date) { return doc_.GetWeekList().IndexedWeek(date, doc_.plan()); }
  CWeekPage& ThisWeek() { return Week(june13_); }

  // Types into a cell as the user does: a click opens the editor.
  void Type(int s, int c, int i, const char* text) {
    Click(cells(), s, c, i);
    ASSERT_NE(cells().openEditor(), nullptr) << "no editor on " << s << "/" << c << "/" << i;
    cells().openEditor()->setPlainText(QString::fromUtf8(text));
    cells().EndEdit();
  }
  // A block typed into the empty section, with its actions.
  void TypeBlock(const char* outcome, std::initializer_list<const char*> actions) {
    const int s = grid().GetSectionCount() - 1;
    Type(s, kOutcome, 0, outcome);
    int i = 1;
    for (const char* action : actions) Type(s, kAction, i++, action);
  }
  std::string Text(int s, int c, int i) {
    const auto text = grid().GetItemText(s, c, i, false);
    return text ? text->toStdString() : "(none)";
  }
  using Totals = std::pair<std::string, std::string>;
  // The estimated and must time under the grid.
  Totals Labels() {
    return {screen().estimatedLabel()->text().toStdString(), screen().mustLabel()->text().toStdString()};
  }
  CRoleOutcome& RoleOutcome(int role) { return *ThisWeek().GetRoleAt(role)->GetOutcomeAt(0); }

  const Time june13_ = MakeLocalTime(1999, 6, 13);
  ScopedScriptedDialogs scripted_;
  ScriptedDialogs& dialogs_ = scripted_.dialogs;
};

TEST_F(WeeklyCreate, AnEmptyWeekShowsOneEmptySection) {
  GoTo(2, 204, june13_);
  frame_.RunCommand(3690);  // Go > Weekly > Create
  EXPECT_EQ(view_.screen(), 203);
  ASSERT_TRUE(screen().isVisible());
  EXPECT_EQ(grid().GetColumnCount(), 11);
  EXPECT_EQ(grid().GetSectionCount(), 1);
  EXPECT_EQ(grid().GetItemCount(0, kAction), 2) << "the block row and one empty action row";
  EXPECT_EQ(grid().GetItemCount(0, kOutcome), 1);
  EXPECT_EQ(grid().GetItemBkColor(0, kDone, 0), kPalettePaleYellow);
  EXPECT_EQ(grid().GetItemBkColor(0, kAction, 0), kPaletteDarkGrey);
  EXPECT_EQ(grid().GetItemBkColor(0, kAction, 1), kPaletteWhite);
  EXPECT_EQ(grid().GetItemBkColor(0, kEdge, 0), kPaletteBlack);
  EXPECT_FALSE(grid().IsItemEnabled(0, kAction, 0));
  EXPECT_FALSE(grid().IsItemEnabled(0, kEdge, 1));
  EXPECT_TRUE(grid().IsItemEnabled(0, kPurpose, 0));
  EXPECT_EQ(Labels(), Totals("Total Est. Time: 0m", "Total Must Time: 0m"));
  EXPECT_EQ(MasterPlan::TotalsText(WeeklyMasterPlan(doc_.plan(), ThisWeek()).BlockTotals(0)),
            "Total Est. Time: 0m     Total Must Time: 0m");
}

TEST_F(WeeklyCreate, AnOutcomeTypedIntoTheEmptySectionMakesABlockWithARoleOfItsOwn) {
  GoTo(2, 203, june13_);
  Type(0, kOutcome, 0, "");
  EXPECT_EQ(ThisWeek().GetBlockCount(), 0) << "an empty text makes nothing";
  EXPECT_EQ(ThisWeek().GetRoleCount(), 0);

  Type(0, kOutcome, 0, "Ship v2");
  ASSERT_EQ(ThisWeek().GetBlockCount(), 1);
  EXPECT_EQ(grid().GetSectionCount(), 2);
  EXPECT_EQ(Text(0, kOutcome, 0), "Ship v2");
  ASSERT_EQ(ThisWeek().GetRoleCount(), 1);
  EXPECT_EQ(ThisWeek().GetRoleAt(0)->title, "");
  ASSERT_EQ(ThisWeek().GetRoleAt(0)->GetOutcomeCount(), 1);
  EXPECT_EQ(RoleOutcome(0).text, "Ship v2");
  EXPECT_EQ(RoleOutcome(0).nickName, "Ship v2");
  EXPECT_EQ(RoleOutcome(0).linkedBlockId, ThisWeek().GetBlock(0)->id);
  EXPECT_TRUE(RoleOutcome(0).linked);
}

TEST_F(WeeklyCreate, DurationsMustNumbersAndDatesGiveTheCellsAndTotals) {
  GoTo(2, 203, june13_);
  TypeBlock("Ship v2", {"Write notes", "Test", "Release"});
  for (int i = 1; i <= 3; ++i) {
    dialogs_.durations.push_back(30 * kMinute);
    Click(cells(), 0, kDur, i);
  }
  EXPECT_EQ(Text(0, kDur, 1), "30m");
  menus_.Choose(203);
  Click(cells(), 0, kPri, 3);
  EXPECT_EQ(Text(0, kPri, 3), "3*");
  EXPECT_EQ(Labels(), Totals("Total Est. Time: 1h30m", "Total Must Time: 30m"));
  EXPECT_EQ(MasterPlan::TotalsText(WeeklyMasterPlan(doc_.plan(), ThisWeek()).BlockTotals(0)),
            "Total Est. Time: 1h30m     Total Must Time: 30m");

  menus_.Choose(202);
  Click(cells(), 0, kPri, 1);
  EXPECT_EQ(MenuLines(menus_.last().items), (std::vector<std::string>{"1*", "2", "3", "|1*", "2*", "3*"}))
      << "the plain numbers with the action's own ticked, then the must numbers";
  EXPECT_EQ(Text(0, kAction, 2), "Write notes");
  EXPECT_EQ(Text(0, kPri, 2), "2*");
  EXPECT_EQ(Labels().second, "Total Must Time: 1h0m");
  EXPECT_EQ(RoleOutcome(0).GetActionAt(1)->text, "Write notes") << "the role's actions take the same order";
  EXPECT_EQ(RoleOutcome(0).GetActionAt(1)->FormatNumber(), "2*");

  dialogs_.dates.push_back(MakeLocalTime(1999, 6, 17));
  Click(cells(), 0, kCmp, 1);
  EXPECT_EQ(Text(0, kCmp, 1), "17");
  EXPECT_EQ(Text(0, kCmp, 0), "") << "a block without a date";
  SaveScreenshot(frame_, "weekly-create");
}

TEST_F(WeeklyCreate, ClearingAnActionRemovesTheRoleActionInItsPlace) {
  GoTo(2, 203, june13_);
  TypeBlock("Ship v2", {"Write notes", "Test", "Release"});
  Type(0, kAction, 2, "");
  EXPECT_EQ(Text(0, kAction, 2), "Release");
  const CRoleOutcome& outcome = RoleOutcome(0);
  ASSERT_EQ(outcome.GetActionCount(), 2);
  EXPECT_EQ(outcome.GetActionAt(0)->text, "Write notes");
  EXPECT_EQ(outcome.GetActionAt(1)->text, "Release");
  EXPECT_EQ(outcome.GetActionAt(1)->number, 2);
}

TEST_F(WeeklyCreate, CellsOfARowWithoutItsRecordRefuseWithTheirText) {
  GoTo(2, 203, june13_);
  struct Case {
    const char* name;
    int s, c, i;
    const char* message;
  };
  const Case cases[] = {
      {"M of the empty section", 1, kDone, 0, "You must enter an outcome first."},
      {"Cmp of the empty section", 1, kCmp, 0, "You must enter an outcome first."},
      {"M of the new-action row", 0, kDone, 1, "You must enter an action first."},
      {"Cmp of the new-action row", 0, kCmp, 1, "You must enter an action first."},
      {"Pri of the new-action row", 0, kPri, 1, "You must enter an action first."},
  };
  // A block with no action yet, then the empty section.
  Type(0, kOutcome, 0, "Ship v2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t shown = ui_.messages().size();
    Click(cells(), c.s, c.c, c.i);
    ASSERT_EQ(ui_.messages().size(), shown + 1);
    EXPECT_EQ(ui_.messages().back().text, c.message);
  }
  EXPECT_TRUE(dialogs_.datePresets.empty()) << "no dialog opened";
  EXPECT_EQ(ThisWeek().GetBlockCount(), 1);
  EXPECT_EQ(ThisWeek().GetActionCount(0), 0);
}

TEST_F(WeeklyCreate, TickingDoneGreysTheRowAndReachesTheRoleOutcome) {
  GoTo(2, 203, june13_);
  TypeBlock("Ship v2", {"Write notes"});
  Click(cells(), 0, kDone, 1);
  EXPECT_TRUE(grid().GetItemCheck(0, kDone, 1));
  EXPECT_EQ(grid().GetItemBkColor(0, kAction, 1), kPaletteGrey);
  EXPECT_FALSE(grid().IsItemEnabled(0, kAction, 1));
  EXPECT_TRUE(RoleOutcome(0).GetActionAt(0)->done);
  EXPECT_EQ(sounds_.played, std::vector<int>{103});

  Click(cells(), 0, kDone, 0);
  EXPECT_TRUE(RoleOutcome(0).done);
  EXPECT_FALSE(grid().IsItemEnabled(0, kOutcome, 0)) << "an accomplished block keeps only its own M";
  EXPECT_TRUE(grid().IsItemEnabled(0, kDone, 0));
  Click(cells(), 0, kDone, 0);
  EXPECT_FALSE(RoleOutcome(0).done);
  EXPECT_TRUE(grid().IsItemEnabled(0, kOutcome, 0));
}

TEST_F(WeeklyCreate, UncompletedBlocksMoveToTheNextWeek) {
  GoTo(2, 203, june13_);
  TypeBlock("A", {"a1", "a2"});
  TypeBlock("B", {"b1"});
  Click(cells(), 0, kP, 0);
  Click(cells(), 0, kDone, 1);
  Click(cells(), 1, kDone, 0);
  const CVELMBlock& a = *ThisWeek().GetBlock(0);
  const CVELMBlock& b = *ThisWeek().GetBlock(1);
  menus_.Choose("&Move Uncompleted VELM Blocks to Next Week");
  RightClick(cells(), 0, kAction, 1);
  EXPECT_EQ(MenuLines(menus_.last().items)[0], "&Move Uncompleted VELM Blocks to Next Week");
  ASSERT_EQ(ThisWeek().GetBlockCount(), 1);
  EXPECT_EQ(ThisWeek().GetBlock(0), &b) << "the accomplished block stays";
  EXPECT_EQ(grid().GetSectionCount(), 2);
  EXPECT_EQ(RoleOutcome(0).text, "A\n (Sent to Next Week)");
  EXPECT_TRUE(RoleOutcome(0).sentToNextWeek);

  GoTo(2, 203, MakeLocalTime(1999, 6, 20));
  CWeekPage& next = Week(MakeLocalTime(1999, 6, 20));
  ASSERT_EQ(next.GetBlockCount(), 1);
  EXPECT_EQ(next.GetBlock(0), &a);
  EXPECT_FALSE(a.pFlag);
  EXPECT_EQ(Text(0, kAction, 1), "a2");
  EXPECT_EQ(grid().GetItemCount(0, kAction), 3) << "only the open action";
  ASSERT_EQ(next.GetRoleCount(), 1);
  EXPECT_EQ(next.GetRoleAt(0)->GetOutcomeAt(0)->linkedBlockId, a.id);
}

TEST_F(WeeklyCreate, OutcomesFromTheListRenewTextAndNickNameOnBothSides) {
  for (int k = 1; k <= 11; ++k) doc_.plan().outcomeLists.AddEntry("Outcome " + std::to_string(k), -1, -1);
  GoTo(2, 203, june13_);
  TypeBlock("Ship v2", {});
  doc_.showNickNames = 1;
  menus_.Choose("Outcome 3");
  RightClick(cells(), 0, kOutcome, 0);
  const std::vector<std::string> lines = MenuLines(menus_.last().items);
  const std::vector<std::string> tail(lines.end() - 15, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"-", "Outcome 1", "Outcome 2", "Outcome 3", "Outcome 4", "Outcome 5",
                                            "Outcome 6", "Outcome 7", "Outcome 8", "Outcome 9", "Outcome 10", "-",
                                            "More Outcomes...", "-", "Create/Edit Outcome List..."}));
  const CVELMBlock& block = *ThisWeek().GetBlock(0);
  EXPECT_EQ(block.outcome, "Outcome 3");
  EXPECT_EQ(block.nickName, "Outcome 3");
  EXPECT_EQ(RoleOutcome(0).text, "Outcome 3");
  EXPECT_EQ(RoleOutcome(0).nickName, "Outcome 3");

  dialogs_.outcomeChoices.push_back(10);
  menus_.Choose("More Outcomes...");
  RightClick(cells(), 0, kOutcome, 0);
  EXPECT_EQ(block.outcome, "Outcome 11");
  EXPECT_EQ(block.nickName, "Outcome 11") << "the nick name follows the new outcome";
  EXPECT_EQ(Text(0, kOutcome, 0), "Outcome 11");
  EXPECT_EQ(RoleOutcome(0).nickName, "Outcome 11");
}

TEST_F(WeeklyCreate, DeletingALinkedBlockLeavesNoEmptyRole) {
  GoTo(2, 203, june13_);
  TypeBlock("Ship v2", {"Write notes"});
  const std::int32_t id = ThisWeek().GetBlock(0)->id;
  menus_.Choose("&Delete VELM Block");
  RightClick(cells(), 0, kAction, 1);
  EXPECT_EQ(ThisWeek().GetBlockCount(), 0);
  EXPECT_EQ(ThisWeek().GetRoleCount(), 0);
  EXPECT_NE(doc_.plan().blocks.FindBlock(id), nullptr) << "the record stays in the block list";
  EXPECT_EQ(grid().GetSectionCount(), 1);
}

TEST_F(WeeklyCreate, ARightClickOnTheEmptySectionMakesABlockOnlyForACommandThatNeedsOne) {
  doc_.plan().purposes.AddPurpose("Health");
  GoTo(2, 203, june13_);
  RightClick(cells(), 0, kPurpose, 0);
  ASSERT_EQ(menus_.shown.size(), 1u);
  EXPECT_EQ(MenuLines(menus_.last().items),
            (std::vector<std::string>{"&Move Uncompleted VELM Blocks to Next Week", "-", "&Move VELM Block...", "-",
                                      "&Delete VELM Block", "Delete &Action~", "-", "Health", "-",
                                      "Create/Edit Purpose List..."}));
  EXPECT_EQ(ThisWeek().GetBlockCount(), 0) << "a dismissed menu adds nothing";
  EXPECT_EQ(ThisWeek().GetRoleCount(), 0);
  for (const char* command : {"&Delete VELM Block", "&Move Uncompleted VELM Blocks to Next Week"}) {
    menus_.Choose(command);
    RightClick(cells(), 0, kPurpose, 0);
  }
  EXPECT_EQ(ThisWeek().GetBlockCount(), 0);
  EXPECT_EQ(ThisWeek().GetRoleCount(), 0);

  menus_.Choose("Health");
  RightClick(cells(), 0, kPurpose, 0);
  ASSERT_EQ(ThisWeek().GetBlockCount(), 1);
  EXPECT_EQ(Text(0, kPurpose, 0), "Health");
  EXPECT_EQ(RoleOutcome(0).purpose, "Health");
}

TEST_F(WeeklyCreate, ABlockScheduledOntoTheWeekShowsEditsAndTotalsItsWeekTime) {
  CVELMBlock& block = *doc_.plan().blocks.NewBlock();
  block.outcome = "Visit Mum";
  CAction& committed = *block.AddNewAction(doc_.plan().actions);
  committed.text = "Drive";
  committed.defaultDuration = 10 * kMinute;
  block.AddNewAction(doc_.plan().actions)->text = "Not this week";
  block.schedule.SetWeek(doc_.plan(), june13_, true, 0, true);
  committed.schedule.SetWeek(doc_.plan(), june13_, true, 45 * kMinute, true);
  ThisWeek().AddScheduledBlockId(block.id);
  GoTo(2, 203, june13_);
  EXPECT_EQ(grid().GetItemCount(0, kAction), 3) << "only the action committed in the week";
  EXPECT_EQ(grid().GetItemBkColor(0, kAction, 1), kPaletteLightBlue);
  EXPECT_EQ(grid().GetItemBkColor(0, kAction, 2), kPaletteLightBlue);
  EXPECT_EQ(Text(0, kDur, 1), "45m");
  EXPECT_EQ(Labels().first, "Total Est. Time: 45m");

  dialogs_.durations.push_back(60 * kMinute);
  Click(cells(), 0, kDur, 1);
  EXPECT_EQ(dialogs_.durationPresets.back(), 45 * kMinute);
  EXPECT_EQ(Text(0, kDur, 1), "60m");
  EXPECT_EQ(Labels().first, "Total Est. Time: 1h0m");

  RightClick(cells(), 0, kOutcome, 0);
  EXPECT_EQ(MenuLines(menus_.last().items)[2], "&Move VELM Block...~");
}

TEST_F(WeeklyCreate, ABlockFlaggedByTheRolesScreensIsScrolledIntoView) {
  for (int k = 0; k < 30; ++k) {
    CVELMBlock& block = *ThisWeek().AddNewBlock(doc_.plan());
    block.outcome = "Block " + std::to_string(k);
  }
  CVELMBlock& last = *ThisWeek().GetBlock(29);
  last.reveal = true;
  GoTo(2, 203, june13_);
  EXPECT_FALSE(last.reveal);
  const int top = cells().GetCellRect(29, kOutcome, 0).top;
  EXPECT_GT(cells().scrollY(), 0);
  EXPECT_LE(cells().scrollY(), top);
  EXPECT_LT(top - cells().scrollY(), cells().viewport()->height());
}

TEST_F(WeeklyCreate, TheWeeksBlocksGoToThePalmMemoPad) {
  const std::string user = folder_.Path("Palm/Ann");
  for (const char* kind : {"address", "datebook", "memopad"}) std::filesystem::create_directories(user + "/" + kind);
  folder_.Write("Palm/Ann/memopad/memopad.dat", palm::MemoFile({{7, "Ideas", "Id"}}, {}));
  folder_.Write("Palm/Ann/datebook/datebook.dat", {});
  folder_.Write("Palm/Ann/address/address.dat", {});
  profile_.WriteString(kSettingsSection, "Palm", user);
  GoTo(2, 203, june13_);
  TypeBlock("Ship v2", {"Write notes"});
  menus_.Choose("Ideas");
  RightClick(cells(), 0, kAction, 1);
  const std::vector<std::string> lines = MenuLines(menus_.last().items);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"Send All VELM Blocks to Palm III(TM) Organizer", "  Unfiled", "  Ideas"}));
  const auto memos = ::velm::palm::ParseMemoPad(folder_.Read("Palm/Ann/memopad/memopad.dat")).memos;
  ASSERT_EQ(memos.size(), 1u);
  EXPECT_EQ(memos[0].category, 7);
  EXPECT_EQ(memos[0].text.rfind("June 13 - 19 VELMs", 0), 0u) << memos[0].text;
  EXPECT_NE(memos[0].text.find("Ship v2"), std::string::npos);
}

TEST_F(WeeklyCreate, PrintScreenGivesTheMasterPlanPage) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  GoTo(2, 203, june13_);
  TypeBlock("Ship v2", {"Write notes", "Test"});
  for (int i = 1; i <= 2; ++i) {
    dialogs_.durations.push_back(45 * kMinute);
    Click(cells(), 0, kDur, i);
  }
  const std::vector<std::string> pages = PrintToPdf(kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* text : {"MASTER PLAN", "WEEK OF JUN 13, 1999", "Ship v2", "Write notes", "45m", "CMP",
                           "Total Est. Time: 1h30m", "Total Must Time: 0m"}) {
    EXPECT_NE(pages[0].find(text), std::string::npos) << text;
  }
  EXPECT_EQ(pages[0].find("Total Est. Time: 0m"), std::string::npos) << "no empty section in print";
}

}  // namespace
}  // namespace velm::test
