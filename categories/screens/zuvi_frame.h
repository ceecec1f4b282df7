#pragma once

#include "framework/module_wnd.h"

class CFulfillmentScreen;
class CImprovementScreen;

// The ZUVI group's content window: one improvement screen shows screens 702
// and 704, one fulfilment screen 703. It prints the overview of every area
// of the shown kind through the screens' hidden grids: print kinds 21
// (professional), 28 (company) and 22 (personal), each page headed with the
// kind's title.
class CZuviFrame : public CModuleWnd {
  Q_OBJECT

 public:
  CZuviFrame(const ModuleSetup& setup, ScreenContext& context, QWidget* parent);

  CImprovementScreen& improvementScreen() const;
  CFulfillmentScreen& fulfillmentScreen() const;

 protected:
  int WindowOf(int screen) const override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void AddPrinting();
};
