// The weekly Master Plan as a user drives it: blocks and actions typed,
// ticked, timed and numbered in the grid, each block's role outcome kept in
// step, the context menu's commands, the totals and the printed page.
#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>

#include "core/action.h"
#include "core/palette_colors.h"
#include "core/numbering.h"
#include "framework/cell_grid.h"
#include "palm/memo_pad.h"
#include "planners/screens/screen_grid_services.h"
#include "planners/screens/weekly_create_screen.h"
#include "planners/weekly_master_plan.h"
#include "tests/palm/palm_fixtures.h"
#include "tests/support/master_plan_typing.h"
#include "tests/support/scoped_planner_dialogs.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

// Time spans count seconds, so 30 * kMinute is 1800 and shows as "30m" in a cell.
constexpr TimeSpan kMinute = 60;
using Col = PlanColumn;

// Cells are addressed by section, column and item. Each block has a section, with one more empty
// section at the end for a new block. Within a section item 0 is the block's own row, the actions
// start at item 1, and an empty row for a new action comes last. Answers for menus and dialogs are
// queued before the click that asks for them. Tests then compare the grid with the week's page and
// with the role outcome linked to the block.
class WeeklyCreate : public ScreenTest {
 protected:
  CWeeklyCreateScreen& screen() { return Find<CWeeklyCreateScreen>("weeklyCreateScreen"); }
  GridDriver grid() { return Grid(*screen().grid()); }
  CCellGrid& cells() { return grid().cells(); }
  CWeekPage& Week(Time date) { return doc_.GetWeekList().IndexedWeek(date, doc_.plan()); }
  CWeekPage& ThisWeek() { return Week(june13_); }

  using Totals = std::pair<std::string, std::string>;
  // The estimated and must time under the grid.
  Totals Labels() {
    return {screen().estimatedLabel()->text().toStdString(), screen().mustLabel()->text().toStdString()};
  }
  // The role must exist and hold an outcome, since neither is checked here. A block typed into the
  // grid brings both.
  CRoleOutcome& RoleOutcome(int role) { return *ThisWeek().GetRoleAt(role)->GetOutcomeAt(0); }
  // A block's totals as its section's footer shows them.
  MasterPlan::Totals BlockTotals(int s) {
    // The footer is worked out by a fresh WeeklyMasterPlan over the same plan and week, apart from
    // the labels that Labels() reads off the screen. The local 0 keeps the document's nick name
    // switch out of it.
    std::int32_t nickNames = 0;
    OutcomeDisplay display{nickNames};
    ScreenGridServices services(view_);
    return WeeklyMasterPlan(doc_.plan(), ThisWeek(), display, services).BlockTotals(s);
  }

  const Time june13_ = MakeLocalTime(1999, 6, 13);
  // Has to stay declared before dialogs_, which is bound to its member: members are initialised in
  // the order of their declaration.
  ScopedScriptedDialogs scripted_;
  ScriptedDialogs& dialogs_ = scripted_.dialogs;
};

TEST_F(WeeklyCreate, AnEmptyWeekShowsOneEmptySection) {
  // Starts on another weekly screen, so that the Go command really has to switch.
  GoTo(group::kWeekly, screen::kWeeklyCommit, june13_);
  frame_.RunCommand(command::kGoWeeklyCreate);
  EXPECT_EQ(view_.screen(), screen::kWeeklyCreate);
  ASSERT_TRUE(screen().isVisible());
  EXPECT_EQ(grid().pane().GetColumnCount(), 11);
  EXPECT_EQ(grid().Sections(), 1);
  EXPECT_EQ(grid().Items(0, Col::Action), 2) << "the block row and one empty action row";
  EXPECT_EQ(grid().Items(0, Col::Outcome), 1);
  EXPECT_EQ(grid().Color(0, Col::Done, 0), kPalettePaleYellow);
  EXPECT_EQ(grid().Color(0, Col::Action, 0), kPaletteDarkGrey);
  EXPECT_EQ(grid().Color(0, Col::Action, 1), kPaletteWhite);
  EXPECT_EQ(grid().Color(0, Col::Edge, 0), kPaletteBlack);
  EXPECT_FALSE(grid().Enabled(0, Col::Action, 0));
  EXPECT_FALSE(grid().Enabled(0, Col::Edge, 1));
  EXPECT_TRUE(grid().Enabled(0, Col::Purpose, 0));
  EXPECT_EQ(Labels(), Totals("Total Est. Time: 0m", "Total Must Time: 0m"));
  EXPECT_EQ(TotalsLine(BlockTotals(0)), "Total Est. Time: 0m     Total Must Time: 0m");
}

