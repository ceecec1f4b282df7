// A pane's printed form: the page table, the page count and the columns of a page.
#include <QPainter>
#include <algorithm>

#include "framework/cell_grid.h"
#include "framework/column_header_bar.h"
#include "framework/page_flow.h"
#include "framework/planner_pane.h"
#include "framework/print_context.h"
#include "framework/screen_services.h"

namespace {

constexpr int kPageSlack = 508;
constexpr int kHeaderTrim = 40;
constexpr int kItemGap = 10;
const char* const kTooManyPages =
    "You cannot print more than 19 pages at a time.  Use print from page/to page to print all pages.";

CPrintContext& FallbackContext() {
  static CPrintContext context;
  context.CreateFonts();
  return context;
}

}  // namespace

void CPlannerPane::DrawTo(CPrintContext* ctx) {
  printing_ = true;
  if (grid_) grid_->BuildPrintLayout(ctx);
  printing_ = false;
}

void CPlannerPane::BeginPrinting(CPrintContext* ctx) {
  printing_ = true;
  printContext_ = ctx;
  if (ctx) ctx->CreateFonts();
  grid_->BeginPrint(ctx);
}

void CPlannerPane::EndPrinting(CPrintContext*) {
  printing_ = false;
  grid_->EndPrint();
}

int CPlannerPane::PreparePrinting(CPrintContext*) { return 1; }

int CPlannerPane::CountPages() {
  const bool wasPrinting = printing_;
  CPrintContext& ctx = printContext_ ? *printContext_ : FallbackContext();
  printing_ = true;
  grid_->BeginPrint(&ctx);
  WinRect page;
  ctx.GetPageRect(&page);
  WinRect content;
  ctx.GetContentRect(&content, page);
  PageFlow::Source source{
      [this] { return GetSectionCount(); },
      [this](int s, int c) { return GetItemCount(s, c); },
      [this](int s, int c, int i) { return GetItemHeight(s, c, i); },
      [this](int s) { return GetSectionHeaderHeight(s); },
      [this](int s) { return GetSectionFooterHeight(s); },
      [this](int s, int c) { return GetLinesHeight(s, c, 1); },
      HasSectionBars(),
      GetSectionBarHeight(),
  };
  PageFlow flow(source, content.top, content.bottom);
  const int pages = flow.Level(GetColumnCount());
  printing_ = wasPrinting;
  if (wasPrinting) {
    grid_->BeginPrint(printContext_);
  } else {
    grid_->EndPrint();
  }
  return pages;
}

void CPlannerPane::ClosePage(int page, const PageRange& entry) {
  for (auto& column : pageTable_) {
    const int used = column[page].usedHeight;
    column[page] = entry;
    column[page].usedHeight = used;
  }
}

