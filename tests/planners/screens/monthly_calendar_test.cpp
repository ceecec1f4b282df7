// The Monthly Calendar as a user drives it: the bar's choosers, the grid's
// days, clicks and menu, the month's two lists and the printed pages.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include "framework/cell_grid.h"
#include "framework/column_header_bar.h"
#include "framework/date_navigator.h"
#include "framework/picture_button.h"
#include "framework/velm_data_edit.h"
#include "framework/year_button.h"
#include "planners/screens/month_button.h"
#include "planners/screens/month_grid_pane.h"
#include "planners/screens/month_list_pane.h"
#include "planners/screens/monthly_banner.h"
#include "planners/screens/monthly_screen.h"
#include "planners/screens/monthly_toolbar.h"
#include "platform/date_format.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

// Checks the Monthly Calendar through its toolbar, month grid, two lists and printed pages.
// Navigation is compared as one value of group, screen and date, so a test sees at once if a click
// changed any of them. The grid is one section of seven columns, Sunday first, and six week rows;
// a list is a single column ending in an empty row for new entries. Records are read from the
// document, which shows that an edit reached the month and not just the screen.
struct Address {
  int group, screen;
  Time date;
  bool operator==(const Address&) const = default;
};

// googletest finds this by the argument's namespace, so it must stay beside Address; without it a
// failed comparison would print raw bytes.
void PrintTo(const Address& a, std::ostream* out) {
  *out << "(" << a.group << ", " << a.screen << ", " << FormatLocalTime(a.date, "%Y-%m-%d %H:%M") << ")";
}

class MonthlyCalendar : public ScreenTest {
 protected:
  CMonthlyScreen& module() { return Find<CMonthlyScreen>("monthlyScreen"); }
  CMonthGridPane& grid() { return Find<CMonthGridPane>("monthGrid"); }
  CMonthPrintGridPane& printGrid() { return Find<CMonthPrintGridPane>("monthPrintGrid"); }
  CMonthListPane& outcomes() { return Find<CMonthListPane>("monthOutcomes"); }
  CMonthListPane& achievements() { return Find<CMonthListPane>("monthAchievements"); }
  CMonthlyToolbar& bar() { return Find<CMonthlyToolbar>("bar3"); }
  // Can be null, which is how the tests learn whether showing a month made its record.
  CMonthRecord* Month(Time date) { return doc_.GetMonthStore().FindMonth(date); }
  Address Shown() const { return {view_.group(), view_.screen(), view_.date()}; }
  // Start and end are the same time, since the month's cells show just the start.
  void AddEvent(Time date, int hour, int minute, const char* text) {
    doc_.GetDayPlanList().FindOrCreateDay(date).AddEvent(EventTime(hour, minute), EventTime(hour, minute), text,
                                                         nullptr);
  }
  // An absent text becomes an empty one here, so a test that must tell the two apart asks the pane
  // itself.
  std::string CellText(CMonthGridBase& pane, int c, int i) {
    return pane.GetItemText(0, c, i, false).value_or(QString()).toStdString();
  }
  void PressOn(QWidget& button) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
  }

  const Time june15_ = MakeLocalTime(1999, 6, 15);
};