TEST_F(WeeklyCreate, AnOutcomeTypedIntoTheEmptySectionMakesABlockWithARoleOfItsOwn) {
  GoTo(group::kWeekly, screen::kWeeklyCreate, june13_);
  // Goes through the same edit as a real outcome, so it would catch a block or role made before
  // the text is looked at.
  grid().Type(0, Col::Outcome, 0, "");
  EXPECT_EQ(ThisWeek().GetBlockCount(), 0) << "an empty text makes nothing";
  EXPECT_EQ(ThisWeek().GetRoleCount(), 0);

  grid().Type(0, Col::Outcome, 0, "Ship v2");
  ASSERT_EQ(ThisWeek().GetBlockCount(), 1);
  // The typed block has taken over the empty section, and a new empty one stands below it.
  EXPECT_EQ(grid().Sections(), 2);
  EXPECT_EQ(grid().Text(0, Col::Outcome, 0), "Ship v2");
  ASSERT_EQ(ThisWeek().GetRoleCount(), 1);
  // The role exists only to carry the outcome, so it gets no title, while text and nick name are
  // both filled from what was typed.
  EXPECT_EQ(ThisWeek().GetRoleAt(0)->title, "");
  ASSERT_EQ(ThisWeek().GetRoleAt(0)->GetOutcomeCount(), 1);
  EXPECT_EQ(RoleOutcome(0).text, "Ship v2");
  EXPECT_EQ(RoleOutcome(0).nickName, "Ship v2");
  EXPECT_EQ(RoleOutcome(0).linkedBlockId, ThisWeek().GetBlock(0)->id);
  EXPECT_TRUE(RoleOutcome(0).linked);
}

TEST_F(WeeklyCreate, DurationsMustNumbersAndDatesGiveTheCellsAndTotals) {
  GoTo(group::kWeekly, screen::kWeeklyCreate, june13_);
  TypeBlock(grid(), "Ship v2", {"Write notes", "Test", "Release"});
  // Starts at 1 because item 0 is the block's row. One answer is queued for each click, as each
  // click opens the duration dialog once.
  for (int i = 1; i <= 3; ++i) {
    dialogs_.durations.push_back(30 * kMinute);
    grid().Click(0, Col::Duration, i);
  }
  EXPECT_EQ(grid().Text(0, Col::Duration, 1), "30m");
  // The menu entry is picked by its command number: the base plus 3 stands for "3*".
  menus_.Choose(velm::kMustNumberBase + 3);
  grid().Click(0, Col::Number, 3);
  EXPECT_EQ(grid().Text(0, Col::Number, 3), "3*");
  // Three actions of 30 minutes make 1h30m; only the third has a must number, so the must time is
  // 30m.
  EXPECT_EQ(Labels(), Totals("Total Est. Time: 1h30m", "Total Must Time: 30m"));
  EXPECT_EQ(TotalsLine(BlockTotals(0)), "Total Est. Time: 1h30m     Total Must Time: 30m");

  // "Write notes" goes from 1 to 2*, which moves "Test" up to the first place. Two must actions,
  // 2* and 3*, now give 30 + 30 minutes, shown as 1h0m.
  menus_.Choose(velm::kMustNumberBase + 2);
  grid().Click(0, Col::Number, 1);
  EXPECT_EQ(MenuLines(menus_.last().items), (std::vector<std::string>{"1*", "2", "3", "|1*", "2*", "3*"}))
      << "the plain numbers with the action's own ticked, then the must numbers";
  EXPECT_EQ(grid().Text(0, Col::Action, 2), "Write notes");
  EXPECT_EQ(grid().Text(0, Col::Number, 2), "2*");
  EXPECT_EQ(Labels().second, "Total Must Time: 1h0m");
  // The role's actions count from 0 and the grid's rows from 1, so index 1 here is the same action
  // as row 2 above.
  EXPECT_EQ(RoleOutcome(0).GetActionAt(1)->text, "Write notes") << "the role's actions take the same order";
  EXPECT_EQ(RoleOutcome(0).GetActionAt(1)->FormatNumber(), "2*");

  dialogs_.dates.push_back(MakeLocalTime(1999, 6, 17));
  // Row 1 is "Test" by now, after the renumbering. The cell shows only the day of the month, 17.
  grid().Click(0, Col::ByWhen, 1);
  EXPECT_EQ(grid().Text(0, Col::ByWhen, 1), "17");
  EXPECT_EQ(grid().Text(0, Col::ByWhen, 0), "") << "a block without a date";
  SaveScreenshot(frame_, "weekly-create");
}

