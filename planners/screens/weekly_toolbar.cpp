/*
 * Fills the planner toolbar with the weekly steps and three date choosers, then extends the base
 * SetView to carry the shown date into the document. The base call comes first, because the date
 * and the step highlight set afterwards build on it.
 */
#include "planners/screens/weekly_toolbar.h"

#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "framework/picture_button.h"
#include "framework/screen_context.h"
#include "framework/year_button.h"
#include "planners/screens/month_button.h"
#include "planners/screens/week_button.h"

namespace {

// The buttons stand edge to edge, 58 wide: the fifth starts at 4 * 58 = 232. A changed width moves
// every later rectangle.
const std::vector<CPlannerToolbar::Step> kWeeklySteps{
    {command::kWeeklyCaptureStep, screen::kWeeklyCapture, 334, 337, "", QRect(0, 1, 58, 32)},
    {command::kWeeklyCreateStep, screen::kWeeklyCreate, 336, 335, "", QRect(58, 1, 58, 32)},
    {command::kWeeklyCommitStep, screen::kWeeklyCommit, 365, 364, "", QRect(116, 1, 58, 32)},
    {command::kWeeklyScheduleStep, screen::kWeeklySchedule, 338, 333, "", QRect(174, 1, 58, 32)},
    {command::kWeeklyCelebrateStep, screen::kWeeklyCelebrate, 363, 366, "", QRect(232, 1, 58, 32)},
};

}  // namespace

CWeeklyToolbar::CWeeklyToolbar(ScreenContext& context, QWidget* parent)
    : CPlannerToolbar(context, group::kWeekly, kWeeklySteps, parent),
      month_(new CMonthButton(context, this)),
      week_(new CWeekButton(context, this)),
      year_(new CYearButton(this)) {
  AddChooser(month_, 340, 260, 100);
  AddChooser(week_, 341, 160, 100);
  AddChooser(year_, 339, 60, 60);
}

void CWeeklyToolbar::SetView(int group, int screen, velm::Time date) {
  CPlannerToolbar::SetView(group, screen, date);
  // Daily and other groups move weeklyDate as well; -1 and the home group leave the last one in
  // place.
  if (group != -1 && group != group::kHome) context().Document().weeklyDate = shownDate();
  // The Capture step stands for both capture screens.
  if (group == group::kWeekly && screen == screen::kWeeklyRolesWithActions) {
    // kWeeklySteps has no entry for this screen, so its step is lit by hand.
    StepButton(command::kWeeklyCaptureStep)->SetHighlight(true);
  }
}
