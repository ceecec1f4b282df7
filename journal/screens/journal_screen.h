#pragma once

#include "framework/module_wnd.h"

// The journal's page in the planner notebook: the contents (501) and the
// entry of a day (502), each filling it, each printed on its own.
class CJournalScreen : public CModuleWnd {
  Q_OBJECT

 public:
  CJournalScreen(ScreenContext& context, QWidget* parent);
};