TEST_F(WeeklyCreate, ClearingAnActionRemovesTheRoleActionInItsPlace) {
  GoTo(group::kWeekly, screen::kWeeklyCreate, june13_);
  TypeBlock(grid(), "Ship v2", {"Write notes", "Test", "Release"});
  // Emptying the text deletes the action. "Release" moves up from row 3 to row 2, and its number
  // in the role must drop from 3 to 2 as well, or the block and its role would no longer match.
  grid().Type(0, Col::Action, 2, "");
  EXPECT_EQ(grid().Text(0, Col::Action, 2), "Release");
  const CRoleOutcome& outcome = RoleOutcome(0);
  ASSERT_EQ(outcome.GetActionCount(), 2);
  EXPECT_EQ(outcome.GetActionAt(0)->text, "Write notes");
  EXPECT_EQ(outcome.GetActionAt(1)->text, "Release");
  EXPECT_EQ(outcome.GetActionAt(1)->number, 2);
}

TEST_F(WeeklyCreate, CellsOfARowWithoutItsRecordRefuseWithTheirText) {
  GoTo(group::kWeekly, screen::kWeeklyCreate, june13_);
  struct Case {
    const char* name;
    int s;
    Col column;
    int i;
    const char* message;
  };
  const Case cases[] = {
      {"M of the empty section", 1, Col::Done, 0, "You must enter an outcome first."},
      {"Cmp of the empty section", 1, Col::ByWhen, 0, "You must enter an outcome first."},
      {"M of the new-action row", 0, Col::Done, 1, "You must enter an action first."},
      {"Cmp of the new-action row", 0, Col::ByWhen, 1, "You must enter an action first."},
      {"Pri of the new-action row", 0, Col::Number, 1, "You must enter an action first."},
  };
  // A block with no action yet, then the empty section.
  grid().Type(0, Col::Outcome, 0, "Ship v2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken before the click, so that each case has to add exactly one message of its own.
    const std::size_t shown = ui_.messages().size();
    grid().Click(c.s, c.column, c.i);
    ASSERT_EQ(ui_.messages().size(), shown + 1);
    EXPECT_EQ(ui_.messages().back().text, c.message);
  }
  EXPECT_TRUE(dialogs_.datePresets.empty()) << "no dialog opened";
  EXPECT_EQ(ThisWeek().GetBlockCount(), 1);
  EXPECT_EQ(ThisWeek().GetActionCount(0), 0);
}