TEST_F(MonthlyCalendar, GoMonthlyShowsTheMonthWithItsChoosersBannerAndNavigator) {
  // The command has no date of its own: it opens the month of the daily date set here.
  doc_.dailyDate = june15_;
  frame_.RunCommand(command::kGoMonthly);
  EXPECT_EQ(Shown(), (Address{group::kMonthly, screen::kMonthly, june15_}));
  EXPECT_TRUE(module().isVisible());
  EXPECT_TRUE(grid().isVisible());
  EXPECT_FALSE(printGrid().isVisible()) << "the print grid only prints";
  EXPECT_EQ(bar().monthButton()->text(), "June");
  EXPECT_EQ(bar().yearButton()->text(), "1999");
  // The two buttons fill the right end of the bar: 100 pixels of month from width - 160, then 60
  // of year up to the edge.
  EXPECT_EQ(bar().monthButton()->geometry(), QRect(bar().width() - 160, 1, 100, 32));
  EXPECT_EQ(bar().yearButton()->geometry(), QRect(bar().width() - 60, 1, 60, 32));
  EXPECT_TRUE(Find<CMonthlyBanner>("banner3").PictureFor(screen::kMonthly)->isVisible());
  EXPECT_EQ(module().navigator()->centreButton()->text(), "This Month");
  SaveScreenshot(frame_, "monthly-calendar");

  module().navigator()->forwardButton()->click();
  EXPECT_EQ(view_.group(), group::kMonthly);
  // Just the month is checked after the step, not the day on which it lands.
  EXPECT_EQ(velm::ToLocal(view_.date()).month, 7);
  // 1 July stands in column 4, so the Sunday that opens its week is four days earlier, 27 June.
  EXPECT_EQ(grid().CellDate(0, 0), MakeLocalTime(1999, 6, 27)) << "July 1999 begins on a Thursday";
  EXPECT_EQ(bar().monthButton()->text(), "July");
}

TEST_F(MonthlyCalendar, TheGridShowsSixWeeksWithTheNeighbouringMonthsGrey) {
  // The second argument makes the entry if the day has none.
  doc_.GetJournal().GetEntry(june15_, true)->text = "Saw the dentist at last.";
  AddEvent(june15_, 9, 0, "Dentist");
  // Has no text, and is left out of the cell: the text expected below goes from 09:00 AM to 04:00
  // PM.
  AddEvent(june15_, 14, 30, "");
  AddEvent(june15_, 16, 0, "Gym");
  doc_.GetJournal().GetEntry(MakeLocalTime(1999, 6, 17), true);
  GoTo(group::kMonthly, screen::kMonthly, june15_);
  EXPECT_EQ(grid().GetHeaderBar()->GetColumnCount(), 7);
  // 1 June 1999 was a Tuesday, so the grid opens on Sunday 30 May and June begins in column 2.
  EXPECT_EQ(CellText(grid(), 0, 0), "30");
  EXPECT_EQ(grid().GetItemBkColor(0, 0, 0), kPaletteGrey);
  EXPECT_EQ(CellText(grid(), 2, 0), "1");
  EXPECT_EQ(grid().GetItemBkColor(0, 2, 0), kPaletteWhite);
  // The last cell is 41 days after the first: 30 May and 41 days give 10 July.
  EXPECT_EQ(CellText(grid(), 6, 5), "10");
  EXPECT_EQ(grid().GetItemBkColor(0, 6, 5), kPaletteGrey);
  // Column 2 of row 2 is 2 x 7 + 2 = 16 days after 30 May, which is 15 June.
  EXPECT_EQ(CellText(grid(), 2, 2), "15 (J)\n09:00 AM\n04:00 PM");
  EXPECT_EQ(CellText(grid(), 4, 2), "17") << "an entry without text is not marked on screen";
}

