/*
 * Fixes what each Daily Capture pane shows by passing its base class the day page kind, a title or
 * item list, and the screen number. Two of the panes also choose where they print: each paginates
 * into a single column, one in the left half of the page and the other in the right, so their
 * output does not collide.
 */
#include "planners/daily_capture_panes.h"

#include "framework/print_context.h"

namespace {

constexpr int kCaptureScreen = 101;
constexpr const char* kCaptureTitle = "Outcomes  *  Actions  *  Projects";
// The halves of the page lie a heading bar's height apart.
constexpr int kHalvesGap = 249;

// The gap comes off the width before it is halved. On a page from 0 to 2249, half is 1000, so the
// left half runs from 0 to 1000 and the right from 1249 to 2249. With a width of 2250 the odd unit
// goes to the right half.
WinRect PageHalf(CPrintContext* ctx, bool right) {
  WinRect page;
  ctx->GetPageRect(&page);
  const int half = (page.Width() - kHalvesGap) / 2;
  return right ? WinRect{page.left + kHalvesGap + half, page.top, page.left + page.Width(), page.bottom}
               : WinRect{page.left, page.top, page.left + half, page.bottom};
}

}  // namespace

CDailyCapturePane::CDailyCapturePane(QWidget* parent)
    : CItemListPane(PageKind::Day, PageItemList::Kind::Captures, kCaptureTitle, {kCaptureScreen}, parent) {
  setObjectName(QStringLiteral("dailyCapturePane"));
}

CDailyCommunicationsPane::CDailyCommunicationsPane(QWidget* parent)
    : CItemListPane(PageKind::Day, PageItemList::Kind::Communications, "Communications / Followups", {kCaptureScreen},
                    parent) {
  setObjectName(QStringLiteral("dailyCommunicationsPane"));
}

int CDailyCommunicationsPane::PreparePrinting(CPrintContext* ctx) {
  return PaginateColumns(ctx, {PageHalf(ctx, true)});
}

CDailyOutlinePane::CDailyOutlinePane(QWidget* parent)
    : COutlinePane(PageKind::Day, kCaptureTitle, 1, {kCaptureScreen}, parent) {
  setObjectName(QStringLiteral("dailyOutlinePane"));
}

CDailyBlockOutcomesPane::CDailyBlockOutcomesPane(QWidget* parent)
    : CBlockOutcomesPane(PageKind::Day, {kCaptureScreen}, parent) {
  setObjectName(QStringLiteral("dailyBlockOutcomesPane"));
}

CDailyCapturePrintPane::CDailyCapturePrintPane(QWidget* parent)
    : CCapturePrintPane(PageKind::Day, kCaptureTitle, parent) {
  setObjectName(QStringLiteral("dailyCapturePrintPane"));
}

int CDailyCapturePrintPane::PreparePrinting(CPrintContext* ctx) { return PaginateColumns(ctx, {PageHalf(ctx, false)}); }
