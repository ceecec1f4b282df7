#pragma once

#include "framework/module_wnd.h"

// The content window of a section (Driving Force, More Fulfillment, the
// decision maker, Windows of Opportunity): a raised frame in the button
// face, the shown screen inset by 3 pixels inside it.
class CSectionFrameWnd : public CModuleWnd {
  Q_OBJECT

 public:
  static constexpr int kInset = 3;

  CSectionFrameWnd(int group, const std::vector<ScreenEntry>& screens, const SectionPrinting& section,
                   ScreenContext& context, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