// H = 605: the rows take 100, 101, 101, 101, 101 and 101 pixels with their
// one-pixel gaps; at W = 803 the grid takes 600 and the lists the rest.
TEST_F(MonthlyCalendar, RowsShareTheGridsHeightAndTheListsTakeTheRightQuarter) {
  GoTo(group::kMonthly, screen::kMonthly, june15_);
  const int bar = module().navigator()->GetBarHeight();
  // Works back from the wanted 605 pixels of grid: the column header, the navigator bar and the 3
  // pixels under it are added on top.
  const int height = 605 + CColumnHeaderBar::kHeight + bar + 3;
  module().resize(803, height);
  QApplication::processEvents();
  // The row heights below hold for exactly this height, so the test stops if the layout gave
  // another.
  ASSERT_EQ(grid().GetGrid()->viewport()->height(), 605);
  // Without the one-pixel gaps: 99 + 5 x 100 = 599, and six gaps make 605.
  const int heights[] = {99, 100, 100, 100, 100, 100};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(grid().GetItemHeight(0, 3, r), heights[r]) << r;
  EXPECT_EQ(grid().GetItemHeight(0, 0, -1), 99);
  EXPECT_EQ(grid().GetGrid()->GetCellRect(0, 6, 5).bottom, 604);

  // The lists share what is left below the bar after two gaps of 3 pixels. Integer division rounds
  // down, so an odd pixel goes to the lower list, whose height is the remainder.
  const int half = (height - bar - 6) / 2;
  EXPECT_EQ(grid().geometry(), QRect(0, bar + 3, 600, height - bar - 3));
  // Across, 600 of grid, a gap of 3 and 200 of list make the 803.
  EXPECT_EQ(outcomes().geometry(), QRect(603, bar + 3, 200, half));
  EXPECT_EQ(achievements().geometry(), QRect(603, bar + half + 6, 200, height - bar - half - 6));
}

TEST_F(MonthlyCalendar, ADoubleClickOpensADayOfTheMonthOrShowsTheOtherMonth) {
  struct Case {
    const char* name;
    int column, row;
    Address expected;
  };
  // Column 5 of row 4 is 4 x 7 + 5 = 33 days after 30 May, so 2 July. A day of another month opens
  // that month, while a day of June opens its daily calendar.
  const Case cases[] = {{"2 July", 5, 4, {group::kMonthly, screen::kMonthly, MakeLocalTime(1999, 7, 2)}},
                        {"15 June", 2, 2, {group::kDaily, screen::kDailyCalendar, june15_}},
                        {"30 May", 0, 0, {group::kMonthly, screen::kMonthly, MakeLocalTime(1999, 5, 30)}}};
  for (const Case& c : cases) {
    // Every case starts from June again, because the case before it has moved the view.
    GoTo(group::kMonthly, screen::kMonthly, june15_);
    CCellGrid& cells = *grid().GetGrid();
    SendMouse(cells, QEvent::MouseButtonDblClick, CellCentre(cells, 0, c.column, c.row));
    EXPECT_EQ(Shown(), c.expected) << c.name;
  }
}

TEST_F(MonthlyCalendar, TheCellMenuGoesToTheDaysScheduleOrItsJournalEntry) {
  // Made without text, so that the 16th has an entry while the 15th has none.
  doc_.GetJournal().GetEntry(MakeLocalTime(1999, 6, 16), true);
  GoTo(group::kMonthly, screen::kMonthly, june15_);
  menus_.Choose("Go to &Schedule");
  // Column 2 of row 2 is 15 June. It has no journal entry, which the menu line shows by its "~";
  // the 16th, in the next column, has none of that mark.
  RightClick(*grid().GetGrid(), 0, 2, 2);
  EXPECT_EQ(MenuLines(menus_.last().items), (std::vector<std::string>{"Go to &Schedule", "-", "Go to &Journal~"}));
  EXPECT_EQ(Shown(), (Address{group::kDaily, screen::kDailyCalendar, june15_}));

  GoTo(group::kMonthly, screen::kMonthly, june15_);
  menus_.Choose("Go to &Journal");
  RightClick(*grid().GetGrid(), 0, 3, 2);
  EXPECT_EQ(MenuLines(menus_.last().items), (std::vector<std::string>{"Go to &Schedule", "-", "Go to &Journal"}))
      << "an entry without text still counts";
  EXPECT_EQ(Shown(), (Address{group::kJournal, screen::kJournalEntry, MakeLocalTime(1999, 6, 16)}));
}

