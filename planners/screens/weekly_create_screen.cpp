/*
 * Gives the shared create grid its weekly columns and a master plan model over the week, and puts
 * that grid on the weekly screen.
 */
#include "planners/screens/weekly_create_screen.h"

#include "planners/weekly_master_plan.h"

CWeeklyCreateGrid::CWeeklyCreateGrid(ScreenContext& context, QWidget* parent)
    : CCreateGrid(
          context, velm::WeeklyMasterPlan::Columns(), screen::kWeeklyCreate, true,
          [](Plan& plan, CWeekPage& week, CWeekPane& pane) {
            return std::make_unique<velm::WeeklyMasterPlan>(plan, week, pane.display(), pane.services());
          },
          parent) {
  setObjectName(QStringLiteral("weeklyCreateGrid"));
}

void CWeeklyCreateGrid::Renew() {
  // Renewed first, so that flagged blocks are looked for in the current rows.
  CCreateGrid::Renew();
  RevealFlaggedBlocks();
}

CWeeklyCreateScreen::CWeeklyCreateScreen(ScreenContext& context, QWidget* parent)
    : CCreateScreen(context, chooser::NavigatorMode::Week, screen::kWeeklyCreate, parent) {}
