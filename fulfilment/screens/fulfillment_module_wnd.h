#pragma once

#include "framework/section_frame_wnd.h"

// The More Fulfillment section's content window: My Vision For Success and
// the quarterly goals of the chosen master category, printed page by page.
class CFulfillmentModuleWnd : public CSectionFrameWnd {
 public:
  CFulfillmentModuleWnd(ScreenContext& context, QWidget* parent);
};
