#pragma once

#include "core/planner_dialogs.h"

// Shows the model's pop-up menus with Qt: a plain menu, or a grid of columns
// for menus whose entries start new columns (the day chooser's calendar).
// The point is in screen coordinates.
class QtPopupMenuTracker : public velm::PopupMenuTracker {
 public:
  int TrackPopup(const velm::PopupMenu& menu, velm::MenuPoint at) override;
};