TEST_F(WeeklyCreate, TickingDoneGreysTheRowAndReachesTheRoleOutcome) {
  GoTo(group::kWeekly, screen::kWeeklyCreate, june13_);
  TypeBlock(grid(), "Ship v2", {"Write notes"});
  grid().Click(0, Col::Done, 1);
  EXPECT_TRUE(grid().Checked(0, Col::Done, 1));
  EXPECT_EQ(grid().Color(0, Col::Action, 1), kPaletteGrey);
  EXPECT_FALSE(grid().Enabled(0, Col::Action, 1));
  EXPECT_TRUE(RoleOutcome(0).GetActionAt(0)->done);
  // The list holds every sound played so far, so this also shows that one tick plays one sound.
  EXPECT_EQ(sounds_.played, std::vector<int>{SoundPlayer::kCheck});

  // Item 0 is the block's own tick. It sets the role outcome's done flag, whereas the tick on item
  // 1 reached only the role's action.
  grid().Click(0, Col::Done, 0);
  EXPECT_TRUE(RoleOutcome(0).done);
  EXPECT_FALSE(grid().Enabled(0, Col::Outcome, 0)) << "an accomplished block keeps only its own M";
  EXPECT_TRUE(grid().Enabled(0, Col::Done, 0));
  grid().Click(0, Col::Done, 0);
  EXPECT_FALSE(RoleOutcome(0).done);
  EXPECT_TRUE(grid().Enabled(0, Col::Outcome, 0));
}

TEST_F(WeeklyCreate, UncompletedBlocksMoveToTheNextWeek) {
  GoTo(group::kWeekly, screen::kWeeklyCreate, june13_);
  TypeBlock(grid(), "A", {"a1", "a2"});
  TypeBlock(grid(), "B", {"b1"});
  // Sets up what the move has to tell apart: block A is open and flagged, with a1 done and a2
  // open, and block B is accomplished.
  grid().Click(0, Col::P, 0);
  grid().Click(0, Col::Done, 1);
  grid().Click(1, Col::Done, 0);
  // References to the records themselves, taken before the move. The address checks below then
  // show that block A is carried over as the same record and not copied.
  const CVELMBlock& a = *ThisWeek().GetBlock(0);
  const CVELMBlock& b = *ThisWeek().GetBlock(1);
  menus_.Choose("&Move Uncompleted VELM Blocks to Next Week");
  grid().RightClick(0, Col::Action, 1);
  EXPECT_EQ(MenuLines(menus_.last().items)[0], "&Move Uncompleted VELM Blocks to Next Week");
  ASSERT_EQ(ThisWeek().GetBlockCount(), 1);
  EXPECT_EQ(ThisWeek().GetBlock(0), &b) << "the accomplished block stays";
  EXPECT_EQ(grid().Sections(), 2);
  // The block leaves the week but its role outcome stays behind, marked in its text and by a flag.
  EXPECT_EQ(RoleOutcome(0).text, "A\n (Sent to Next Week)");
  EXPECT_TRUE(RoleOutcome(0).sentToNextWeek);

  GoTo(group::kWeekly, screen::kWeeklyCreate, MakeLocalTime(1999, 6, 20));
  CWeekPage& next = Week(MakeLocalTime(1999, 6, 20));
  ASSERT_EQ(next.GetBlockCount(), 1);
  EXPECT_EQ(next.GetBlock(0), &a);
  // The flag set by the click on P does not travel with the block into the new week.
  EXPECT_FALSE(a.pFlag);
  EXPECT_EQ(grid().Text(0, Col::Action, 1), "a2");
  // The block row, a2 and the empty row make 3; the finished a1 is not shown in the new week.
  EXPECT_EQ(grid().Items(0, Col::Action), 3) << "only the open action";
  // The new week gets a role of its own for the block, linked by the same block id.
  ASSERT_EQ(next.GetRoleCount(), 1);
  EXPECT_EQ(next.GetRoleAt(0)->GetOutcomeAt(0)->linkedBlockId, a.id);
}

