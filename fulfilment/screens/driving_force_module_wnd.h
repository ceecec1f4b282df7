#pragma once

#include "framework/section_frame_wnd.h"

// The Driving Force section's content window: Life Plan, Identity and Code
// of Conduct, Vision and Purpose, Top 12 Goals, printed screen by screen.
class CDrivingForceModuleWnd : public CSectionFrameWnd {
 public:
  CDrivingForceModuleWnd(ScreenContext& context, QWidget* parent);
};
