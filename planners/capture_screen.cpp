/*
 * Places five panes under the navigator and keeps them on the same page. The constructor creates
 * them and links the three editing or scheduling panes to the block outcomes pane, so that a
 * change in one can renew the open blocks. Later page and font changes reach all five through
 * ForEachPane, the print pane included, though it gets no place in the layout.
 */
#include "planners/capture_screen.h"

#include "planners/block_outcomes_pane.h"
#include "planners/capture_panes.h"

namespace {
constexpr int kGap = 3;
}  // namespace

template <class Visit>
void CCaptureScreen::ForEachPane(Visit visit) const {
  visit(*panes_.capture);
  visit(*panes_.print);
  visit(*panes_.outline);
  visit(*panes_.communications);
  visit(*panes_.blockOutcomes);
}

CCaptureScreen::CCaptureScreen(int navigatorMode, Panes panes, QWidget* parent)
    : CPlannerScreen(navigatorMode, parent), panes_(panes) {
  panes_.capture->Create(QRect(), this);
  panes_.print->Create(QRect(), this);
  panes_.outline->Create(QRect(), this);
  panes_.communications->Create(QRect(), this);
  panes_.blockOutcomes->Create(QRect(), this);
  panes_.capture->SetBlockOutcomes(panes_.blockOutcomes);
  panes_.outline->SetBlockOutcomes(panes_.blockOutcomes);
  panes_.communications->SetBlockOutcomes(panes_.blockOutcomes);
}

void CCaptureScreen::SetView(int group, int screen, velm::Time date) {
  CPlannerScreen::SetView(group, screen, date);
  ForEachPane([&](CPlannerPagePane& pane) { pane.SetView(group, screen, date); });
}

void CCaptureScreen::SetScreenFont(const QFont& font) {
  ForEachPane([&](CPlannerPane& pane) { pane.SetFont(font); });
}

// The lists share the height above the bottom quarter; the outline takes
// what the communication list leaves.
void CCaptureScreen::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  const int cx = width();
  const int cy = height();
  const int top = ContentTop();
  const int half = (cx - kGap) / 2;
  // With a height of 600 and a top of 40, the bottom quarter is 150 and upper is 410.
  // Communications get (410 + 15) / 2 = 212, the outline 410 - 212 - 3 = 195, the captures 407.
  const int upper = cy - top - cy / 4;
  const int communications = (upper + 15) / 2;
  panes_.capture->setGeometry(0, top, half, upper - kGap);
  panes_.communications->setGeometry(half + kGap, top, half, communications);
  panes_.outline->setGeometry(half + kGap, top + communications, half, upper - communications - kGap);
  panes_.blockOutcomes->setGeometry(0, cy - cy / 4, cx, cy / 4);
}
