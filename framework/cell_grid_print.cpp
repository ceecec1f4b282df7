// Printing a column of the grid: the page flow, run over the printer layout,
// draws the part of the column that falls on the page being printed.
#include <QPainter>

#include "framework/cell_grid.h"
#include "framework/page_flow.h"
#include "framework/planner_pane.h"
#include "framework/print_context.h"

namespace {

constexpr int kBarInset = 10;
constexpr int kRuleAboveEnd = 5;

class ColumnDrawer : public PageFlow::Drawer {
 public:
  using DrawCellFn = std::function<void(const WinRect&, int s, int i)>;

  // footer: the span a section's footer takes across the page.
  ColumnDrawer(QPainter& painter, CPlannerPane& pane, const WinRect& content, const WinRect& page,
               const WinRect& footer, DrawCellFn drawCell)
      : painter_(painter),
        pane_(pane),
        content_(content),
        page_(page),
        footer_(footer),
        drawCell_(std::move(drawCell)) {}

  void SectionStart(int, int y) override {
    if (pane_.HasSectionBars()) {
      Bar(y);
    } else {
      Line(y);
    }
  }

  // A continued item is drawn from its own top, above the page, so the page
  // shows the part of its text that earlier pages did not.
  void Item(const PageFlow::PlacedItem& placed) override {
    const int bottom = placed.top + placed.height;
    drawCell_(WinRect{content_.left, placed.top - placed.shown, content_.right, bottom}, placed.section, placed.item);
    Line(bottom + kRuleAboveEnd);
  }

  void SectionEnd(int s, int boundaryY) override {
    if (pane_.HasSectionBars()) Bar(boundaryY + pane_.GetSectionBarHeight());
    const int footer = pane_.GetSectionFooterHeight(s);
    if (footer == 0) return;
    painter_.save();
    painter_.setClipping(false);
    const WinRect rect{footer_.left, boundaryY - 1, footer_.right, boundaryY - 1 + footer};
    pane_.DrawSectionFooter(s, painter_, rect.ToPainter());
    painter_.restore();
  }

 private:
  void Bar(int top) {
    const WinRect bar{page_.left + kBarInset, top, page_.right - kBarInset, top - pane_.GetSectionBarHeight()};
    painter_.fillRect(bar.ToPainter(), ToQColor(kPaletteBlack));
  }

  void Line(int y) {
    painter_.save();
    painter_.setPen(QPen(ToQColor(kPaletteBlack), 1));
    painter_.drawLine(QPointF(content_.left, -y), QPointF(content_.right, -y));
    painter_.restore();
  }

  QPainter& painter_;
  CPlannerPane& pane_;
  WinRect content_;
  WinRect page_;
  WinRect footer_;
  DrawCellFn drawCell_;
};

}  // namespace

void CCellGrid::BeginPrint(CPrintContext* ctx) {
  printing_ = true;
  printContext_ = ctx;
}

void CCellGrid::EndPrint() {
  printing_ = false;
  printContext_ = nullptr;
}

void CCellGrid::BuildPrintLayout(CPrintContext* ctx) {
  BeginPrint(ctx);
  printerHeights_.NewRound();
  printLayout_.Relayout();
  EndPrint();
}

// The page flow that counted the pages decides what lies on the page; the
// range from its page table says the same.
void CCellGrid::PrintRange(CPrintContext* ctx, int column, const WinRect& content, const PageRange*) {
  QPainter* painter = ctx ? ctx->GetPainter() : nullptr;
  if (!painter) return;
  const bool wasPrinting = printing_;
  CPrintContext* const previousContext = printContext_;
  BeginPrint(ctx);
  const PageFlow::Source source = pane_.PrintSource();
  PageFlow& flow = pane_.PrintFlow(content);
  WinRect page;
  ctx->GetPageRect(&page);
  // A footer's text stands inside the frames, where the cells' text does.
  WinRect footer;
  ctx->GetContentRect(&footer, page);
  footer.left += kPrinterTextIndent;
  footer.right -= kPrinterTextIndent;
  painter->save();
  painter->setFont(ctx->cellFont());
  ColumnDrawer drawer(*painter, pane_, content, page, footer, [&](const WinRect& rect, int s, int i) {
    DrawCell(*painter, rect, s, column, i, false, true);
  });
  flow.PrintPage(source, column, ctx->GetPageInSection(), drawer);
  painter->restore();
  printing_ = wasPrinting;
  printContext_ = previousContext;
}