TEST_F(MonthlyCalendar, TheMonthChooserKeepsTheDayWhereTheChosenMonthHasIt) {
  struct Case {
    const char* name;
    Time from;
    Time expected;
  };
  // The day is kept if the new month has it, as with the 15th; the 31st is missing from April and
  // becomes the 1st.
  const Case cases[] = {{"31 March", MakeLocalTime(1999, 3, 31), MakeLocalTime(1999, 4, 1)},
                        {"15 March", MakeLocalTime(1999, 3, 15), MakeLocalTime(1999, 4, 15)}};
  for (const Case& c : cases) {
    GoTo(group::kMonthly, screen::kMonthly, c.from);
    menus_.Choose("April");
    PressOn(*bar().monthButton());
    // The months are listed from January at index 0, so index 2 is March, and the star marks the
    // month being left.
    EXPECT_EQ(MenuLines(menus_.last().items)[2], "March*") << c.name;
    EXPECT_EQ(Shown(), (Address{group::kMonthly, screen::kMonthly, c.expected})) << c.name;
  }
}

// Both lists: typing into the empty last row adds an entry, typing over one
// changes it, clearing it removes it from the month but not from the plan.
TEST_F(MonthlyCalendar, TypingAddsChangesAndClearsTheEntriesOfEitherList) {
  struct Case {
    const char* name;
    CMonthListPane* pane;
    // A pointer to member picks which of the record's two id lists belongs to the pane, so one
    // loop body serves both.
    velm::IdList CMonthRecord::*ids;
  };
  GoTo(group::kMonthly, screen::kMonthly, june15_);
  ASSERT_NE(Month(june15_), nullptr) << "showing a month makes its record";
  const Case cases[] = {{"outcomes", &outcomes(), &CMonthRecord::outcomeIds},
                        {"achievements", &achievements(), &CMonthRecord::achievementIds}};
  for (const Case& c : cases) {
    // A reference to the record's own list, so the sizes below follow the edits.
    const velm::IdList& ids = Month(june15_)->*c.ids;
    EXPECT_EQ(c.pane->GetItemCount(0, 0), 1) << c.name;
    Grid(*c.pane).Type(0, 0, 0, "Run 80 km");
    // Item 1 is the empty row that appeared once item 0 was filled.
    Grid(*c.pane).Type(0, 0, 1, "Read two books");
    ASSERT_EQ(ids.size(), 2u) << c.name;
    EXPECT_EQ(c.pane->GetItemCount(0, 0), 3) << c.name;
    EXPECT_EQ(c.pane->GetItemText(0, 0, 1, false), "Read two books") << c.name;
    // The empty last row has no text at all, which is not the same as an empty text.
    EXPECT_EQ(c.pane->GetItemText(0, 0, 2, false), std::nullopt) << c.name;

    // Copied, because ids[0] will name another entry once this one is cleared.
    const std::int32_t first = ids[0];
    Grid(*c.pane).Type(0, 0, 0, "Run 100 km");
    EXPECT_EQ(ids[0], first) << c.name;
    EXPECT_EQ(doc_.GetActionStore().FindById(first)->text, "Run 100 km") << c.name;

    // The id leaves the month's list and the next entry moves up to row 0, while the action itself
    // can still be found in the store.
    Grid(*c.pane).Type(0, 0, 0, "");
    EXPECT_EQ(ids.size(), 1u) << c.name;
    EXPECT_EQ(c.pane->GetItemText(0, 0, 0, false), "Read two books") << c.name;
    EXPECT_NE(doc_.GetActionStore().FindById(first), nullptr) << c.name;
    // With one entry left, item 1 is the empty row again.
    Grid(*c.pane).Type(0, 0, 1, "");
    EXPECT_EQ(ids.size(), 1u) << c.name << ": an empty last row adds nothing";
  }
}

