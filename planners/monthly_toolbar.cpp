/*
 * Gives the monthly group's toolbar a month chooser and a year chooser, both created as its
 * children.
 */
#include "planners/monthly_toolbar.h"

#include "framework/year_button.h"
#include "planners/month_button.h"

CMonthlyToolbar::CMonthlyToolbar(QWidget* parent)
    : CPlannerToolbar(group::kMonthly, {}, parent), month_(new CMonthButton(this)), year_(new CYearButton(this)) {
  AddChooser(month_, 340, 160, 100);
  AddChooser(year_, 339, 60, 60);
}
