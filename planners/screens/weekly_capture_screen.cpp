#include "planners/screens/weekly_capture_screen.h"

#include "framework/print_context.h"

namespace {

// The page in eighteenths: the captures take the left nine, the
// communications the right nine.
WinRect PageHalf(CPrintContext& ctx, bool right) {
  WinRect page;
  ctx.GetPageRect(&page);
  const int q = page.Width() / 18;
  return right ? WinRect{page.left + 9 * q, page.top, page.left + 18 * q, page.bottom}
               : WinRect{page.left, page.top, page.left + 9 * q, page.bottom};
}

}  // namespace

CWeeklyCaptureScreen::CWeeklyCaptureScreen(ScreenContext& context, QWidget* parent)
    : CCaptureScreen(context, chooser::NavigatorMode::Week,
                     {screen::kWeeklyCapture, "weekly", "Outcomes * Actions * Projects", "Communications",
                      SelectionMode::Row, PageHalf, "Master Plan", true},
                     parent) {}