TEST_F(MonthlyCalendar, AnEditOpenWhenTheScreenIsLeftLandsInTheMonthItWasTypedIn) {
  GoTo(group::kMonthly, screen::kMonthly, june15_);
  CCellGrid& cells = *outcomes().GetGrid();
  Click(cells, 0, 0, 0);
  ASSERT_NE(cells.openEditor(), nullptr);
  // The text is put into the editor but the edit is not ended, so nothing has been stored yet.
  cells.openEditor()->setPlainText("Paint the fence");
  // The month changes under the open editor. The edit has to be stored while June is still the
  // target, or its text would end up in July's list.
  module().navigator()->forwardButton()->click();
  ASSERT_EQ(Month(june15_)->GetOutcomeCount(), 1);
  EXPECT_EQ(Month(june15_)->GetOutcome(doc_.GetActionStore(), 0)->text, "Paint the fence");
  ASSERT_NE(Month(MakeLocalTime(1999, 7, 1)), nullptr);
  EXPECT_EQ(Month(MakeLocalTime(1999, 7, 1))->GetOutcomeCount(), 0);
  // The one item is July's empty row; June's outcome is not carried over.
  EXPECT_EQ(outcomes().GetItemCount(0, 0), 1);
}

TEST_F(MonthlyCalendar, ADoneOutcomeIsGreyAndCannotBeEdited) {
  // The record is filled before the screen is opened, so the panes show it without any typing.
  CMonthRecord& june = doc_.GetMonthStore().FindOrCreateMonth(june15_);
  june.NewOutcome(doc_.GetActionStore())->text = "Report approved";
  june.GetOutcome(doc_.GetActionStore(), 0)->done = true;
  june.NewOutcome(doc_.GetActionStore())->text = "Fence painted";
  june.NewAchievement(doc_.GetActionStore())->text = "Concert sung";
  june.GetAchievement(doc_.GetActionStore(), 0)->done = true;
  GoTo(group::kMonthly, screen::kMonthly, june15_);
  EXPECT_EQ(outcomes().GetItemBkColor(0, 0, 0), kPaletteGrey);
  EXPECT_EQ(outcomes().GetItemBkColor(0, 0, 1), kPalettePaleYellow);
  EXPECT_EQ(outcomes().GetItemBkColor(0, 0, 2), kPalettePaleYellow) << "the empty last row";
  Click(*outcomes().GetGrid(), 0, 0, 0);
  // The click on a done outcome opens no editor, while the same click on a done achievement does.
  EXPECT_EQ(outcomes().GetGrid()->openEditor(), nullptr);
  EXPECT_EQ(achievements().GetItemBkColor(0, 0, 0), kPaletteWhite) << "achievements know no done state";
  Click(*achievements().GetGrid(), 0, 0, 0);
  EXPECT_NE(achievements().GetGrid()->openEditor(), nullptr);
}

// The column at which the month's name stands in the page's header line.
std::size_t HeaderColumn(const std::string& page) {
  const std::size_t at = page.find("JUN, 1999");
  if (at == std::string::npos) return at;
  const std::size_t lineStart = page.rfind('\n', at);
  // Counts from the character after the line break, or from the start of the page on its first
  // line. With a break at 10 and the name at 53, the column is 53 - 11 = 42.
  return at - (lineStart == std::string::npos ? 0 : lineStart + 1);
}

bool Has(const std::string& page, const char* text) { return page.find(text) != std::string::npos; }

