/*
 * Builds the pane's month columns from the local current month and rebuilds them when told to
 * start elsewhere, remembering the starting month so that a repeated one leaves the columns alone.
 */
#include "categories/screens/month_columns_pane.h"

#include "categories/month_board.h"
#include "platform/clock.h"

namespace {

int CurrentMonth() { return velm::ToLocal(velm::Now()).month; }

}  // namespace

CMonthColumnsPane::CMonthColumnsPane(ScreenContext& context, velm::CellClick click, QWidget* parent)
    : CModelPane(context, velm::MonthColumns(CurrentMonth(), click), PaneOptions{SelectionMode::Cells, true, true},
                 parent),
      click_(click),
      firstMonth_(CurrentMonth()) {}

bool CMonthColumnsPane::ShowMonthsFrom(int month) {
  if (month == firstMonth_) return false;
  firstMonth_ = month;
  SetColumns(velm::MonthColumns(month, click_));
  return true;
}
