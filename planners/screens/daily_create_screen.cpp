/*
 * Supplies the day's version of the plan grid and its screen, leaving behaviour and layout to the
 * two shared templates.
 */
#include "planners/screens/daily_create_screen.h"

#include "planners/daily_master_plan.h"

CDailyCreateGrid::CDailyCreateGrid(ScreenContext& context, QWidget* parent)
    : CCreateGrid(
          context, velm::DailyMasterPlan::Columns(), screen::kDailyCreate, false,
          [](Plan& plan, CDayPlan& day, CDayPane& pane) {
            // Built anew at each call from the record passed in, with the pane's own display and
            // services.
            return std::make_unique<velm::DailyMasterPlan>(plan, day, pane.display(), pane.services());
          },
          parent) {
  setObjectName(QStringLiteral("dailyCreateGrid"));
}

CDailyCreateScreen::CDailyCreateScreen(ScreenContext& context, QWidget* parent)
    : CCreateScreen(context, chooser::NavigatorMode::Day, screen::kDailyCreate, parent) {}
