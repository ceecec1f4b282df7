#pragma once

#include <cstdint>

#include "framework/module_wnd.h"

// Group 9's content window: the four Enterprise screens, told every
// address in the order 901, 904, 902, 903. It prints the Master Commit
// board (kind 24), the Leverage Master (26) and the monthly overview (27).
class CEnterpriseFrame : public CModuleWnd {
  Q_OBJECT

 public:
  CEnterpriseFrame(ScreenContext& context, QWidget* parent);

  // The project chosen on the banner for screen 904 (-1: none).
  void SetProject(std::int32_t projectId);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
