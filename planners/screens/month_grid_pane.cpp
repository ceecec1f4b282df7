/*
 * Draws a month as a grid of dated cells and prints it in two parts. SetView works out all cell
 * dates at once, and text, colours and clicks then look them up by column and row. The two panes
 * share this base and differ in the columns they print: each lays out its rectangles in
 * PreparePrinting, which has to come before PrintPage. Cell text is read from the document
 * whenever it is asked for, so nothing but the dates is kept here.
 */
#include "planners/screens/month_grid_pane.h"

#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "framework/print_context.h"
#include "framework/screen_context.h"
#include "framework/screen_services.h"
#include "framework/wait_cursor.h"

namespace {

namespace month_grid = velm::month_grid;

constexpr ColorRef kOtherMonth = kPaletteGrey;
// The page flow starts a column's rows this far under its heading bar, so
// the rows share what is left below it.
constexpr int kPrintFlowLead = -10;
// Printed rows come back 10 units taller: the flow takes 10 off again
// between rows.
constexpr int kPrintRowGap = 10;

constexpr const char* kDayTitles[] = {"Sun.", "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat."};
// The shares add up to 100: 16 for Sunday and 6 x 14 = 84 for the other days.
constexpr int kSundayWidth = 16;
constexpr int kWeekdayWidth = 14;

}  // namespace

CMonthGridBase::CMonthGridBase(ScreenContext& context, QWidget* parent) : CPlannerPane(parent), context_(context) {}

// Columns are added in weekday order, so column 0 is Sunday, as the cell lookup and the print
// ranges expect. The first failure ends the set-up and returns false, with the earlier columns
// left in place.
bool CMonthGridBase::Create(const QRect& rect, QWidget* parent) {
  if (!CPlannerPane::Create(rect, parent)) return false;
  for (int day = 0; day < month_grid::kDays; ++day) {
    if (!AddColumn(QString::fromLatin1(kDayTitles[day]),
                   velm::ColumnWidth::Share(day == 0 ? kSundayWidth : kWeekdayWidth), nullptr, velm::CellKind::Text,
                   velm::CellClick::Select, false)) {
      return false;
    }
  }
  return true;
}

void CMonthGridBase::SetView(int group, int, velm::Time date) {
  if (group != group::kMonthly) return;
  date_ = date;
  {
    // The inner block ends the wait cursor's life before the grid is refreshed.
    const WaitCursor wait;
    // Must change together with date_: the background colour compares the two to tell the shown
    // month from its neighbours.
    cells_ = month_grid::CellDates(date);
  }
  RefreshAll();
}

bool CMonthGridBase::HasCell(int c, int i) {
  return c >= 0 && c < month_grid::kDays && i >= 0 && i < month_grid::kRows;
}

velm::Time CMonthGridBase::CellDate(int c, int i) const {
  // Dates lie row by row: column 2 of row 3 is entry 3 x 7 + 2 = 23. Outside the grid the answer
  // is 0, so callers that act on a date test HasCell first.
  return HasCell(c, i) ? cells_[i * month_grid::kDays + c] : 0;
}

int CMonthGridBase::GetItemCount(int, int) { return month_grid::kRows; }

int CMonthGridBase::GetItemHeight(int, int c, int i) {
  if (!IsPrinting()) return month_grid::RowShare(GetGrid()->viewport()->height(), i) - 1;
  WinRect content;
  // A column without a print rectangle leaves the content rectangle as constructed.
  if (printContext_ && c >= 0 && c < static_cast<int>(printRects().size())) {
    printContext_->GetContentRect(&content, printRects()[c]);
  }
  // The lead is negative, so subtracting it adds 10: a content height of -700 shares out -690
  // among the rows.
  return month_grid::RowShare(content.Height() - kPrintFlowLead, i) + kPrintRowGap;
}

std::optional<QString> CMonthGridBase::GetItemText(int, int c, int i, bool) {
  if (!HasCell(c, i)) return std::nullopt;
  CVELMDoc& doc = context_.Document();
  return QString::fromStdString(
      month_grid::CellText(doc.GetJournal(), doc.GetDayPlanList(), CellDate(c, i), IsPrinting()));
}

