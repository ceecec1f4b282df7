// Screen 408 as a user drives it: reached from the Go menu, rows typed into
// and cleared, goals and totals, the must list, BACK and FORWARD, the
// right-click menus with their copies and week switches, and kind 63 on
// paper.
#include <gtest/gtest.h>

#include "framework/cell_grid.h"
#include "framework/velm_data_edit.h"
#include "projects/game_plan_cells.h"
#include "projects/game_plan_header.h"
#include "projects/screens/game_plan_pane.h"
#include "projects/screens/game_plan_screen.h"
#include "tests/projects/screens/project_screen_test.h"
#include "tests/support/grid_input.h"
#include "tests/support/pdf_text.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

namespace gp = game_plan;
using Kind = GamePlanRow::Kind;
using Lines = std::vector<std::string>;

class GamePlanScreen : public ProjectScreenTest {
 protected:
  // The sections go straight into the plan while the screen is not shown yet. A test that needs
  // more data, such as notes or musts, can add it the same way before it calls Show().
  GamePlanScreen() {
    // The project's first week begins on Monday Mar 01 1999.
    now_ = MakeLocalTime(1999, 3, 2, 10);
    AddProject("Kitchen", 4);
    CGamePlan& week = Week();
    CGamePlanSection& fitness = *week.AddSection();
    fitness.name = "Fitness";
    fitness.AddLine()->text = "Run";
    CGamePlanSection& sales = *week.AddSection();
    sales.name = "Sales";
    for (const char* call : {"Call Ann", "Call Bo", "Call Cy"}) sales.AddLine()->text = call;
  }

  CGamePlanPane& header() { return Find<CGamePlanPane>("gamePlanHeaderPane"); }
  CGamePlanPane& grid() { return Find<CGamePlanPane>("gamePlanSectionGrid"); }
  CVELMProject& Project() { return *projects().GetCurrentProject(); }
  // Follows the project's current week, so after a click on FORWARD it returns a different plan.
  // It dereferences the pointer, so it needs a project that still has its plans; SectionNames()
  // takes a week number counted from 0 instead.
  CGamePlan& Week() { return *Project().GetCurrentGamePlan(); }

  void Show() { frame_.RunCommand(command::kGoProjectGamePlan); }

  // The grid's item of a row in a column (the goal item when lower).
  int Item(const GamePlanRow& row, int column) {
    // A tall column has one item for a line, while the day, total and tracking columns have two,
    // the actual above the goal. The same row therefore has different item numbers: Run is item 2
    // of the outline, but its actual and goal are items 3 and 4 of Monday.
    const bool tall = gp::IsTall(column);
    for (int i = 0; i < GamePlanItemCount(Week(), tall); ++i) {
      if (GamePlanItemAt(Week(), i, tall) == row) return i;
    }
    // The failure is recorded but does not stop the test, which goes on with item 0, the header
    // row. Errors that follow this message may only be its consequences.
    ADD_FAILURE() << "no such row in column " << column;
    return 0;
  }
  std::string Text(CPlannerPane& pane, int column, int item) {
    return pane.GetItemText(0, column, item, false).value_or("<none>").toStdString();
  }
  std::string Cell(const GamePlanRow& row, int column) { return Text(grid(), column, Item(row, column)); }