TEST_F(WeeklyCreate, OutcomesFromTheListRenewTextAndNickNameOnBothSides) {
  // Eleven entries, one more than the ten that the menu lists itself, so the last can be reached
  // only through "More Outcomes...".
  for (int k = 1; k <= 11; ++k) doc_.plan().outcomeLists.AddEntry("Outcome " + std::to_string(k), -1, -1);
  GoTo(group::kWeekly, screen::kWeeklyCreate, june13_);
  TypeBlock(grid(), "Ship v2", {});
  // With nick names switched on, the outcome cell shows the nick name. If a new outcome renewed
  // only the text, the cell would keep the old wording.
  doc_.showNickNames = 1;
  menus_.Choose("Outcome 3");
  grid().RightClick(0, Col::Outcome, 0);
  const std::vector<std::string> lines = MenuLines(menus_.last().items);
  // The last 15 lines are the ten outcomes, two commands and three separators; the lines before
  // them are not compared here.
  const std::vector<std::string> tail(lines.end() - 15, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"-", "Outcome 1", "Outcome 2", "Outcome 3", "Outcome 4", "Outcome 5",
                                            "Outcome 6", "Outcome 7", "Outcome 8", "Outcome 9", "Outcome 10", "-",
                                            "More Outcomes...", "-", "Create/Edit Outcome List..."}));
  const CVELMBlock& block = *ThisWeek().GetBlock(0);
  EXPECT_EQ(block.outcome, "Outcome 3");
  EXPECT_EQ(block.nickName, "Outcome 3");
  EXPECT_EQ(RoleOutcome(0).text, "Outcome 3");
  EXPECT_EQ(RoleOutcome(0).nickName, "Outcome 3");

  // The choice is an index from 0, so 10 picks "Outcome 11".
  dialogs_.outcomeChoices.push_back(10);
  menus_.Choose("More Outcomes...");
  grid().RightClick(0, Col::Outcome, 0);
  EXPECT_EQ(block.outcome, "Outcome 11");
  EXPECT_EQ(block.nickName, "Outcome 11") << "the nick name follows the new outcome";
  EXPECT_EQ(grid().Text(0, Col::Outcome, 0), "Outcome 11");
  EXPECT_EQ(RoleOutcome(0).nickName, "Outcome 11");
}

TEST_F(WeeklyCreate, DeletingALinkedBlockLeavesNoEmptyRole) {
  GoTo(group::kWeekly, screen::kWeeklyCreate, june13_);
  TypeBlock(grid(), "Ship v2", {"Write notes"});
  // Copied before the deletion, because afterwards the block can no longer be reached through the
  // week's page.
  const std::int32_t id = ThisWeek().GetBlock(0)->id;
  menus_.Choose("&Delete VELM Block");
  // The click is on an action row, yet the command deletes the whole block, and the role made for
  // it goes too.
  grid().RightClick(0, Col::Action, 1);
  EXPECT_EQ(ThisWeek().GetBlockCount(), 0);
  EXPECT_EQ(ThisWeek().GetRoleCount(), 0);
  EXPECT_NE(doc_.plan().blocks.FindBlock(id), nullptr) << "the record stays in the block list";
  EXPECT_EQ(grid().Sections(), 1);
}