ColorRef CMonthGridBase::GetItemBkColor(int, int c, int i) {
  // The HasCell test comes first, so a position outside the grid turns grey without its date being
  // judged.
  return HasCell(c, i) && month_grid::IsShownMonth(CellDate(c, i), date_) ? kPaletteWhite : kOtherMonth;
}

void CMonthGridBase::BeginPrinting(CPrintContext* ctx) {
  // Kept because GetItemHeight is given no context, and set before the base call so that heights
  // asked for during it can already use it.
  printContext_ = ctx;
  CPlannerPane::BeginPrinting(ctx);
}

std::vector<WinRect> CMonthGridBase::QuarterColumns(const WinRect& page, int count) {
  // The fraction is dropped: a width of 1001 gives columns of 250.
  const int quarter = static_cast<int>(static_cast<float>(page.Width()) * 0.25f);
  return SideBySide(page, std::vector<int>(count, quarter));
}

void CMonthGridBase::PrintColumns(CPrintContext* ctx, int first, int last) {
  // The section can run to more pages for the lists printed beside the grid; on those the grid
  // adds nothing.
  if (ctx->GetPageInSection() != 1) return;
  BeginPrinting(ctx);
  // Bounded by the rectangles as well, so that a grid not yet laid out prints no columns.
  for (int c = first; c <= last && c < static_cast<int>(printRects().size()); ++c) {
    const PageRange range = GetPageEntry(c, 1);
    PrintColumn(ctx, c, printRects()[c], &range);
  }
  EndPrinting(ctx);
}

CMonthGridPane::CMonthGridPane(ScreenContext& context, QWidget* parent) : CMonthGridBase(context, parent) {
  setObjectName(QStringLiteral("monthGrid"));
}

void CMonthGridPane::OnItemDoubleClick(int, int c, int i) {
  if (HasCell(c, i)) context().GoTo(month_grid::DoubleClickTarget(CellDate(c, i), shownDate()));
}

void CMonthGridPane::OnItemContextMenu(int, int c, int i, const QRect& cell) {
  if (!HasCell(c, i)) return;
  const velm::Time date = CellDate(c, i);
  // The menu depends on whether the day already has a journal entry.
  const velm::PopupMenu menu =
      month_grid::CellMenu(month_grid::HasJournalEntry(context().Document().GetJournal(), date));
  const int chosen = velm::ScreenMenus().TrackPopup(menu, CentreOf(cell));
  // Any other result, such as no choice made, leaves the screen where it is.
  if (chosen == command::kMonthGoToSchedule || chosen == command::kMonthGoToJournal) {
    context().GoTo(month_grid::MenuTarget(chosen, date));
  }
}

// Sunday to Wednesday, a quarter of the page each.
int CMonthGridPane::PreparePrinting(CPrintContext* ctx) {
  WinRect page;
  ctx->GetPageRect(&page);
  return PaginateColumns(ctx, QuarterColumns(page, 4));
}

void CMonthGridPane::PrintPage(CPrintContext* ctx) { PrintColumns(ctx, 0, 3); }

CMonthPrintGridPane::CMonthPrintGridPane(ScreenContext& context, QWidget* parent) : CMonthGridBase(context, parent) {
  setObjectName(QStringLiteral("monthPrintGrid"));
}

// Sunday to Wednesday as on the screen grid's page, and Thursday to Saturday
// again from the left edge: those three print.
int CMonthPrintGridPane::PreparePrinting(CPrintContext* ctx) {
  WinRect page;
  ctx->GetPageRect(&page);
  std::vector<WinRect> rects = QuarterColumns(page, 4);
  // Rectangles are matched to columns by index, so the first four have to be there although they
  // are not printed here. On a page 1000 wide, columns 4 to 6 start at 0, 250 and 500, and the
  // last quarter stays free for the lists.
  for (const WinRect& rect : QuarterColumns(page, 3)) rects.push_back(rect);
  return PaginateColumns(ctx, std::move(rects));
}

void CMonthPrintGridPane::PrintPage(CPrintContext* ctx) { PrintColumns(ctx, 4, 6); }
