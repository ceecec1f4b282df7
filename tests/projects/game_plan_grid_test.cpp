// The Game Plan screen's view models without a screen: the rows of the
// section grid, what its cells show and take, its right-click menus, the
// header's week steps and the printed grid.
#include "projects/game_plan_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/command_ids.h"
#include "platform/clock.h"
#include "projects/game_plan_header.h"
#include "projects/game_plan_print_grid.h"
#include "tests/support/sample_plan.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scripted_menus.h"

namespace velm {
namespace {

namespace gp = game_plan;
using Kind = GamePlanRow::Kind;
using Lines = std::vector<std::string>;

// A four-week project started Sunday Feb 28 1999, its first week showing
// section "Fitness" with the line "Run" and section "Sales" with three calls.
class GamePlanModel : public testing::Test {
 protected:
  GamePlanModel() {
    test::NewSampleProject(projects_, "Kitchen", 4);
    CGamePlanSection& fitness = *week().AddSection();
    fitness.name = "Fitness";
    fitness.notes = "mornings";
    fitness.AddLine()->text = "Run";
    CGamePlanSection& sales = *week().AddSection();
    sales.name = "Sales";
    for (const char* call : {"Call Ann", "Call Bo", "Call Cy"}) sales.AddLine()->text = call;
  }

  CVELMProject& project() { return *projects_.GetCurrentProject(); }
  // Dereferences the current week, so it and the helpers built on it must not be called once the
  // index is past the last week or the game plans are removed.
  CGamePlan& week() { return *project().GetCurrentGamePlan(); }
  CGamePlanSection& section(int s) { return *week().GetSection(s); }
  CGamePlanLine& line(int s, int i) { return *section(s).GetLine(i); }

  // The grid cell of a row in a column (the goal item when lower).
  GridCell Cell(GamePlanRow row, int column) {
    // Tall columns have one item per row; the others split section, line and entry rows into an
    // upper and a lower item. A row with goal set exists only in the split columns, so asking for
    // it in a tall one fails the test.
    const bool tall = gp::IsTall(column);
    for (int i = 0; i < GamePlanItemCount(week(), tall); ++i) {
      if (GamePlanItemAt(week(), i, tall) == row) return {0, column, i};
    }
    // Records the failure without stopping the test; the caller goes on with a default cell.
    ADD_FAILURE() << "no such row in column " << column;
    return {};
  }
  // Cell compares whole rows, so the fields left at their defaults here must match what
  // GamePlanItemAt fills in for such a row.
  static GamePlanRow SectionRow(int s) { return {Kind::Section, s}; }
  static GamePlanRow LineRow(int s, int i, bool goal = false) { return {Kind::Line, s, i, goal}; }
  static GamePlanRow NewLineRow(int s, bool goal = false) { return {Kind::NewLine, s, -1, goal}; }
  GamePlanRow NewSectionRow() { return {Kind::NewSection}; }
  GamePlanRow Closing() { return {Kind::Closing}; }

  // The marker tells a cell without a text from one whose text is empty.
  std::string Text(GamePlanRow row, int column) { return grid_.Text(Cell(row, column), false).value_or("<none>"); }
  // Goes straight to EndEdit without asking Enabled first, so cells that take no text can be tried
  // too.
  GridResult Type(GamePlanRow row, int column, const std::string& text) {
    return grid_.EndEdit(Cell(row, column), text);
  }
  // The texts of the outline column, top to bottom.
  Lines Outline() {
    Lines texts;
    for (int i = 0; i < grid_.ItemCount(0, gp::kOutline, false); ++i) {
      texts.push_back(grid_.Text({0, gp::kOutline, i}, false).value_or("<none>"));
    }
    return texts;
  }
  // The marker stands for no menu at all, while in the lines of a menu ~ follows a disabled entry
  // and - is a separator.
  Lines Menu(GamePlanRow row, int column = gp::kOutline) {
    const std::optional<PopupMenu> menu = grid_.ContextMenu(Cell(row, column));
    return menu ? test::MenuLines(menu->items) : Lines{"<none>"};
  }

