/*
 * Sets up the panes of Weekly Capture by giving the shared pane classes the week page kind, a
 * title and the screens they belong to. Most behaviour stays in the base classes. What is added
 * here is the placing on paper, where captures and communications each take one half of the page,
 * and the navigation after scheduling.
 */
#include "planners/weekly_capture_panes.h"

#include "framework/print_context.h"
#include "framework/screen_services.h"
#include "shell/screen_address.h"

namespace {

constexpr int kCaptureScreen = 201;
constexpr int kRolesActionsScreen = 202;
constexpr const char* kCaptureTitle = "Outcomes * Actions * Projects";

// The page in eighteenths: the captures take the left nine, the
// communications the right nine.
WinRect PageHalf(CPrintContext* ctx, bool right) {
  WinRect page;
  ctx->GetPageRect(&page);
  // A page 1000 wide gives q = 55: the left half covers 0 to 495, the right 495 to 990, counted
  // from page.left. Both halves use the same q, so they meet without overlapping.
  const int q = page.Width() / 18;
  return right ? WinRect{page.left + 9 * q, page.top, page.left + 18 * q, page.bottom}
               : WinRect{page.left, page.top, page.left + 9 * q, page.bottom};
}

}  // namespace

CWeeklyCapturePane::CWeeklyCapturePane(QWidget* parent)
    : CItemListPane(PageKind::Week, PageItemList::Kind::Captures, kCaptureTitle, {kCaptureScreen}, parent) {
  setObjectName(QStringLiteral("weeklyCapturePane"));
}

CWeeklyCommunicationsPane::CWeeklyCommunicationsPane(QWidget* parent)
    : CItemListPane(PageKind::Week, PageItemList::Kind::Communications, "Communications", {kCaptureScreen}, parent) {
  setObjectName(QStringLiteral("weeklyCommunicationsPane"));
}

int CWeeklyCommunicationsPane::PreparePrinting(CPrintContext* ctx) {
  return PaginateColumns(ctx, {PageHalf(ctx, true)});
}

CWeeklyOutlinePane::CWeeklyOutlinePane(QWidget* parent)
    : COutlinePane(PageKind::Week, kCaptureTitle, 2, {kCaptureScreen}, parent) {
  setObjectName(QStringLiteral("weeklyOutlinePane"));
}

void CWeeklyOutlinePane::AfterScheduling() {
  Renew();
  // Going to the address of the same week again reaches beyond this pane; without a navigator the
  // Renew above is all that happens.
  if (velm::Navigator* navigator = velm::GetNavigator()) navigator->GoTo(group::kWeekly, kCaptureScreen, date());
}

CWeeklyBlockOutcomesPane::CWeeklyBlockOutcomesPane(QWidget* parent)
    : CBlockOutcomesPane(PageKind::Week, {kCaptureScreen, kRolesActionsScreen}, parent) {
  setObjectName(QStringLiteral("weeklyBlockOutcomesPane"));
}

CWeeklyCapturePrintPane::CWeeklyCapturePrintPane(QWidget* parent)
    : CCapturePrintPane(PageKind::Week, kCaptureTitle, parent) {
  setObjectName(QStringLiteral("weeklyCapturePrintPane"));
}

int CWeeklyCapturePrintPane::PreparePrinting(CPrintContext* ctx) { return PaginateColumns(ctx, {PageHalf(ctx, false)}); }