TEST_F(MonthlyCalendar, PrintScreenAndPrintSectionGiveTheMonthOnTwoPages) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  doc_.GetJournal().GetEntry(june15_, true)->text = "Saw the dentist at last.";
  AddEvent(june15_, 9, 0, "Dentist");
  // An event without text, as in the test of the screen's cells.
  AddEvent(june15_, 14, 30, "");
  const Time june17 = MakeLocalTime(1999, 6, 17);
  // Left without text: the screen shows such a day as a plain "17", but the printed page marks it
  // "17 (J)".
  doc_.GetJournal().GetEntry(june17, true);
  AddEvent(june17, 16, 0, "Gym");
  // Entries without text are marked on both halves alike.
  doc_.GetJournal().GetEntry(MakeLocalTime(1999, 6, 16), true);
  CMonthRecord& june = doc_.GetMonthStore().FindOrCreateMonth(june15_);
  june.NewOutcome(doc_.GetActionStore())->text = "Fence painted";
  june.NewAchievement(doc_.GetActionStore())->text = "Concert sung";
  GoTo(group::kMonthly, screen::kMonthly, june15_);
  // Both commands print the same two pages, since the month is the whole of its section.
  for (const int command : {command::kPrintScreen, command::kPrintSection}) {
    const std::vector<std::string> pages = PrintToPdf(command);
    ASSERT_EQ(pages.size(), 2u) << command;
    EXPECT_LT(HeaderColumn(pages[0]), 5u) << "the month at the left\n" << pages[0];
    // The week is split after Wednesday: the 15th and 16th fall on this page, while the 17th, a
    // Thursday, goes on the next with both lists.
    EXPECT_TRUE(Has(pages[0], "SUN.") && Has(pages[0], "WED.")) << pages[0];
    EXPECT_FALSE(Has(pages[0], "THU.") || Has(pages[0], "MONTHLY OUTCOMES")) << pages[0];
    EXPECT_TRUE(Has(pages[0], "15 (J)") && Has(pages[0], "09:00 AM Dentist")) << pages[0];
    EXPECT_TRUE(Has(pages[0], "16 (J)")) << pages[0];

    EXPECT_GT(HeaderColumn(pages[1]), 40u) << "the month at the right\n" << pages[1];
    EXPECT_TRUE(Has(pages[1], "THU.") && Has(pages[1], "SAT.")) << pages[1];
    EXPECT_FALSE(Has(pages[1], "SUN.")) << pages[1];
    EXPECT_TRUE(Has(pages[1], "17 (J)") && Has(pages[1], "04:00 PM Gym")) << pages[1];
    EXPECT_TRUE(Has(pages[1], "MONTHLY OUTCOMES") && Has(pages[1], "Fence painted")) << pages[1];
    EXPECT_TRUE(Has(pages[1], "ACHIEVEMENTS") && Has(pages[1], "Concert sung")) << pages[1];
  }
}

// Sixty outcomes do not fit beside the grid: they go on over more pages,
// the grid printed once, and every outcome printed once.
TEST_F(MonthlyCalendar, ALongListOfOutcomesGoesOnOverFurtherPages) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  CMonthRecord& june = doc_.GetMonthStore().FindOrCreateMonth(june15_);
  for (int k = 1; k <= 60; ++k) june.NewOutcome(doc_.GetActionStore())->text = "Outcome number " + std::to_string(k);
  june.NewAchievement(doc_.GetActionStore())->text = "Concert sung";
  GoTo(group::kMonthly, screen::kMonthly, june15_);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_GT(pages.size(), 3u);
  // The pages are joined so that an outcome is found wherever the page breaks fall.
  std::string all;
  for (const std::string& page : pages) all += page;
  for (int k = 1; k <= 60; ++k) {
    // The line break ends the number, or "Outcome number 1" would also be found in "Outcome number
    // 10".
    const std::string outcome = "Outcome number " + std::to_string(k) + "\n";
    const std::size_t at = all.find(outcome);
    EXPECT_NE(at, std::string::npos) << k;
    // Searches on from just after the first find. If there was none, at + 1 wraps round to 0 and
    // this check passes, so a missing outcome is reported once.
    EXPECT_EQ(all.find(outcome, at + 1), std::string::npos) << k << " printed twice";
  }
  // The first two pages carry the halves of the grid; from the third on there are just the lists,
  // still under the month's name at the right.
  for (std::size_t p = 2; p < pages.size(); ++p) {
    EXPECT_FALSE(Has(pages[p], "THU.")) << "the grid prints once: page " << p + 1;
    EXPECT_GT(HeaderColumn(pages[p]), 40u) << "page " << p + 1;
  }
  // The achievement must still be printed when the outcomes run over several pages.
  EXPECT_TRUE(Has(all, "Concert sung"));
}

}  // namespace
}  // namespace velm::test