  // Clicks a cell open, types over what it holds and leaves it.
  static void Type(CPlannerPane& pane, int column, int item, const QString& text) {
    CCellGrid& cells = *pane.GetGrid();
    Click(cells, 0, column, item);
    // ASSERT leaves only this helper, which must return void for it. The calling test carries on,
    // so a cell that fails to open can bring further failures after this one.
    ASSERT_NE(cells.openEditor(), nullptr) << "column " << column << " item " << item << " does not open";
    cells.openEditor()->setPlainText(text);
    cells.EndEdit();
  }
  void Type(const GamePlanRow& row, int column, const QString& text) { Type(grid(), column, Item(row, column), text); }
  void ClickCell(const GamePlanRow& row, int column) { Click(*grid().GetGrid(), 0, column, Item(row, column)); }
  // A right click on the outline column; the menu it showed, if any.
  Lines RightClick(const GamePlanRow& row, const std::string& choice = {}, int column = gp::kOutline) {
    // The choice has to be queued before the click, since the menu takes its answer while it is
    // being shown. With no choice queued, the helper just reports the menu's entries.
    if (!choice.empty()) menus_.Choose(choice);
    const std::size_t shown = menus_.shown.size();
    // The qualifier is needed: inside the class, the plain name finds this member and hides the
    // free function.
    test::RightClick(*grid().GetGrid(), 0, column, Item(row, column));
    QApplication::processEvents();
    // The count taken before the click tells a new menu from an older one. Without it, last()
    // would return the entries of an earlier right click when this one showed nothing.
    return menus_.shown.size() == shown ? Lines{"<none>"} : MenuLines(menus_.last().items);
  }
  Lines Outline() {
    Lines texts;
    for (int i = 0; i < grid().GetItemCount(0, gp::kOutline); ++i) texts.push_back(Text(grid(), gp::kOutline, i));
    return texts;
  }
  Lines SectionNames(int week) {
    Lines names;
    const CGamePlan& plan = *Project().GetGamePlan(week);
    for (int s = 0; s < plan.GetSectionCount(); ++s) names.push_back(plan.GetSection(s)->name);
    return names;
  }

  static GamePlanRow SectionRow(int s) { return {Kind::Section, s}; }
  // The goal flag picks the lower of the line's two items, so it is for columns that are not tall,
  // such as the days, the total and the tracking box.
  static GamePlanRow LineRow(int s, int i, bool goal = false) { return {Kind::Line, s, i, goal}; }
  // An entry row belongs to a section but to no line yet, hence the index -1.
  static GamePlanRow NewLineRow(int s, bool goal = false) { return {Kind::NewLine, s, -1, goal}; }
  static constexpr GamePlanRow kNewSection{Kind::NewSection};
};

TEST_F(GamePlanScreen, TheGoMenuShowsTheWeekSectionBySection) {
  Show();
  EXPECT_EQ(view_.screen(), 408);
  EXPECT_TRUE(module().screenWindow(408)->isVisible());
  EXPECT_EQ(Text(header(), GamePlanHeader::kWeekEnding, 0), "Mar 07 99");
  EXPECT_EQ(Text(header(), GamePlanHeader::kToday, 0), "Tue Mar 02 99");
  // Header, two sections, four lines, an entry row in each section, the new section row and the
  // closing row: 1 + 2 + 4 + 2 + 1 + 1 = 11.
  EXPECT_EQ(grid().GetItemCount(0, gp::kOutline), 11);
  // Apart from the header and closing rows, the nine rows between them take two items each in a
  // day column: 1 + 9 * 2 + 1 = 20.
  EXPECT_EQ(grid().GetItemCount(0, gp::kMonday), 20);
  EXPECT_EQ(Outline(), (Lines{"", "Fitness", "Run", "", "Sales", "Call Ann", "Call Bo", "Call Cy", "", "",
                              "AS OF TODAY, I AM ON TRACK TO REACH MY GOALS."}));
  EXPECT_EQ(Text(grid(), gp::kMonday, 0), "01");
  EXPECT_EQ(Text(grid(), gp::kSunday, 0), "07");

  // A line row is two lines high: its actual and goal stand level with it.
  CCellGrid& cells = *grid().GetGrid();
  const int run = Item(LineRow(0, 0), gp::kOutline);
  // Items 3 and 4 are Run's actual and goal: item 0 is the header, and the Fitness row takes items
  // 1 and 2. The tops are compared on the actual and the bottoms on the goal, so together the two
  // must span the outline cell.
  EXPECT_EQ(cells.GetCellRect(0, gp::kOutline, run).top, cells.GetCellRect(0, gp::kMonday, 3).top);
  EXPECT_EQ(cells.GetCellRect(0, gp::kOutline, run).bottom, cells.GetCellRect(0, gp::kMonday, 4).bottom);
  EXPECT_EQ(grid().GetItemBkColor(0, gp::kMonday, 4), kPaletteLightGreen);

  // In a narrow window the closing words wrap, and the row's day texts stay level with them.
  frame_.resize(560, 600);
  // The resize has to be worked off before the rectangles are read, or they could still be those
  // of the wide window.
  QApplication::processEvents();
  const GamePlanRow closing{Kind::Closing};
  const WinRect words = cells.GetCellRect(0, gp::kOutline, Item(closing, gp::kOutline));
  const WinRect friday = cells.GetCellRect(0, gp::kFriday, Item(closing, gp::kFriday));
  EXPECT_GT(words.Height(), cells.GetCellRect(0, gp::kOutline, 0).Height()) << "the header row has one line";
  EXPECT_EQ(words.top, friday.top);
  EXPECT_EQ(words.bottom, friday.bottom);
}

