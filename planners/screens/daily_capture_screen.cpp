/*
 * Sets up the two-list capture screen for a day: the shared base gets the headings, the print
 * title and the function that places each list on the page.
 */
#include "planners/screens/daily_capture_screen.h"

#include "framework/print_context.h"

namespace {

// The halves of the page lie a heading bar's height apart.
constexpr int kHalvesGap = 249;

// A page from 0 to 2249 gives halves of (2249 - 249) / 2 = 1000: 0 to 1000 and 1249 to 2249. An
// odd unit left by the division goes to the right half, whose right edge is the page's own.
WinRect PageHalf(CPrintContext& ctx, bool right) {
  WinRect page;
  ctx.GetPageRect(&page);
  const int half = (page.Width() - kHalvesGap) / 2;
  return right ? WinRect{page.left + kHalvesGap + half, page.top, page.left + page.Width(), page.bottom}
               : WinRect{page.left, page.top, page.left + half, page.bottom};
}

}  // namespace

CDailyCaptureScreen::CDailyCaptureScreen(ScreenContext& context, QWidget* parent)
    : CCaptureScreen(context, chooser::NavigatorMode::Day,
                     {screen::kDailyCapture, "daily", "Outcomes  *  Actions  *  Projects", "Communications / Followups",
                      SelectionMode::Cell, PageHalf, "Daily Capture", false},
                     parent) {}