  // The order matters: the zone is set before the clock's local time is made, and the list exists
  // before the grid that refers to it. Destruction runs the other way round.
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(1999, 3, 2, 10)};
  CProjectList projects_;
  GamePlanGrid grid_{projects_};
};

TEST_F(GamePlanModel, RowsOfSectionsWithOneAndThreeLines) {
  // Each section is followed by its lines and one entry row for a new line; after the last section
  // come the entry row for a new section and the closing row.
  const Kind expected[] = {Kind::Header, Kind::Section, Kind::Line, Kind::NewLine, Kind::Section, Kind::Line,
                           Kind::Line,   Kind::Line,    Kind::NewLine, Kind::NewSection, Kind::Closing};
  ASSERT_EQ(GamePlanRowCount(week(), GamePlanRows::OnScreen), 11);
  for (int row = 0; row < 11; ++row) EXPECT_EQ(GamePlanRowAt(week(), row, GamePlanRows::OnScreen)->kind, expected[row]);
  EXPECT_EQ(GamePlanRowAt(week(), 7, GamePlanRows::OnScreen), (GamePlanRow{Kind::Line, 1, 2}));
  EXPECT_EQ(GamePlanRowAt(week(), 11, GamePlanRows::OnScreen), std::nullopt);

  EXPECT_EQ(grid_.ItemCount(0, gp::kOutline, false), 11);
  // Header and closing row have one item each, the nine rows between them two: 2 + 9 * 2 = 20.
  EXPECT_EQ(grid_.ItemCount(0, gp::kMonday, false), 20);
  EXPECT_EQ(GamePlanItemAt(week(), 0, false), (GamePlanRow{Kind::Header}));
  // Items 1 and 2 are the two halves of the section row, 3 is the line's actual half and 4 its
  // goal half.
  EXPECT_EQ(GamePlanItemAt(week(), 4, false), LineRow(0, 0, true));
  EXPECT_EQ(GamePlanItemAt(week(), 19, false), (GamePlanRow{Kind::Closing}));
  EXPECT_EQ(GamePlanItemAt(week(), 20, false), std::nullopt);

  EXPECT_EQ(Outline(), (Lines{"", "Fitness", "Run", "", "Sales", "Call Ann", "Call Bo", "Call Cy", "", "",
                              "AS OF TODAY, I AM ON TRACK TO REACH MY GOALS."}));
  Lines numbers;
  for (int i = 0; i < 11; ++i) numbers.push_back(*grid_.Text({0, gp::kPriority, i}, false));
  // Lines count from 1 within their section and sections from 1 within the week. An entry row
  // shows the number its new line or section would get: 2 and 4 for the lines, 3 for the section.
  EXPECT_EQ(numbers, (Lines{"", "1", "1", "2", "2", "1", "2", "3", "4", "3", ""}));

  // On paper: no entry rows, each row a section of its own.
  const GamePlanPrintGrid printed(projects_);
  // The 11 rows less two new-line rows and one new-section row. What remains is header 0, Fitness
  // 1, Run 2, Sales 3, its calls 4 to 6 and the closing row 7.
  EXPECT_EQ(printed.SectionCount(true), 8);
  EXPECT_EQ(printed.ItemCount(7, gp::kMonday, true), 1) << "the closing row";
  EXPECT_EQ(printed.ItemCount(6, gp::kMonday, true), 2);
  EXPECT_EQ(printed.ItemCount(6, gp::kNotes, true), 1);

  // The four weeks have indices 0 to 3, so 4 leaves no current week.
  project().SetCurrentGamePlanIndex(4);
  EXPECT_EQ(grid_.ItemCount(0, gp::kOutline, false), 0) << "no week, no rows";
  EXPECT_EQ(printed.SectionCount(true), 0);
}

TEST_F(GamePlanModel, CellsShowTheWeekItsValuesAndTotals) {
  CGamePlanLine& run = line(0, 0);
  run.notes = "5 km";
  // Day indices start at Monday as 0. A line's weekend has accessors of its own, where 1 is
  // Sunday, while SetDayText counts straight on to 6.
  run.SetActual(0, "6");
  run.SetGoal(0, "4");
  run.FillGoals("4");
  run.SetWeekendActual(1, "2");
  // Typed totals show while tracking is off, whatever the values would add up to.
  run.actualTotalText = "well done";
  run.goalTotalText = "a lot";
  week().SetDayText(6, "rest");
  struct Case {
    const char* name;
    GamePlanRow row;
    int column;
    const char* text;
  };
  const Case untracked[] = {
      {"header Monday", {Kind::Header}, gp::kMonday, "01"},
      {"header Sunday", {Kind::Header}, gp::kSunday, "07"},
      {"section notes", SectionRow(0), gp::kNotes, "mornings"},
      {"section goal", {Kind::Section, 0, -1, true}, gp::kTuesday, ""},
      {"actual", LineRow(0, 0), gp::kMonday, "6"},
      {"goal", LineRow(0, 0, true), gp::kFriday, "4"},
      {"weekend actual", LineRow(0, 0), gp::kSunday, "2"},
      {"actual total text", LineRow(0, 0), gp::kTotal, "well done"},
      {"goal total text", LineRow(0, 0, true), gp::kTotal, "a lot"},
      {"no percent", LineRow(0, 0), gp::kPercent, ""},
      {"line notes", LineRow(0, 0), gp::kNotes, "5 km"},
      {"closing day", Closing(), gp::kSunday, "rest"},
  };
  for (const Case& c : untracked) EXPECT_EQ(Text(c.row, c.column), c.text) << c.name;

  // From here the totals are counted: 6 + 2 = 8.0. All goals are 4, so the goal total is 4 and not
  // their sum, and 8 against 4 gives 200 percent.
  run.ToggleTracking();
  EXPECT_EQ(Text(LineRow(0, 0), gp::kTotal), "8.0");
  EXPECT_EQ(Text(LineRow(0, 0, true), gp::kTotal), "4");
  EXPECT_EQ(Text(LineRow(0, 0), gp::kPercent), " 200 ");
  EXPECT_TRUE(grid_.Check(Cell(LineRow(0, 0), gp::kTracking)));
  // The goal half of the tracking column shows goalIsSum, which is still off as no goal differs
  // from the others.
  EXPECT_FALSE(grid_.Check(Cell(LineRow(0, 0, true), gp::kTracking)));
}

TEST_F(GamePlanModel, ColoursFollowTheRowAndTheWeekendsShown) {
  // Set straight on the fields, so nothing is passed on: line (1, 1) keeps its full week inside a
  // work-week section. The table needs that to tell the three flags apart: a line goes by its own,
  // a new-line row by its section's and the new-section row by the week's.
  section(1).fullWeek = false;
  line(1, 0).fullWeek = false;
  week().fullWeek = false;
  struct Case {
    const char* name;
    GamePlanRow row;
    int column;
    ColorRef colour;
  };
  // Weekend cells turn dark grey where the flag that governs the row is off, but the closing row's
  // Sunday stays white although the week shows a work week.
  const Case cases[] = {
      {"header", {Kind::Header}, gp::kOutline, kPaletteGrey},
      {"gap column", LineRow(0, 0), gp::kGap, kPaletteDarkGrey},
      {"section", SectionRow(0), gp::kNotes, kPalettePaleYellow},
      {"section Saturday", SectionRow(0), gp::kSaturday, kPalettePaleYellow},
      {"work-week section Saturday", SectionRow(1), gp::kSaturday, kPaletteDarkGrey},
      {"line outline", LineRow(0, 0), gp::kOutline, kPaletteWhite},
      {"actual", LineRow(0, 0), gp::kMonday, kPaletteWhite},
      {"goal", LineRow(0, 0, true), gp::kTotal, kPaletteLightGreen},
      {"full-week line Sunday goal", LineRow(1, 1, true), gp::kSunday, kPaletteLightGreen},
      {"work-week line Sunday", LineRow(1, 0), gp::kSunday, kPaletteDarkGrey},
      {"new-line row of a work-week section", NewLineRow(1, true), gp::kSaturday, kPaletteDarkGrey},
      {"new-line row goal", NewLineRow(0, true), gp::kMonday, kPaletteLightGreen},
      {"new-section row", NewSectionRow(), gp::kMonday, kPalettePaleYellow},
      {"new-section row of a work week", NewSectionRow(), gp::kSunday, kPaletteDarkGrey},
      {"closing priority", Closing(), gp::kPriority, kPaletteDarkGrey},
      {"closing outline", Closing(), gp::kOutline, kPaletteWhite},
      {"closing totals", Closing(), gp::kTracking, kPaletteDarkGrey},
      {"closing Sunday", Closing(), gp::kSunday, kPaletteWhite},
  };
  for (const Case& c : cases) EXPECT_EQ(grid_.Color(Cell(c.row, c.column)), c.colour) << c.name;

  const GamePlanPrintGrid printed(projects_);
  // The same cell is white on screen.
  EXPECT_EQ(printed.Color({7, gp::kOutline, 0}), kPaletteGrey) << "the printed closing row";
  EXPECT_EQ(printed.Color({7, gp::kGap, 0}), kPaletteDarkGrey);
  // Item 1 is the lower half of a printed row; section 3 is the row of Sales, and section 2 below
  // is Run with its goal.
  EXPECT_EQ(printed.Color({3, gp::kSaturday, 1}), kPaletteDarkGrey) << "a work-week section";
  EXPECT_EQ(printed.Color({2, gp::kMonday, 1}), kPaletteLightGreen);
}

TEST_F(GamePlanModel, OnlyTheCellsThatTakeTextAreEnabled) {
  line(1, 0).fullWeek = false;
  section(0).fullWeek = false;
  struct Case {
    const char* name;
    GamePlanRow row;
    int column;
    bool enabled;
  };
  // The total of a new-line row counts as enabled, though EndEdit turns down a value there until
  // the line exists. Its weekend follows the section's flag, as the weekend of a line follows the
  // line's own.
  const Case cases[] = {
      {"header outline", {Kind::Header}, gp::kOutline, false},
      {"priority", LineRow(0, 0), gp::kPriority, false},
      {"percent", LineRow(0, 0), gp::kPercent, false},
      {"section name", SectionRow(1), gp::kOutline, true},
      {"section day", SectionRow(1), gp::kMonday, false},
      {"section totals", SectionRow(1), gp::kTracking, false},
      {"line day", LineRow(1, 1, true), gp::kFriday, true},
      {"work-week line Saturday", LineRow(1, 0), gp::kSaturday, false},
      {"full-week line Saturday", LineRow(1, 1), gp::kSaturday, true},
      {"new-line row of a work-week section", NewLineRow(0), gp::kSunday, false},
      {"new-line row total", NewLineRow(1, true), gp::kTotal, true},
      {"new-section name", NewSectionRow(), gp::kOutline, true},
      {"new-section day", NewSectionRow(), gp::kMonday, false},
      {"closing outline", Closing(), gp::kOutline, false},
      {"closing Sunday", Closing(), gp::kSunday, true},
      {"closing total", Closing(), gp::kTotal, false},
  };
  for (const Case& c : cases) EXPECT_EQ(grid_.Enabled(Cell(c.row, c.column)), c.enabled) << c.name;
}

TEST_F(GamePlanModel, TypingAddsRenamesAndClearingRemoves) {
  // A text in the entry row becomes the last line of that section, and the entry row moves down by
  // one.
  EXPECT_EQ(Type(NewLineRow(0), gp::kOutline, "Swim").refresh, Refresh::All);
  EXPECT_EQ(section(0).GetLine(1)->text, "Swim");
  // Clearing a line's text deletes the line: Call Bo goes and Call Cy moves up to index 1.
  Type(LineRow(1, 1), gp::kOutline, "");
  EXPECT_EQ(Outline(), (Lines{"", "Fitness", "Run", "Swim", "", "Sales", "Call Ann", "Call Cy", "", "",
                              "AS OF TODAY, I AM ON TRACK TO REACH MY GOALS."}));
  Type(LineRow(0, 0), gp::kNotes, "");
  EXPECT_EQ(section(0).GetLineCount(), 2) << "notes never remove";

  // Notes alone also create a line, here index 2 after Call Ann and Call Cy, and leave its text
  // empty.
  Type(NewLineRow(1), gp::kNotes, "ask for referrals");
  EXPECT_EQ(line(1, 2).text, "");
  EXPECT_EQ(line(1, 2).notes, "ask for referrals");

  // Has to come before the additions: the section added next starts with the week's flag and the
  // line added to it with the section's, so with a full week here both checks would fail.
  week().fullWeek = false;
  Type(NewSectionRow(), gp::kOutline, "Garden");
  EXPECT_FALSE(section(2).fullWeek) << "takes the week's work week";
  Type(NewLineRow(2), gp::kOutline, "Dig");
  EXPECT_FALSE(line(2, 0).fullWeek) << "takes its section's work week";
  // The fourth section, after Fitness, Sales and Garden. The empty text typed into the entry row
  // below it still answers with a full refresh.
  Type(NewSectionRow(), gp::kNotes, "by June");
  EXPECT_EQ(section(3).name, "");
  EXPECT_EQ(section(3).notes, "by June");
  EXPECT_EQ(Type(NewSectionRow(), gp::kOutline, "").refresh, Refresh::All);
  EXPECT_EQ(week().GetSectionCount(), 4) << "nothing typed, nothing added";

  // Clearing a section's name deletes the section with its lines, so Sales becomes index 0.
  Type(SectionRow(0), gp::kOutline, "");
  ASSERT_EQ(week().GetSectionCount(), 3);
  EXPECT_EQ(section(0).name, "Sales");
  EXPECT_EQ(Type(Closing(), gp::kOutline, "x").refresh, Refresh::None);
}

TEST_F(GamePlanModel, AMondayGoalFillsTheWeekAndADifferentGoalMakesTheSum) {
  // No goals are set yet, so Monday's goes to all seven days. As the goals agree, the total is
  // that goal itself, 3, rather than 21.
  Type(LineRow(0, 0, true), gp::kMonday, "3");
  for (int day = 0; day < 5; ++day) EXPECT_EQ(line(0, 0).GetGoal(day), "3");
  EXPECT_EQ(line(0, 0).GetWeekendGoal(1), "3");
  EXPECT_EQ(line(0, 0).goalTotal, "3");

  grid_.Toggle(Cell(LineRow(0, 0), gp::kTracking));
  // 2 + 4 = 6 against a goal of 3 makes 200 percent.
  Type(LineRow(0, 0), gp::kMonday, "2");
  Type(LineRow(0, 0), gp::kSaturday, "4");
  EXPECT_EQ(Text(LineRow(0, 0), gp::kTotal), "6.0");
  EXPECT_EQ(Text(LineRow(0, 0), gp::kPercent), " 200 ");

  // A goal unlike the others turns goalIsSum on, and the total becomes a sum: six days of 3 and
  // one of 5 make 23. The 6 done are then 26.09 percent, shown as 26.
  Type(LineRow(0, 0, true), gp::kTuesday, "5");
  EXPECT_TRUE(line(0, 0).goalIsSum);
  EXPECT_EQ(Text(LineRow(0, 0, true), gp::kTotal), "23.0");
  EXPECT_EQ(Text(LineRow(0, 0), gp::kPercent), " 26 ");
  EXPECT_TRUE(grid_.Check(Cell(LineRow(0, 0, true), gp::kTracking)));

  Type(Closing(), gp::kWednesday, "on track");
  EXPECT_EQ(week().GetDayText(2), "on track");
  // A section row holds no day values, so the edit changes nothing.
  EXPECT_EQ(Type(SectionRow(0), gp::kMonday, "9").refresh, Refresh::None);
}

TEST_F(GamePlanModel, ANewLineRowRefusesValuesUntilItHasAnAction) {
  struct Case {
    const char* name;
    GamePlanRow row;
    int column;
    const char* text;
    bool refused;
  };
  // Of these only the empty actual passes without a message; an empty goal or total is refused
  // just like a value. None of the cases adds a line or asks for a refresh.
  const Case cases[] = {
      {"an actual", NewLineRow(0), gp::kMonday, "4", true},
      {"an empty actual", NewLineRow(0), gp::kMonday, "", false},
      {"an empty goal", NewLineRow(0, true), gp::kSunday, "", true},
      {"a total", NewLineRow(1), gp::kTotal, "", true},
  };
  for (const Case& c : cases) {
    const GridResult result = Type(c.row, c.column, c.text);
    EXPECT_EQ(result.message, c.refused ? "Please enter an Action first." : "") << c.name;
    EXPECT_EQ(result.refresh, Refresh::None) << c.name;
  }
  EXPECT_EQ(section(0).GetLineCount(), 1);
}

TEST_F(GamePlanModel, TotalsAreTypedWhileNotTrackingAndCountedWhileTracking) {
  // With tracking off both halves keep the text as typed; it need not be a number.
  Type(LineRow(0, 0), gp::kTotal, "lots");
  Type(LineRow(0, 0, true), gp::kTotal, "more");
  EXPECT_EQ(Text(LineRow(0, 0), gp::kTotal), "lots");
  EXPECT_EQ(Text(LineRow(0, 0, true), gp::kTotal), "more");

  grid_.Toggle(Cell(LineRow(0, 0, true), gp::kTracking));
  EXPECT_TRUE(line(0, 0).tracking) << "goal is sum switches tracking on";
  // With tracking on the cell shows the count, 0.0 as no actual was entered, and turns typing
  // away. The earlier text is kept underneath and shows again once tracking is off.
  EXPECT_EQ(Type(LineRow(0, 0), gp::kTotal, "ignored").refresh, Refresh::None);
  EXPECT_EQ(Text(LineRow(0, 0), gp::kTotal), "0.0");

  grid_.Toggle(Cell(LineRow(0, 0), gp::kTracking));
  EXPECT_FALSE(line(0, 0).goalIsSum) << "tracking off takes goal is sum along";
  EXPECT_EQ(Text(LineRow(0, 0), gp::kPercent), "");
  EXPECT_EQ(Text(LineRow(0, 0), gp::kTotal), "lots");
  // Section rows have no tracking to switch.
  EXPECT_EQ(grid_.Toggle(Cell(SectionRow(0), gp::kTracking)).refresh, Refresh::None);
}

TEST_F(GamePlanModel, SectionAndLineMenusOfTheOutlineColumn) {
  // Changes the section's own flag only; its line and the week still show a full week. The entry
  // for the state that already holds is the disabled one, so the line menu disables the full week
  // for the action but the work week for the section.
  section(0).fullWeek = false;
  const Lines sectionMenu{"Delete Section",
                          "-",
                          "Show Work Week for this Section~",
                          "Show Full Week for this Section",
                          "-",
                          "Show Work Week for All Sections",
                          "Show Full Week for All Sections~",
                          "-",
                          "Copy this Section w/Actions to Next Week",
                          "Copy this Section w/Actions to All Weeks",
                          "Copy this Section w/Actions and Notes to Next Week",
                          "Copy this Section w/Actions and Notes to All Weeks",
                          "-",
                          "Copy All Sections w/Actions to Next Week",
                          "Copy All Sections w/Actions to All Weeks",
                          "Copy All Sections w/Actions and Notes to Next Week",
                          "Copy All Sections w/Actions and Notes to All Weeks"};
  EXPECT_EQ(Menu(SectionRow(0)), sectionMenu);
  EXPECT_EQ(Menu(LineRow(0, 0)), (Lines{"Delete Action", "-", "Show Work Week for this Action",
                                        "Show Full Week for this Action~", "-", "Show Work Week for this Section~",
                                        "Show Full Week for this Section", "-", "Show Work Week for All Sections",
                                        "Show Full Week for All Sections~"}));
  // Entry, closing and header rows have no menu even in the outline column; section and line rows
  // have none in the other columns tried below.
  for (const GamePlanRow row : {NewLineRow(0), NewSectionRow(), Closing(), GamePlanRow{Kind::Header}}) {
    EXPECT_EQ(Menu(row), Lines{"<none>"}) << static_cast<int>(row.kind);
  }
  EXPECT_EQ(Menu(LineRow(0, 0), gp::kTotal), Lines{"<none>"});
  EXPECT_EQ(Menu(SectionRow(1), gp::kNotes), Lines{"<none>"});

  // The last of four weeks has no next one, so entries for the next week must be disabled, while
  // all weeks still means the three before it. The week starts empty and needs a section for the
  // menu to open on.
  project().SetCurrentGamePlanIndex(3);
  week().AddSection()->name = "Last";
  for (const std::string& entry : Menu(SectionRow(0))) {
    if (entry.find("Next Week") != std::string::npos) {
      EXPECT_EQ(entry.back(), '~') << entry;
    }
    if (entry.find("All Weeks") != std::string::npos) {
      EXPECT_NE(entry.back(), '~') << entry;
    }
  }
}

TEST_F(GamePlanModel, CopiesGoToLaterWeeksAndLeaveTheShownWeek) {
  // Notes, goals and an actual are all set, so that each copy can show what it takes along and
  // what it leaves behind.
  line(0, 0).notes = "km";
  Type(LineRow(0, 0, true), gp::kMonday, "5");
  Type(LineRow(0, 0), gp::kMonday, "4");
  // The cell is on Sales, yet both sections go over: a command for all sections does not depend on
  // the section it was opened on.
  EXPECT_EQ(grid_.RunCommand(Cell(SectionRow(1), gp::kOutline), command::kCopyAllSectionsWithNotesToNextWeek).refresh,
            Refresh::None);
  // Adds Fitness to weeks 2 to 4. Week 2 already has two sections and keeps them, so the copy
  // becomes its third: a copy is appended even where a section of that name exists.
  grid_.RunCommand(Cell(SectionRow(0), gp::kOutline), command::kCopySectionToAllWeeks);
  EXPECT_EQ(week().GetSectionCount(), 2);
  const CGamePlan& next = *project().GetGamePlan(1);
  ASSERT_EQ(next.GetSectionCount(), 3);
  EXPECT_EQ(next.GetSection(0)->name, "Fitness");
  EXPECT_EQ(next.GetSection(1)->name, "Sales");
  EXPECT_EQ(next.GetSection(0)->notes, "mornings");
  EXPECT_EQ(next.GetSection(0)->GetLine(0)->notes, "km");
  EXPECT_EQ(next.GetSection(2)->GetLine(0)->notes, "") << "w/Actions only";
  // Thursday got Monday's 5 when the goals were filled, and the copy keeps it; Monday's actual of
  // 4 stays behind.
  EXPECT_EQ(next.GetSection(2)->GetLine(0)->GetGoal(3), "5");
  EXPECT_EQ(next.GetSection(2)->GetLine(0)->GetActual(0), "");
  EXPECT_EQ(project().GetGamePlan(3)->GetSectionCount(), 1);
}

// Every copy chosen by its menu text on the section "Sales" of the first,
// the third and the last of four weeks. A week reads '-' when it is the
// shown week and unchanged, 'C' when the copy was appended to it, '.'
// when it is still empty.
struct CopyCase {
  const char* name;
  // Used to find the entry in the menu itself, so a text tied to the wrong command shows up as a
  // wrong week or a wrong copy.
  const char* menuText;
  const char* copied;  // section names of the copy, '+' after one with notes
  std::array<const char*, 3> weeks;  // shown week 1, 3, 4
};

// Each string has one mark per week, and each of the three strings belongs to one shown week.
// "..-C" means that week 3 was shown and week 4 got the copy. From the last week a copy to the
// next goes nowhere, "...-", and one to all weeks reaches the three earlier ones, "CCC-".
const CopyCase kCopyCases[] = {
    {"SectionToNext", "Copy this Section w/Actions to Next Week", "Sales", {"-C..", "..-C", "...-"}},
    {"SectionToAll", "Copy this Section w/Actions to All Weeks", "Sales", {"-CCC", "CC-C", "CCC-"}},
    {"SectionNotesToNext", "Copy this Section w/Actions and Notes to Next Week", "Sales+", {"-C..", "..-C", "...-"}},
    {"SectionNotesToAll", "Copy this Section w/Actions and Notes to All Weeks", "Sales+", {"-CCC", "CC-C", "CCC-"}},
    {"AllToNext", "Copy All Sections w/Actions to Next Week", "Fitness Sales", {"-C..", "..-C", "...-"}},
    {"AllToAll", "Copy All Sections w/Actions to All Weeks", "Fitness Sales", {"-CCC", "CC-C", "CCC-"}},
    {"AllNotesToNext", "Copy All Sections w/Actions and Notes to Next Week", "Fitness+ Sales+", {"-C..", "..-C", "...-"}},
    {"AllNotesToAll", "Copy All Sections w/Actions and Notes to All Weeks", "Fitness+ Sales+", {"-CCC", "CC-C", "CCC-"}},
};

class GamePlanCopy : public testing::TestWithParam<CopyCase> {};

// Gives the names in order with a blank between them, in the form of CopyCase::copied. A week
// without sections gives an empty string, by which the test knows that nothing was copied there.
std::string SectionsOf(const CGamePlan& plan) {
  std::string names;
  for (int s = 0; s < plan.GetSectionCount(); ++s) {
    const CGamePlanSection& section = *plan.GetSection(s);
    names += (s ? " " : "") + section.name + (section.notes.empty() ? "" : "+");
  }
  return names;
}

TEST_P(GamePlanCopy, GoesToTheNextOrEveryOtherWeek) {
  const CopyCase& copy = GetParam();
  // Zero-based, in the order of CopyCase::weeks.
  const int shownWeeks[] = {0, 2, 3};
  for (int k = 0; k < 3; ++k) {
    // Everything is made anew in each pass, so copies made from one shown week cannot be counted
    // in the next.
    test::ScopedTimeZone zone{test::kNewYork};
    ScopedClock clock{MakeLocalTime(1999, 3, 2, 10)};
    CProjectList projects;
    CVELMProject& project = test::NewSampleProject(projects, "Kitchen", 4);
    project.SetCurrentGamePlanIndex(shownWeeks[k]);
    CGamePlan& shown = *project.GetCurrentGamePlan();
    for (const char* name : {"Fitness", "Sales"}) {
      CGamePlanSection& section = *shown.AddSection();
      section.name = name;
      section.notes = "notes";
      CGamePlanLine& line = *section.AddLine();
      line.text = "Call";
      line.notes = "notes";
      line.SetGoal(0, "3");
      line.FillGoals("3");
      line.SetActual(0, "2");
    }
    GamePlanGrid grid(projects);
    // Above it are the header as item 0, Fitness as 1, its one line as 2 and its new-line row as
    // 3.
    const GridCell sales{0, gp::kOutline, 4};
    ASSERT_EQ(grid.Text(sales, false), "Sales");
    const std::optional<PopupMenu> menu = grid.ContextMenu(sales);
    ASSERT_TRUE(menu);
    const auto item = std::find_if(menu->items.begin(), menu->items.end(),
                                   [&](const MenuItem& entry) { return entry.text == copy.menuText; });
    // Stops the test before item is dereferenced if no entry has the text.
    ASSERT_NE(item, menu->items.end());
    const bool lastWeek = k == 2;
    const bool toNext = std::string(copy.menuText).ends_with("Next Week");
    EXPECT_EQ(item->enabled, !(lastWeek && toNext)) << "week " << shownWeeks[k] + 1;
    // Runs the command even where its entry is disabled: from the last week to the next it must do
    // nothing, which the expected "...-" then checks.
    EXPECT_EQ(grid.RunCommand(sales, item->command).refresh, Refresh::None) << "the shown week stays as it is";

    std::string weeks;
    for (int week = 0; week < 4; ++week) {
      const std::string sections = SectionsOf(*project.GetGamePlan(week));
      if (week == shownWeeks[k]) {
        // A question mark stands for an unexpected content, so the comparison at the end shows
        // which week differs.
        weeks += sections == "Fitness+ Sales+" ? '-' : '?';
      } else if (sections.empty()) {
        weeks += '.';
      } else {
        weeks += sections == copy.copied ? 'C' : '?';
        const CGamePlanLine& line = *project.GetGamePlan(week)->GetSection(0)->GetLine(0);
        // Sunday's goal was only set by the fill, so it shows that the whole week came over.
        // Below, the line's notes must be there exactly when the expected names carry a +, as they
        // go along with the section's.
        EXPECT_EQ(line.GetWeekendGoal(1), "3") << "goals kept";
        EXPECT_EQ(line.GetActual(0), "") << "actuals empty";
        EXPECT_EQ(line.notes.empty(), std::string(copy.copied).find('+') == std::string::npos);
      }
    }
    EXPECT_EQ(weeks, copy.weeks[k]) << "shown week " << shownWeeks[k] + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, GamePlanCopy, testing::ValuesIn(kCopyCases),
                         [](const testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

TEST_F(GamePlanModel, WeekSwitchesAndDeletesFromTheMenus) {
  // A reference into section 0, which is deleted near the end; it must not be used after that.
  CGamePlanLine& run = line(0, 0);
  // The goal of 1 fills the week, and the actuals typed below are 2 on Sunday and 1 on Monday, 3.0
  // in all.
  Type(LineRow(0, 0, true), gp::kMonday, "1");
  grid_.Toggle(Cell(LineRow(0, 0), gp::kTracking));
  Type(LineRow(0, 0), gp::kSunday, "2");
  Type(LineRow(0, 0), gp::kMonday, "1");
  EXPECT_EQ(run.actualTotal, "3.0");

  // The switch takes the weekend out of the sum but keeps Sunday's 2, which counts again after the
  // return to a full week. The section's flag is left alone.
  EXPECT_EQ(grid_.RunCommand(Cell(LineRow(0, 0), gp::kOutline), command::kActionWeekSwitch).refresh, Refresh::All);
  EXPECT_FALSE(run.fullWeek);
  EXPECT_EQ(run.actualTotal, "1.0");
  EXPECT_EQ(run.goalTotal, "1");
  EXPECT_TRUE(section(0).fullWeek);

  // Unlike the action's switch, this one reaches down to the lines of the section.
  grid_.RunCommand(Cell(SectionRow(1), gp::kOutline), command::kSectionWeekSwitch);
  EXPECT_FALSE(section(1).fullWeek);
  EXPECT_FALSE(line(1, 2).fullWeek);
  EXPECT_EQ(grid_.Color(Cell(LineRow(1, 2), gp::kSaturday)), kPaletteDarkGrey);

  // The new value follows the week's flag and is set on every line, not flipped line by line: run
  // has a work week before the two switches and a full week after them, where two flips would have
  // left it as it was. The command works from a section row and from a line row.
  grid_.RunCommand(Cell(SectionRow(1), gp::kOutline), command::kAllSectionsWeekSwitch);
  EXPECT_FALSE(week().fullWeek);
  grid_.RunCommand(Cell(LineRow(1, 0), gp::kOutline), command::kAllSectionsWeekSwitch);
  EXPECT_TRUE(week().fullWeek);
  EXPECT_TRUE(run.fullWeek);
  EXPECT_EQ(run.actualTotal, "3.0") << "the weekend counts again";
  EXPECT_FALSE(run.goalIsSum) << "every goal is Monday's";
  EXPECT_EQ(run.goalTotal, "1");
  // 3 done against a goal of 1.
  EXPECT_EQ(run.percent, 300);

  grid_.RunCommand(Cell(LineRow(1, 1), gp::kOutline), command::kDeleteGamePlanAction);
  EXPECT_EQ(section(1).GetLineCount(), 2);
  EXPECT_EQ(line(1, 1).text, "Call Cy");
  grid_.RunCommand(Cell(SectionRow(0), gp::kOutline), command::kDeleteGamePlanSection);
  ASSERT_EQ(week().GetSectionCount(), 1);
  EXPECT_EQ(section(0).name, "Sales");
  // An entry row has no section behind it, so there is nothing to delete.
  EXPECT_EQ(grid_.RunCommand(Cell(NewSectionRow(), gp::kOutline), command::kDeleteGamePlanSection).refresh,
            Refresh::None);
}

TEST_F(GamePlanModel, TheHeaderNamesTheWeekAndStepsThroughTheProject) {
  // The address the header is made with. A step to another week returns this same address and
  // changes the project's current index.
  const ScreenAddress shown{4, 408, MakeLocalTime(1999, 3, 2)};
  GamePlanHeader header(projects_, shown);
  const auto text = [&header](int column, int item = 0) { return *header.Text({0, column, item}, false); };
  // The first week ends on the Sunday seven days after the start on Feb 28.
  EXPECT_EQ(text(GamePlanHeader::kWeekEnding), "Mar 07 99");
  EXPECT_EQ(text(GamePlanHeader::kToday), "Tue Mar 02 99");
  // There is no week before the first, so the label is empty and the cell disabled.
  EXPECT_EQ(text(GamePlanHeader::kBack), "");
  EXPECT_FALSE(header.Enabled({0, GamePlanHeader::kBack, 0}));
  EXPECT_EQ(text(GamePlanHeader::kForward), "FORWARD");
  EXPECT_FALSE(header.Enabled({0, GamePlanHeader::kToday, 0}));

  // Typing into the empty last item adds a must and opens a new empty item below it, so the count
  // is the number of musts plus one. Clearing an item removes it and the next one moves up.
  header.EndEdit({0, GamePlanHeader::kMust, 0}, "Call every lead");
  header.EndEdit({0, GamePlanHeader::kMust, 1}, "Run twice");
  EXPECT_EQ(header.ItemCount(0, GamePlanHeader::kMust, false), 3) << "two lines and the empty last item";
  EXPECT_EQ(text(GamePlanHeader::kMust, 2), "");
  header.EndEdit({0, GamePlanHeader::kMust, 0}, "");
  EXPECT_EQ(week().GetMust(0), "Run twice");
  EXPECT_EQ(header.EndEdit({0, GamePlanHeader::kDescription, 0}, "Launch week").refresh, Refresh::Cell);
  EXPECT_EQ(week().description, "Launch week");

  // Four weeks allow three steps, from index 0 to 3; a further click returns no address.
  for (int step = 1; step <= 3; ++step) {
    const GridResult result = header.ClickDialog({0, GamePlanHeader::kForward, 0});
    EXPECT_EQ(result.goTo, shown);
    EXPECT_EQ(project().GetCurrentGamePlanIndex(), step);
  }
  EXPECT_EQ(text(GamePlanHeader::kForward), "") << "the last week";
  EXPECT_FALSE(header.ClickDialog({0, GamePlanHeader::kForward, 0}).goTo);
  // Three weeks after Mar 07.
  EXPECT_EQ(text(GamePlanHeader::kWeekEnding), "Mar 28 99");
  EXPECT_EQ(text(GamePlanHeader::kBack), "BACK");
  header.ClickDialog({0, GamePlanHeader::kBack, 0});
  EXPECT_EQ(project().GetCurrentGamePlanIndex(), 2);

  // The header must cope with a project whose weeks are removed after it was made, both when its
  // rows are counted and when it is clicked.
  project().RemoveAllGamePlans();
  EXPECT_EQ(header.SectionCount(false), 0) << "no week, no rows";
  EXPECT_FALSE(header.ClickDialog({0, GamePlanHeader::kBack, 0}).goTo);
}

TEST_F(GamePlanModel, ThePrintedGridNamesTheWeekEndAndIsOnTrack) {
  const GamePlanPrintGrid printed(projects_);
  // Set after the print grid was made, which therefore has to read the project when asked. The
  // line is Call Bo, printed section 5, and its goal is item 1 there.
  line(1, 1).SetGoal(2, "7");
  const auto text = [&printed](int s, int column, int i = 0) { return *printed.Text({s, column, i}, false); };
  EXPECT_EQ(text(0, gp::kOutline), "Week ending Mar 07 99");
  EXPECT_EQ(text(0, gp::kSaturday), "06");
  EXPECT_EQ(text(1, gp::kPriority), "1");
  EXPECT_EQ(text(3, gp::kOutline), "Sales");
  EXPECT_EQ(text(5, gp::kPriority), "2");
  EXPECT_EQ(text(5, gp::kWednesday, 1), "7");
  EXPECT_EQ(text(7, gp::kOutline), "I AM ON TRACK:");
  // A row with an actual and a goal half needs two lines even in the notes column, where it has a
  // single item; the closing row has no halves and needs one.
  EXPECT_EQ(printed.MinLines({5, gp::kNotes, 0}), 2);
  EXPECT_EQ(printed.MinLines({7, gp::kNotes, 0}), 1);
}

}  // namespace
}  // namespace velm
