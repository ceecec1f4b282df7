/*
 * Shows the chosen master category's goals in four list panes, one per quarter, with a separate
 * pane for print. View changes go to all five panes, while font and size changes go to the four
 * lists. The lists sit in an array from quarter 1 to quarter 4, and the layout relies on that
 * order.
 */
#include "fulfilment/screens/quarterly_goals_screen.h"

#include "core/screen_ids.h"

namespace {
constexpr int kGap = 3;
constexpr int kPrintMarker = 7777;
constexpr int kPage = screen::kQuarterlyGoals;
}  // namespace

CQuarterlyGoalsScreen::CQuarterlyGoalsScreen(ScreenContext& context, QWidget* parent)
    : CFulfillmentPage(context, kPrintMarker, parent),
      quarters_{MakeCategoryListPane(context, "Quarter 1", GoalList::Q1, kPage, "q1GoalsPane", this),
                MakeCategoryListPane(context, "Quarter 2", GoalList::Q2, kPage, "q2GoalsPane", this),
                MakeCategoryListPane(context, "Quarter 3", GoalList::Q3, kPage, "q3GoalsPane", this),
                MakeCategoryListPane(context, "Quarter 4", GoalList::Q4, kPage, "q4GoalsPane", this)} {
  SetPrintPane(MakePrintPane<CQuarterlyGoalsPrintPane>(context, "quarterlyGoalsPrintPane", this));
}

void CQuarterlyGoalsScreen::SetView(int group, int screen, velm::Time date) {
  for (CCategoryListPane* pane : quarters_) pane->SetView(group, screen, date);
  // The print pane is not in quarters_, so it needs its own call to follow the view.
  printPane()->SetView(group, screen, date);
}

void CQuarterlyGoalsScreen::SetScreenFont(const QFont& font) {
  for (CCategoryListPane* pane : quarters_) pane->SetFont(font);
}

// Quarters 1 and 2 above 3 and 4.
void CQuarterlyGoalsScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  const QSize box(cx / 2 - kGap, cy / 2 - kGap);
  // q % 2 gives the column and q / 2 the row. At 800 by 600 each box is 397 by 297, and quarter 4
  // (q = 3) starts at (400, 300).
  for (int q = 0; q < 4; ++q) quarters_[q]->setGeometry(QRect(QPoint(q % 2 * (cx / 2), q / 2 * (cy / 2)), box));
}