// The page table that derived panes read: for each column and page, the
// first and last section and item and the height used. Columns break in
// step; a section that does not fit below an earlier one moves whole.
void CPlannerPane::Paginate(CPrintContext* ctx, int columns, bool continuation) {
  BeginPrinting(ctx);
  for (auto& column : pageTable_) {
    for (PageRange& entry : column) entry.usedHeight = 0;
  }
  WinRect pageRect;
  (ctx ? *ctx : FallbackContext()).GetPageRect(&pageRect);
  const int sections = GetSectionCount();
  if (columns == -1) columns = GetColumnCount();
  columns = std::clamp(columns, 0, std::min(kMaxPrintColumns, static_cast<int>(printRects_.size())));
  const bool bars = HasSectionBars();
  const int bar = GetSectionBarHeight();
  int page = 1;
  int firstSection = 0;
  int firstItem = 0;
  int row = 0;
  int lastSection = 0;
  bool full = false;
  auto used = [this](int c, int p) -> int& { return pageTable_[c][p].usedHeight; };
  auto tooManyPages = [&] {
    velm::ScreenUi().Message(kTooManyPages, {}, velm::MessageButtons::Ok);
    full = true;
  };
  for (int k = 0; k < sections && !full; ++k) {
    lastSection = k;
    bool restart = true;
    while (restart && !full) {
      restart = false;
      const int previousRows = row;
      row = 0;
      int lowest = 0;
      int top = GetSectionHeaderHeight(k);
      if (top != 0) top -= kHeaderTrim;
      if (bars) top -= k == 0 ? 2 * bar : bar;
      for (int c = 0; c < columns; ++c) used(c, page) += top;
      auto hasRow = [&](int c, int j) { return GetItemCount(k, c) > j; };
      while (!restart && !full) {
        bool anyColumn = false;
        for (int c = 0; c < columns && !restart && !full; ++c) {
          if (!hasRow(c, row)) continue;
          anyColumn = true;
          const int h = GetItemHeight(k, c, row) - kItemGap;
          const int y = used(c, page) + top;
          const int height = page > 1 && continuation ? pageRect.Height() : printRects_[c].Height();
          const int limit = height + kPageSlack - GetSectionFooterHeight(k);
          if (y + h >= limit) {
            used(c, page) += h;
            continue;
          }
          if (k != firstSection) {
            if (page == kMaxPages) {
              tooManyPages();
              break;
            }
            ClosePage(page, {firstSection, firstItem, k - 1, previousRows - 1, 0});
            firstSection = k;
            firstItem = 0;
            ++page;
            restart = true;
            break;
          }
          bool placed = false;
          for (int other = 0; other < columns; ++other) {
            if (other == c || !hasRow(other, row)) continue;
            const int e = GetItemHeight(k, other, row) - kItemGap;
            if (y + e >= limit) {
              used(other, page) += e;
              placed = true;
            }
          }
          if (placed) break;
          if (page == kMaxPages) {
            tooManyPages();
            break;
          }
          ClosePage(page, {firstSection, firstItem, k, row, 0});
          for (int n = 0; n < columns; ++n) lowest = std::min(lowest, used(n, page));
          for (int n = 0; n < columns; ++n) used(n, page) = lowest + GetSectionFooterHeight(k);
          ++page;
          firstSection = k;
          firstItem = row;
          --row;  // the row is tried again on the new page
          break;
        }
        if (restart || full) break;
        if (!anyColumn) break;
        ++row;
      }
      if (restart || full) continue;
      for (int n = 0; n < columns; ++n) lowest = std::min(lowest, used(n, page));
      for (int n = 0; n < columns; ++n) used(n, page) = lowest + GetSectionFooterHeight(k);
      if (page + 1 >= kPageSlots) tooManyPages();
    }
  }
  ClosePage(page, {firstSection, firstItem, lastSection, row - 1, 0});
  for (int c = 0; c < kMaxPrintColumns; ++c) pageCounts_[c] = page;
  EndPrinting(ctx);
}

void CPlannerPane::PrintPage(CPrintContext*) {}

void CPlannerPane::PrintColumn(CPrintContext* ctx, int c, const WinRect& rect, const PageRange* range) {
  PrintColumnTitle(ctx, c, rect);
  PrintColumnBody(ctx, c, rect, range);
}

void CPlannerPane::PrintColumnTitle(CPrintContext* ctx, int c, const WinRect& rect) {
  ctx->DrawFrame(rect);
  QString title;
  headerBar_->GetColumnTitle(c, &title);
  ctx->DrawHeadingBar(title, rect);
}

void CPlannerPane::PrintColumnBody(CPrintContext* ctx, int c, const WinRect& rect, const PageRange* range) {
  WinRect content;
  ctx->GetContentRect(&content, rect);
  QPainter* painter = ctx->GetPainter();
  if (!painter) return;
  painter->save();
  painter->setClipRect(content.ToPainter());
  const int sections = GetSectionCount();
  const PageRange whole{0, 0, sections, GetItemCount(sections, c), 0};
  grid_->PrintRange(ctx, c, content, range ? range : &whole);
  painter->restore();
}
