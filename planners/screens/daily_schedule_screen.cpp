/*
 * Shows and prints one day's calendar as a single grid filling the screen below the navigator. The
 * pane builds a calendar model for its day through the factory given here, and the row height is
 * worked out from that model.
 */
#include "planners/screens/daily_schedule_screen.h"

#include <algorithm>

#include "framework/screen_context.h"
#include "planners/calendar_grids.h"

CDailyScheduleGrid::CDailyScheduleGrid(ScreenContext& context, QWidget* parent)
    : CDayPane(
          context, velm::DayCalendar::Columns(), {}, {screen::kDailyCalendar},
          [](Plan& plan, CDayPlan& day, CDayPane& pane) {
            return std::make_unique<velm::DayCalendar>(plan, day, pane.services());
          },
          parent) {
  setObjectName(QStringLiteral("dailyScheduleGrid"));
}

void CDailyScheduleGrid::BeforeShown() { context().ReadPalmUser(); }

// The columns form two pairs, 0 with 1 and 2 with 3. Either cell of a pair asks for the height of
// both, so that they agree and the rows stay level: column 3 measures columns 2 and 3.
int CDailyScheduleGrid::GetItemHeight(int s, int c, int i) {
  // Before a model is bound, a row counts as one line.
  const int lines = model() ? model()->MinLines(CellAt(s, c, i)) : 1;
  const int timeColumn = c < 2 ? 0 : 2;
  const int time = CalcItemHeight(s, timeColumn, i, lines);
  const int event = CalcItemHeight(s, timeColumn + 1, i, lines);
  // Picks the taller cell in both cases. On screen that is 40 out of 20 and 40; in print, where
  // heights run negative down the page, it is -40 out of -20 and -40.
  return IsPrinting() ? std::min(time, event) : std::max(time, event);
}

CDailyScheduleScreen::CDailyScheduleScreen(ScreenContext& context, QWidget* parent)
    : CPlannerScreen(context, chooser::NavigatorMode::Day, parent), grid_(AddPane(new CDailyScheduleGrid(context))) {}

std::vector<PrintSection> CDailyScheduleScreen::PrintedSections() {
  return {
      {screen::kDailyCalendar, {grid_}, [this] { return std::pair(DateTitle(), QStringLiteral("Daily Calendar")); }}};
}

void CDailyScheduleScreen::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  grid_->setGeometry(0, ContentTop(), width(), height() - ContentTop());
}