TEST_F(WeeklyCreate, ARightClickOnTheEmptySectionMakesABlockOnlyForACommandThatNeedsOne) {
  // Added before the menu opens, so that there is a purpose in it to choose.
  doc_.plan().purposes.AddPurpose("Health");
  GoTo(group::kWeekly, screen::kWeeklyCreate, june13_);
  grid().RightClick(0, Col::Purpose, 0);
  ASSERT_EQ(menus_.shown.size(), 1u);
  EXPECT_EQ(MenuLines(menus_.last().items),
            (std::vector<std::string>{"&Move Uncompleted VELM Blocks to Next Week", "-", "&Move VELM Block...", "-",
                                      "&Delete VELM Block", "Delete &Action~", "-", "Health", "-",
                                      "Create/Edit Purpose List..."}));
  EXPECT_EQ(ThisWeek().GetBlockCount(), 0) << "a dismissed menu adds nothing";
  EXPECT_EQ(ThisWeek().GetRoleCount(), 0);
  // Neither command has anything to act on here, so running it must not create a block first.
  for (const char* command : {"&Delete VELM Block", "&Move Uncompleted VELM Blocks to Next Week"}) {
    menus_.Choose(command);
    grid().RightClick(0, Col::Purpose, 0);
  }
  EXPECT_EQ(ThisWeek().GetBlockCount(), 0);
  EXPECT_EQ(ThisWeek().GetRoleCount(), 0);

  // Setting a purpose needs a block to hold it, so this choice makes the block and its role, and
  // the purpose reaches both.
  menus_.Choose("Health");
  grid().RightClick(0, Col::Purpose, 0);
  ASSERT_EQ(ThisWeek().GetBlockCount(), 1);
  EXPECT_EQ(grid().Text(0, Col::Purpose, 0), "Health");
  EXPECT_EQ(RoleOutcome(0).purpose, "Health");
}

TEST_F(WeeklyCreate, ABlockScheduledOntoTheWeekShowsEditsAndTotalsItsWeekTime) {
  CVELMBlock& block = *doc_.plan().blocks.NewBlock();
  block.outcome = "Visit Mum";
  CAction& committed = *block.AddNewAction(doc_.plan().actions);
  committed.text = "Drive";
  // Differs on purpose from the 45 minutes planned for the week below, so the cell shows which of
  // the two is used.
  committed.defaultDuration = 10 * kMinute;
  // Belongs to the block but is never scheduled, so the week must leave it out.
  block.AddNewAction(doc_.plan().actions)->text = "Not this week";
  block.schedule.SetWeek(doc_.plan(), june13_, true, 0, true);
  // The last argument commits the action in the week, which is what gets it a row in the grid.
  committed.schedule.SetWeek(doc_.plan(), june13_, true, 45 * kMinute, true);
  ThisWeek().AddScheduledBlockId(block.id);
  GoTo(group::kWeekly, screen::kWeeklyCreate, june13_);
  EXPECT_EQ(grid().Items(0, Col::Action), 3) << "only the action committed in the week";
  EXPECT_EQ(grid().Color(0, Col::Action, 1), kPaletteLightBlue);
  EXPECT_EQ(grid().Color(0, Col::Action, 2), kPaletteLightBlue);
  EXPECT_EQ(grid().Text(0, Col::Duration, 1), "45m");
  EXPECT_EQ(Labels().first, "Total Est. Time: 45m");

  // The dialog must open with the week's 45 minutes and not the default 10. After the answer the
  // cell reads "60m" while the total reads "1h0m", because the two are formatted differently.
  dialogs_.durations.push_back(60 * kMinute);
  grid().Click(0, Col::Duration, 1);
  EXPECT_EQ(dialogs_.durationPresets.back(), 45 * kMinute);
  EXPECT_EQ(grid().Text(0, Col::Duration, 1), "60m");
  EXPECT_EQ(Labels().first, "Total Est. Time: 1h0m");

  grid().RightClick(0, Col::Outcome, 0);
  EXPECT_EQ(MenuLines(menus_.last().items)[2], "&Move VELM Block...~");
}

