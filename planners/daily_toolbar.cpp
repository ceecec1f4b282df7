/*
 * Equips the daily bar with three screen steps and the month, day and year choosers. Whenever the
 * address changes, it also records the date in the document.
 */
#include "planners/daily_toolbar.h"

#include "core/velm_doc.h"
#include "framework/year_button.h"
#include "planners/day_button.h"
#include "planners/month_button.h"

namespace {

const std::vector<CPlannerToolbar::Step> kDailySteps{
    {1022, 101, 404, 408, "", QRect(0, 1, 58, 32)},
    {1023, 102, 406, 405, "Create", QRect(58, 1, 58, 32)},
    {1024, 103, 401, 407, "", QRect(116, 1, 58, 32)},
};

}  // namespace

CDailyToolbar::CDailyToolbar(QWidget* parent)
    : CPlannerToolbar(group::kDaily, kDailySteps, parent),
      month_(new CMonthButton(this)),
      day_(new CDayButton(this)),
      year_(new CYearButton(this)) {
  AddChooser(month_, 340, 205, 100);
  AddChooser(day_, 342, 105, 45);
  AddChooser(year_, 339, 60, 60);
}

void CDailyToolbar::SetView(int group, int screen, velm::Time date) {
  CPlannerToolbar::SetView(group, screen, date);
  // Group -1 and the home group leave the stored date alone. Any other group stores its date, not
  // just the daily one.
  if (group == -1 || group == group::kHome) return;
  if (CVELMDoc* doc = CVELMDoc::GetDoc()) doc->dailyDate = date;
}