TEST_F(GamePlanScreen, TypingAddsLinesAndSectionsAndClearingRemovesThem) {
  Show();
  Type(NewLineRow(0), gp::kOutline, "Swim");
  Type(kNewSection, gp::kOutline, "Garden");
  Type(LineRow(1, 1), gp::kOutline, "");
  EXPECT_EQ(Outline(), (Lines{"", "Fitness", "Run", "Swim", "", "Sales", "Call Ann", "Call Cy", "", "Garden", "", "",
                              "AS OF TODAY, I AM ON TRACK TO REACH MY GOALS."}));
  // Fitness now holds Run and Swim, so its entry row is numbered 2 + 1 = 3.
  EXPECT_EQ(Cell(NewLineRow(0), gp::kPriority), "3") << "numbered one past the section's lines";
  // Clearing a section's name removes the section together with its lines. Run and Swim go too,
  // and no message is raised, as the last check shows.
  Type(SectionRow(0), gp::kOutline, "");
  EXPECT_EQ(Outline().at(1), "Sales");
  EXPECT_EQ(Week().GetSectionCount(), 2);
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(GamePlanScreen, AWorkWeekPlanGivesNewSectionsDarkAndClosedWeekends) {
  Show();
  RightClick(SectionRow(0), "Show Work Week for All Sections");
  EXPECT_FALSE(Week().fullWeek);
  // The new section becomes number 2 after Fitness and Sales, and its first line is added through
  // its own entry row. Both are made after the switch, so they show that the plan's setting
  // reaches rows that did not exist when it was chosen.
  Type(kNewSection, gp::kOutline, "Garden");
  Type(NewLineRow(2), gp::kOutline, "Dig");
  // The entry row for new sections is in the list too: its weekend cells are dark and closed
  // although it has no section behind it.
  for (const GamePlanRow& row : {SectionRow(2), LineRow(2, 0), LineRow(2, 0, true), kNewSection}) {
    for (const int day : {gp::kSaturday, gp::kSunday}) {
      const int item = Item(row, day);
      EXPECT_EQ(grid().GetItemBkColor(0, day, item), kPaletteDarkGrey) << static_cast<int>(row.kind) << " " << day;
      EXPECT_FALSE(grid().IsItemEnabled(0, day, item)) << static_cast<int>(row.kind) << " " << day;
    }
  }
  ClickCell(LineRow(2, 0), gp::kSaturday);
  EXPECT_EQ(grid().GetGrid()->openEditor(), nullptr) << "a hidden weekend takes no typing";
}

TEST_F(GamePlanScreen, AMondayGoalFillsTheWeekAndTheTotalsFollowTheCheckBoxes) {
  Show();
  Type(LineRow(0, 0, true), gp::kMonday, "3");
  // One goal typed on Monday is copied to the other six days, and the sums below rely on that.
  for (int day = gp::kMonday; day <= gp::kSunday; ++day) EXPECT_EQ(Cell(LineRow(0, 0, true), day), "3") << day;
  Type(LineRow(0, 0), gp::kMonday, "2");
  // The unit does not spoil the sum: "2.5 km" counts as 2.5, which gives 2 + 2.5 = 4.5 once
  // tracking is on.
  Type(LineRow(0, 0), gp::kTuesday, "2.5 km");
  EXPECT_EQ(Cell(LineRow(0, 0), gp::kTotal), "") << "not tracking";

  ClickCell(LineRow(0, 0), gp::kTracking);
  EXPECT_TRUE(grid().GetItemCheck(0, gp::kTracking, Item(LineRow(0, 0), gp::kTracking)));
  EXPECT_EQ(Cell(LineRow(0, 0), gp::kTotal), "4.5");
  // The goal's own box is still off, so its total is Monday's goal as typed, not a sum. The
  // percentage is taken from that figure: 4.5 of 3 is 150.
  EXPECT_EQ(Cell(LineRow(0, 0, true), gp::kTotal), "3");
  EXPECT_EQ(Cell(LineRow(0, 0), gp::kPercent), " 150 ");

  ClickCell(LineRow(0, 0, true), gp::kTracking);
  EXPECT_TRUE(grid().GetItemCheck(0, gp::kTracking, Item(LineRow(0, 0, true), gp::kTracking)));
  // Now the goal is the sum of seven days, 7 * 3 = 21.0, and the percentage drops to 4.5 / 21,
  // about 21.4, shown as 21.
  EXPECT_EQ(Cell(LineRow(0, 0, true), gp::kTotal), "21.0");
  EXPECT_EQ(Cell(LineRow(0, 0), gp::kPercent), " 21 ");
  ClickCell(LineRow(0, 0, true), gp::kTracking);
  EXPECT_EQ(Cell(LineRow(0, 0, true), gp::kTotal), "3") << "the goals are equal: Monday's again";

  ClickCell(LineRow(0, 0), gp::kTracking);
  EXPECT_EQ(Cell(LineRow(0, 0), gp::kPercent), "");
  // With tracking off, the total is a free text that the user types, so it need not be a number.
  Type(LineRow(0, 0), gp::kTotal, "nearly");
  EXPECT_EQ(Cell(LineRow(0, 0), gp::kTotal), "nearly");
  ClickCell(LineRow(0, 0, true), gp::kTracking);
  EXPECT_TRUE(Week().GetSection(0)->GetLine(0)->tracking) << "goal is sum switches tracking on";
  EXPECT_EQ(Cell(LineRow(0, 0, true), gp::kTotal), "21.0");
}

TEST_F(GamePlanScreen, ANewLineRowAsksForAnActionFirst) {
  Show();
  Type(NewLineRow(1), gp::kWednesday, "4");
  // An empty goal asks for an action just as a value does, unlike an empty actual, which is tried
  // at the end. That makes three messages from three attempts.
  Type(NewLineRow(1, true), gp::kWednesday, "");
  Type(NewLineRow(0), gp::kTotal, "9");
  ASSERT_EQ(ui_.messages().size(), 3u);
  for (const auto& message : ui_.messages()) EXPECT_EQ(message.text, "Please enter an Action first.");
  // Sales keeps its three calls: a refused value leaves no half-made line behind.
  EXPECT_EQ(Week().GetSection(1)->GetLineCount(), 3);
  Type(NewLineRow(1), gp::kWednesday, "");
  EXPECT_EQ(ui_.messages().size(), 3u) << "an empty actual is no value";
}

TEST_F(GamePlanScreen, TheMustListGrowsAndEmpties) {
  Show();
  Type(header(), GamePlanHeader::kMust, 0, "Call every lead");
  Type(header(), GamePlanHeader::kMust, 1, "Run twice");
  // Two musts and the empty row for the next one. Clearing the first brings the count down to 2
  // and moves "Run twice" up to item 0.
  EXPECT_EQ(header().GetItemCount(0, GamePlanHeader::kMust), 3);
  Type(header(), GamePlanHeader::kMust, 0, "");
  EXPECT_EQ(header().GetItemCount(0, GamePlanHeader::kMust), 2);
  EXPECT_EQ(Text(header(), GamePlanHeader::kMust, 0), "Run twice");
  Type(header(), GamePlanHeader::kDescription, 0, "Launch week");
  EXPECT_EQ(Week().description, "Launch week");
}

TEST_F(GamePlanScreen, BackAndForwardStepThroughTheWeeksAndTheProjectRemembers) {
  Show();
  CCellGrid& cells = *header().GetGrid();
  EXPECT_EQ(Text(header(), GamePlanHeader::kBack, 0), "");
  EXPECT_FALSE(header().IsItemEnabled(0, GamePlanHeader::kBack, 0));
  // The project has four weeks, so three clicks reach the last one, where FORWARD loses its text.
  for (const char* end : {"Mar 14 99", "Mar 21 99", "Mar 28 99"}) {
    Click(cells, 0, GamePlanHeader::kForward, 0);
    EXPECT_EQ(Text(header(), GamePlanHeader::kWeekEnding, 0), end);
  }
  EXPECT_EQ(Project().GetCurrentGamePlanIndex(), 3);
  EXPECT_EQ(Text(header(), GamePlanHeader::kForward, 0), "");
  // The three items are the header, the new section row and the closing row.
  EXPECT_EQ(grid().GetItemCount(0, gp::kOutline), 3) << "week 4 has no sections yet";
  EXPECT_EQ(Text(grid(), gp::kMonday, 0), "22");
  const ScreenAddress shown = view_.Shown();
  Click(cells, 0, GamePlanHeader::kBack, 0);
  EXPECT_EQ(Text(header(), GamePlanHeader::kWeekEnding, 0), "Mar 21 99");
  EXPECT_EQ(view_.Shown(), shown) << "the same address shown again";

  GoTo(group::kProject, screen::kProjectMustOutcome, today_);
  // A project of one week is the first and the last at once, so BACK and FORWARD are both blank.
  AddProject("Weekend", 1);
  Show();
  EXPECT_EQ(Text(header(), GamePlanHeader::kBack, 0), "");
  EXPECT_EQ(Text(header(), GamePlanHeader::kForward, 0), "");
  EXPECT_FALSE(header().IsItemEnabled(0, GamePlanHeader::kForward, 0));
  // Kitchen was left on its third week, after three steps forward and one back, and returns there
  // rather than to its first week.
  projects().SetCurrentProject(projects().GetIdAt(0), &view_);
  EXPECT_EQ(Text(header(), GamePlanHeader::kWeekEnding, 0), "Mar 21 99") << "each project keeps its week";
}

TEST_F(GamePlanScreen, MenusOnlyOnSectionsAndLinesOfTheOutline) {
  Show();
  EXPECT_EQ(RightClick(SectionRow(1)).front(), "Delete Section");
  EXPECT_EQ(RightClick(LineRow(1, 0)).front(), "Delete Action");
  EXPECT_EQ(RightClick(NewLineRow(0)), Lines{"<none>"});
  EXPECT_EQ(RightClick(kNewSection), Lines{"<none>"});
  EXPECT_EQ(RightClick(LineRow(0, 0), {}, gp::kTotal), Lines{"<none>"});
  // The action goes first because its row counts from section 1; once Fitness is deleted, Sales
  // becomes section 0.
  RightClick(LineRow(1, 1), "Delete Action");
  RightClick(SectionRow(0), "Delete Section");
  EXPECT_EQ(Outline(), (Lines{"", "Sales", "Call Ann", "Call Cy", "", "", "AS OF TODAY, I AM ON TRACK TO REACH MY GOALS."}));
}

TEST_F(GamePlanScreen, CopiesAppendToLaterWeeksWithGoalsAndNotesButNoActuals) {
  CGamePlanLine& run = *Week().GetSection(0)->GetLine(0);
  run.notes = "km";
  Week().GetSection(0)->notes = "mornings";
  Show();
  // Typed on Monday, the goal fills the whole week. That is why a copied line can be asked for the
  // goal of another day below.
  Type(LineRow(0, 0, true), gp::kMonday, "5");
  Type(LineRow(0, 0), gp::kMonday, "4");

  RightClick(SectionRow(0), "Copy this Section w/Actions to Next Week");
  // The copy is appended and not merged by name, so week 2 gets a second Fitness beside the one
  // from the copy before. The first came without notes and the second with them, which lets one
  // week show both kinds.
  RightClick(SectionRow(1), "Copy All Sections w/Actions and Notes to Next Week");
  EXPECT_EQ(SectionNames(1), (Lines{"Fitness", "Fitness", "Sales"}));
  const CGamePlanSection& plain = *Project().GetGamePlan(1)->GetSection(0);
  const CGamePlanSection& noted = *Project().GetGamePlan(1)->GetSection(1);
  EXPECT_EQ(plain.notes, "");
  EXPECT_EQ(noted.notes, "mornings");
  EXPECT_EQ(noted.GetLine(0)->notes, "km");
  EXPECT_EQ(noted.GetLine(0)->GetGoal(4), "5");
  EXPECT_EQ(noted.GetLine(0)->GetActual(0), "");
  EXPECT_EQ(SectionNames(0), (Lines{"Fitness", "Sales"})) << "the shown week stays";

  Click(*header().GetGrid(), 0, GamePlanHeader::kForward, 0);
  Click(*header().GetGrid(), 0, GamePlanHeader::kForward, 0);
  Type(kNewSection, gp::kOutline, "Week 3");
  // All Weeks covers the weeks before the shown one as well. The shown week is left out, so it
  // keeps a single "Week 3".
  RightClick(SectionRow(0), "Copy this Section w/Actions to All Weeks");
  EXPECT_EQ(SectionNames(0), (Lines{"Fitness", "Sales", "Week 3"}));
  EXPECT_EQ(SectionNames(1), (Lines{"Fitness", "Fitness", "Sales", "Week 3"}));
  EXPECT_EQ(SectionNames(2), (Lines{"Week 3"}));
  EXPECT_EQ(SectionNames(3), (Lines{"Week 3"}));

  Click(*header().GetGrid(), 0, GamePlanHeader::kForward, 0);
  const Lines last = RightClick(SectionRow(0), "Copy All Sections w/Actions and Notes to All Weeks");
  for (const std::string& entry : last) {
    if (entry.find("Next Week") != std::string::npos) {
      // The fourth week has no week after it, so the entries that copy to the next week carry the
      // trailing ~.
      EXPECT_EQ(entry.back(), '~') << entry;
    }
  }
  EXPECT_EQ(SectionNames(2), (Lines{"Week 3", "Week 3"}));
  EXPECT_EQ(SectionNames(0).back(), "Week 3");
}

TEST_F(GamePlanScreen, WeekSwitchesChangeWhatIsShownAndCounted) {
  Show();
  Type(LineRow(1, 0, true), gp::kMonday, "1");
  Type(LineRow(1, 0), gp::kSaturday, "2");
  Type(LineRow(1, 0), gp::kMonday, "1");
  ClickCell(LineRow(1, 0), gp::kTracking);
  EXPECT_EQ(Cell(LineRow(1, 0), gp::kTotal), "3.0");

  RightClick(LineRow(1, 0), "Show Work Week for this Action");
  // Saturday's 2 drops out of 1 + 2 although the cell still holds it. The switch changes what is
  // counted and not what is stored.
  EXPECT_EQ(Cell(LineRow(1, 0), gp::kTotal), "1.0");
  EXPECT_EQ(grid().GetItemBkColor(0, gp::kSaturday, Item(LineRow(1, 0), gp::kSaturday)), kPaletteDarkGrey);
  EXPECT_EQ(Cell(LineRow(1, 0), gp::kSaturday), "2") << "the value stays";

  RightClick(SectionRow(1), "Show Work Week for this Section");
  EXPECT_EQ(grid().GetItemBkColor(0, gp::kSunday, Item(LineRow(1, 2), gp::kSunday)), kPaletteDarkGrey);
  EXPECT_EQ(RightClick(SectionRow(1))[2], "Show Work Week for this Section~");

  RightClick(LineRow(0, 0), "Show Work Week for All Sections");
  EXPECT_EQ(RightClick(LineRow(0, 0)).back(), "Show Full Week for All Sections");
  RightClick(SectionRow(1), "Show Full Week for All Sections");
  EXPECT_EQ(Cell(LineRow(1, 0), gp::kTotal), "3.0") << "the weekend counts again";
  EXPECT_EQ(grid().GetItemBkColor(0, gp::kSunday, Item(LineRow(1, 2), gp::kSunday)), kPaletteWhite);
}

TEST_F(GamePlanScreen, ModifyProjectShowsTheWeeksMadeAnew) {
  Show();
  Click(*header().GetGrid(), 0, GamePlanHeader::kForward, 0);
  module().RefreshProjectScreens();
  // A refresh with the plans still in place keeps the week the user had stepped to.
  EXPECT_EQ(Text(header(), GamePlanHeader::kWeekEnding, 0), "Mar 14 99");
  Project().RemoveAllGamePlans();
  module().RefreshProjectScreens();
  // With no plan left, not even the header and entry rows remain. The counts are asked of the
  // panes directly because Item() and Cell() need a plan.
  EXPECT_EQ(grid().GetItemCount(0, gp::kOutline), 0);
  EXPECT_EQ(header().GetSectionCount(), 0);
}

TEST_F(GamePlanScreen, PrintsTheHeaderThenTheWeekWithoutEntryRows) {
  Week().description = "Launch week";
  Week().SetMust(0, "Call every lead");
  // This text belongs to the closing row's cell for one day. On paper it stands beside "I AM ON
  // TRACK:", which takes the place of the longer sentence on the screen.
  Week().SetDayText(4, "Up");
  Week().GetSection(0)->GetLine(0)->SetActual(2, "7");
  Show();
  SaveScreenshot(frame_, "project-game-plan");
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 2u);
  for (const std::string& page : pages) {
    EXPECT_NE(page.find("GAME PLAN"), std::string::npos) << page;
    EXPECT_NE(page.find("KITCHEN"), std::string::npos) << "the project's name heads the page";
  }
  for (const char* text : {"Launch week", "Mar 07 99", "Tue Mar 02 99", "Call every lead"}) {
    EXPECT_NE(pages[0].find(text), std::string::npos) << text;
  }
  EXPECT_EQ(pages[0].find("FORWARD"), std::string::npos) << "BACK and FORWARD stay off the paper";
  for (const char* text : {"Fitness", "Call Cy", "I AM ON TRACK:", "Up"}) {
    EXPECT_NE(pages[1].find(text), std::string::npos) << text;
  }
  // The week's end may wrap in the printer's font, but is printed whole.
  std::string words;
  for (const PdfWord& word : PdfWords(folder_.Path("printed.pdf"))) {
    // The words are joined by single spaces so that a line break within the cell does not matter.
    // The space after the last word also makes the search fail on a year that is cut or run on.
    if (word.page == 1) words += word.text + " ";
  }
  EXPECT_NE(words.find("Week ending Mar 07 99 "), std::string::npos) << words;
  EXPECT_EQ(pages[1].find("AS OF TODAY"), std::string::npos);
}

}  // namespace
}  // namespace velm::test
