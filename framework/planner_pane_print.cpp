// A pane's printed form: one page flow gives the page count, the page table
// and the printed pages, so the three always agree.
#include <QPainter>
#include <algorithm>

#include "framework/cell_grid.h"
#include "framework/column_header_bar.h"
#include "framework/planner_pane.h"
#include "framework/print_context.h"
#include "framework/screen_services.h"

namespace {

// The 19 is fixed in the text, so it must be kept equal to CPrintContext::kPagesAtATime.
const char* const kTooManyPages =
    "You cannot print more than 19 pages at a time.  Use print from page/to page to print all pages.";

}  // namespace

// Stands in when no print context was given. It is made on first use and kept by the pane, and its
// fonts are created only once.
CPrintContext& CPlannerPane::FallbackContext() {
  if (!fallbackContext_) fallbackContext_ = std::make_unique<CPrintContext>();
  fallbackContext_->CreateFonts();
  return *fallbackContext_;
}

void CPlannerPane::DrawTo(CPrintContext* ctx) {
  printing_ = true;
  if (grid_) grid_->BuildPrintLayout(ctx);
  printing_ = false;
}

// Switches the pane to printed measures until EndPrinting. A null ctx is passed on to the grid,
// without fonts being created.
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

// The functions read the pane each time the flow calls them, but the last two values are taken
// once, when the source is made.
PageFlow::Source CPlannerPane::PrintSource() {
  return PageFlow::Source{
      [this] { return GetSectionCount(); },
      [this](int s, int c) { return GetItemCount(s, c); },
      [this](int s, int c, int i) { return GetItemHeight(s, c, i); },
      [this](int s) { return GetSectionHeaderHeight(s); },
      [this](int s) { return GetSectionFooterHeight(s); },
      [this](int s, int c) { return GetLinesHeight(s, c, 1); },
      HasSectionBars(),
      GetSectionBarHeight(),
  };
}

// Asked while printing: the heights are the printed ones.
PageFlow& CPlannerPane::PrintFlow(const WinRect& content) {
  const int columns = GetColumnCount();
  // The flow is kept while the content's top and bottom and the column count stay the same. A
  // change in the items themselves is not noticed here, which is why Paginate drops the flow
  // first.
  if (!flow_ || flow_->top() != content.top || flow_->bottom() != content.bottom || flow_->columnCount() != columns) {
    flow_ = std::make_unique<PageFlow>(PrintSource(), columns, content.top, content.bottom);
  }
  return *flow_;
}

// The columns' own content area, so the pages counted are the pages printed.
WinRect CPlannerPane::PaginationArea(CPrintContext& ctx) const {
  WinRect area;
  if (printRects_.empty()) {
    ctx.GetPageRect(&area);
  } else {
    // The first column stands for all of them: SideBySide gives every column the same top and
    // bottom, and the flow uses nothing else of the area.
    area = printRects_.front();
  }
  WinRect content;
  ctx.GetContentRect(&content, area);
  return content;
}

int CPlannerPane::CountPages() {
  // The count may be asked in the middle of printing or from the screen, so the earlier state is
  // put back afterwards: the grid either resumes with printContext_ or leaves print mode.
  const bool wasPrinting = printing_;
  CPrintContext& ctx = printContext_ ? *printContext_ : FallbackContext();
  printing_ = true;
  grid_->BeginPrint(&ctx);
  const int pages = std::min(PrintFlow(PaginationArea(ctx)).PageCount(), ctx.GetPageLimit());
  printing_ = wasPrinting;
  if (wasPrinting) {
    grid_->BeginPrint(printContext_);
  } else {
    grid_->EndPrint();
  }
  return pages;
}

void CPlannerPane::Paginate(CPrintContext* ctx) {
  BeginPrinting(ctx);
  CPrintContext& context = ctx ? *ctx : FallbackContext();
  // Dropped after BeginPrinting, so that the new flow measures the current items at their printed
  // heights.
  flow_.reset();
  pageCount_ = PrintFlow(PaginationArea(context)).PageCount();
  // With a limit of 19, a flow of 25 pages shows the message and leaves pageCount_ at 19.
  // GetPageEntry then gives an empty range for page 20, though the flow still knows it.
  if (pageCount_ > context.GetPageLimit()) {
    velm::ScreenUi().Message(kTooManyPages, {}, velm::MessageButtons::Ok);
    pageCount_ = context.GetPageLimit();
  }
  EndPrinting(ctx);
}

PageRange CPlannerPane::GetPageEntry(int c, int page) const {
  return flow_ && page <= pageCount_ ? flow_->Range(c, page) : PageRange{};
}

int CPlannerPane::PaginateColumns(CPrintContext* ctx, std::vector<WinRect> rects) {
  // Stored before Paginate, which takes its area from them; PrintPage later draws into the same
  // rectangles.
  printRects_ = std::move(rects);
  Paginate(ctx);
  return pageCount_;
}

// Divides the page width by the fractions. Unlike Paginate, this needs a ctx that is not null.
int CPlannerPane::PaginateColumns(CPrintContext* ctx, const std::vector<float>& fractions, int linesAtFoot) {
  WinRect page;
  ctx->GetPageRect(&page);
  WinRect area = page;
  if (linesAtFoot > 0) {
    // Print mode is on just for this question, so that the foot lines are measured as printed.
    // Paginate turns it on again for itself.
    BeginPrinting(ctx);
    area.bottom -= GetLinesHeight(0, 0, linesAtFoot);
    EndPrinting(ctx);
  }
  return PaginateColumns(ctx, SideBySide(area, WidthFractions(page.Width(), fractions)));
}

std::vector<int> CPlannerPane::WidthFractions(int width, const std::vector<float>& fractions) {
  std::vector<int> widths;
  // Each width is truncated by itself: 5999 split into 0.5 and 0.5 gives 2999 twice, leaving one
  // unit unused at the right.
  for (const float fraction : fractions) widths.push_back(static_cast<int>(static_cast<float>(width) * fraction));
  return widths;
}

std::vector<WinRect> CPlannerPane::SideBySide(const WinRect& area, const std::vector<int>& widths) {
  std::vector<WinRect> rects;
  int left = area.left;
  for (const int width : widths) {
    rects.push_back(WinRect{left, area.top, left + width, area.bottom});
    left += width;
  }
  return rects;
}

// Panes that set print rectangles print those columns; others print nothing.
void CPlannerPane::PrintPage(CPrintContext* ctx) {
  if (printRects_.empty()) return;
  BeginPrinting(ctx);
  // The page table starts at 1 for each pane, so the job's page number is first turned into the
  // page within its section.
  const int page = ctx->GetPageInSection();
  // Columns without a rectangle of their own are not printed, which keeps the index into
  // printRects_ in range.
  const int columns = std::min(GetColumnCount(), static_cast<int>(printRects_.size()));
  for (int c = 0; c < columns; ++c) {
    const PageRange range = GetPageEntry(c, page);
    PrintColumn(ctx, c, printRects_[c], &range);
  }
  EndPrinting(ctx);
}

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
  // Clipping to the content area keeps rows off the heading bar and frame; restore lifts the clip
  // before the next column.
  painter->save();
  painter->setClipRect(content.ToPainter());
  grid_->PrintRange(ctx, c, content, range);
  painter->restore();
}
