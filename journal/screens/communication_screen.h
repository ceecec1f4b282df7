#pragma once

#include "framework/module_wnd.h"

// The communication plan's page in the planner notebook: A to Z (601) and
// the Communication Log (602), each filling it, each printed on its own.
class CCommunicationScreen : public CModuleWnd {
  Q_OBJECT

 public:
  CCommunicationScreen(ScreenContext& context, QWidget* parent);
};
