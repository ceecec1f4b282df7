/*
 * Shows a week's timetable in one grid below the navigator. Each SetView replaces the grid's
 * model: an address in the weekly group binds a new WeekSchedule, and one in another group binds
 * null. The screen itself only places the grid and names it for printing.
 */
#include "planners/screens/weekly_schedule_screen.h"

#include "core/velm_doc.h"
#include "framework/screen_context.h"
#include "planners/calendar_grids.h"

namespace {
constexpr int kBottomGap = 17;
}  // namespace

CWeeklyScheduleGrid::CWeeklyScheduleGrid(ScreenContext& context, QWidget* parent)
    : CModelPane(context, velm::WeekSchedule::Columns(), {}, parent), services_(context) {}

void CWeeklyScheduleGrid::SetView(int group, int screen, velm::Time date) {
  const bool weekly = group == group::kWeekly;
  // WeekKey reduces the date to its week, so whichever day is addressed, the model covers the same
  // week.
  Bind(weekly ? std::make_unique<velm::WeekSchedule>(context().Document().plan(), velm::WeekKey(date), services_)
              : nullptr);
  // Other weekly screens get the new model too, but without the Palm call and the Renew.
  if (!weekly || screen != screen::kWeeklySchedule) return;
  context().ReadPalmUser();
  Renew();
}

CWeeklyScheduleScreen::CWeeklyScheduleScreen(ScreenContext& context, QWidget* parent)
    : CPlannerScreen(context, chooser::NavigatorMode::Week, parent), grid_(AddPane(new CWeeklyScheduleGrid(context))) {}

std::vector<PrintSection> CWeeklyScheduleScreen::PrintedSections() {
  return {
      {screen::kWeeklySchedule, {grid_}, [this] { return std::pair(QStringLiteral("Weekly Schedule"), DateTitle()); }}};
}

void CWeeklyScheduleScreen::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  grid_->setGeometry(0, ContentTop(), width(), height() - ContentTop() - kBottomGap);
}
