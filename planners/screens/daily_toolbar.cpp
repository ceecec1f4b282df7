/*
 * Offers the three daily steps beside the date choosers and records the date being shown in the
 * document, so that the daily date outlives a change of screen.
 */
#include "planners/screens/daily_toolbar.h"

#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "framework/screen_context.h"

namespace {

// The buttons touch: each is 58 wide and starts where the last one ends, at 0, 58 and 116.
const std::vector<CPlannerToolbar::Step> kDailySteps{
    {command::kDailyCaptureStep, screen::kDailyCapture, 404, 408, "", QRect(0, 1, 58, 32)},
    {command::kDailyCreateStep, screen::kDailyCreate, 406, 405, "Create", QRect(58, 1, 58, 32)},
    {command::kDailyScheduleStep, screen::kDailyCalendar, 401, 407, "", QRect(116, 1, 58, 32)},
};

}  // namespace

CDailyToolbar::CDailyToolbar(ScreenContext& context, QWidget* parent)
    : CDayChoosersToolbar(context, group::kDaily, kDailySteps, parent) {}

void CDailyToolbar::SetView(int group, int screen, velm::Time date) {
  CPlannerToolbar::SetView(group, screen, date);
  // The base has already taken the address; only the document's daily date is left alone for these
  // two groups.
  if (group == -1 || group == group::kHome) return;
  context().Document().dailyDate = date;
}