TEST_F(WeeklyCreate, ABlockFlaggedByTheRolesScreensIsScrolledIntoView) {
  // Enough blocks that the last one lies below what first fits in the view; otherwise the scroll
  // position would stay 0.
  for (int k = 0; k < 30; ++k) {
    CVELMBlock& block = *ThisWeek().AddNewBlock(doc_.plan());
    block.outcome = "Block " + std::to_string(k);
  }
  CVELMBlock& last = *ThisWeek().GetBlock(29);
  // The flag works once: showing the screen scrolls to the block and clears it, so a later visit
  // does not jump there again.
  last.reveal = true;
  GoTo(group::kWeekly, screen::kWeeklyCreate, june13_);
  EXPECT_FALSE(last.reveal);
  // The top is measured in the scrolled content, so subtracting scrollY gives its place in the
  // view. With a top of 1000, a scroll of 800 and a view 300 high, the row is at 200 and visible.
  const int top = cells().GetCellRect(29, grid().Column(Col::Outcome), 0).top;
  EXPECT_GT(cells().scrollY(), 0);
  EXPECT_LE(cells().scrollY(), top);
  EXPECT_LT(top - cells().scrollY(), cells().viewport()->height());
}

TEST_F(WeeklyCreate, TheWeeksBlocksGoToThePalmMemoPad) {
  const std::string user = folder_.Path("Palm/Ann");
  for (const char* kind : {"address", "datebook", "memopad"}) std::filesystem::create_directories(user + "/" + kind);
  // The memo file gets one category, number 7, and no memos, so a memo found later must have been
  // written by the command.
  folder_.Write("Palm/Ann/memopad/memopad.dat", palm::MemoFile({{7, "Ideas", "Id"}}, {}));
  folder_.Write("Palm/Ann/datebook/datebook.dat", {});
  folder_.Write("Palm/Ann/address/address.dat", {});
  profile_.WriteString(kSettingsSection, "Palm", user);
  GoTo(group::kWeekly, screen::kWeeklyCreate, june13_);
  TypeBlock(grid(), "Ship v2", {"Write notes"});
  menus_.Choose("Ideas");
  grid().RightClick(0, Col::Action, 1);
  const std::vector<std::string> lines = MenuLines(menus_.last().items);
  // "Unfiled" is offered as well, though only "Ideas" was put into the file's category list.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"Send All VELM Blocks to Palm III(TM) Organizer", "  Unfiled", "  Ideas"}));
  // Written in full so that the lookup cannot stop at a palm namespace inside velm::test. The file
  // is read back from disk, which checks what was saved and not what the program holds in memory.
  const auto memos = ::velm::palm::ParseMemoPad(folder_.Read("Palm/Ann/memopad/memopad.dat")).memos;
  ASSERT_EQ(memos.size(), 1u);
  EXPECT_EQ(memos[0].category, 7);
  // rfind with position 0 tries only the start of the text, so 0 means that the memo begins with
  // this heading.
  EXPECT_EQ(memos[0].text.rfind("June 13 - 19 VELMs", 0), 0u) << memos[0].text;
  EXPECT_NE(memos[0].text.find("Ship v2"), std::string::npos);
}

TEST_F(WeeklyCreate, PrintScreenGivesTheMasterPlanPage) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  GoTo(group::kWeekly, screen::kWeeklyCreate, june13_);
  TypeBlock(grid(), "Ship v2", {"Write notes", "Test"});
  // Two actions of 45 minutes give the 1h30m expected in print; none has a must number, so the
  // must time is 0m.
  for (int i = 1; i <= 2; ++i) {
    dialogs_.durations.push_back(45 * kMinute);
    grid().Click(0, Col::Duration, i);
  }
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* text : {"MASTER PLAN", "WEEK OF JUN 13, 1999", "Ship v2", "Write notes", "45m", "CMP",
                           "Total Est. Time: 1h30m", "Total Must Time: 0m"}) {
    EXPECT_NE(pages[0].find(text), std::string::npos) << text;
  }
  // The empty section on the screen has an estimated time of 0m, so finding that text in print
  // would mean the section was printed too.
  EXPECT_EQ(pages[0].find("Total Est. Time: 0m"), std::string::npos) << "no empty section in print";
}

}  // namespace
}  // namespace velm::test
