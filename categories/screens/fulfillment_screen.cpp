#include "categories/screens/fulfillment_screen.h"

#include "categories/screens/overview_grid.h"

CFulfillmentScreen::CFulfillmentScreen(ScreenContext& context, QWidget* parent)
    : CZuviScreen(context, parent), overviewGrid_(new CFulfillmentOverviewGrid(context, this)) {}

void CFulfillmentScreen::ShowCurrentArea(int screen) {
  if (screen == screen::kZuviPersonal) SetArea(areas().FindPersonal(areas().GetCurrentPersonalId()));
}

void CFulfillmentScreen::SetArea(CFulfillmentArea* area) { areaId_ = area ? area->id : -1; }
