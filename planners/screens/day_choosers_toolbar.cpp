/*
 * Adds month, day and year choosers to a bar of steps. The context doubles as the navigator
 * through which the month and day buttons move the screen.
 */
#include "planners/screens/day_choosers_toolbar.h"

#include "framework/screen_context.h"
#include "framework/year_button.h"
#include "planners/screens/day_button.h"
#include "planners/screens/month_button.h"

CDayChoosersToolbar::CDayChoosersToolbar(ScreenContext& context, int group, const std::vector<Step>& steps,
                                         QWidget* parent)
    : CPlannerToolbar(context, group, steps, parent),
      month_(new CMonthButton(context, this)),
      day_(new CDayButton(context, this)),
      year_(new CYearButton(this)) {
  // The last two numbers of each call chain to the next: 205 - 100 = 105, 105 - 45 = 60, 60 - 60 =
  // 0. Changing one means adjusting its neighbours.
  AddChooser(month_, 340, 205, 100);
  AddChooser(day_, 342, 105, 45);
  AddChooser(year_, 339, 60, 60);
}

void CDayChoosersToolbar::ShowChoosers(bool shown) {
  month_->setVisible(shown);
  day_->setVisible(shown);
  year_->setVisible(shown);
}
