#pragma once

#include "framework/module_wnd.h"

// The content window of a section (Driving Force, More Fulfillment, the
// decision maker, Windows of Opportunity): a raised frame in the button
// face, the shown screen inset by 3 pixels inside it. A section whose
// screens show a chosen record prints its counted pages blank without one.
class CSectionFrameWnd : public CModuleWnd {
  Q_OBJECT

 public:
  static constexpr int kInset = 3;

  CSectionFrameWnd(const ModuleSetup& setup, ScreenContext& context, QWidget* parent);
  void PrintPage(CPrintContext& context) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
