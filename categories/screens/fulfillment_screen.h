#pragma once

#include "categories/screens/zuvi_screen.h"

class CFulfillmentOverviewGrid;

// Screen 703: the master categories of fulfilment of one personal area,
// and the hidden grid that prints the overview of every personal area.
class CFulfillmentScreen : public CZuviScreen {
  Q_OBJECT

 public:
  CFulfillmentScreen(ScreenContext& context, QWidget* parent);

  // The area the chooser shows on 703; null for none.
  void SetArea(CFulfillmentArea* area);
  CFulfillmentArea* area() const { return areas().FindPersonal(areaId_); }
  CFulfillmentOverviewGrid& overviewGrid() const { return *overviewGrid_; }

 protected:
  void ShowCurrentArea(int screen) override;

 private:
  std::int32_t areaId_ = -1;
  CFulfillmentOverviewGrid* overviewGrid_;
};
