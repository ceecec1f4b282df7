/*
 * Fills the base bar with a month and a year chooser and no steps.
 */
#include "planners/screens/monthly_toolbar.h"

#include "framework/screen_context.h"
#include "framework/year_button.h"
#include "planners/screens/month_button.h"

CMonthlyToolbar::CMonthlyToolbar(ScreenContext& context, QWidget* parent)
    : CPlannerToolbar(context, group::kMonthly, {}, parent),
      month_(new CMonthButton(context, this)),
      year_(new CYearButton(this)) {
  AddChooser(month_, 340, 160, 100);
  // The month ends where this begins: 160 - 100 = 60.
  AddChooser(year_, 339, 60, 60);
}
