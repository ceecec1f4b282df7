#pragma once

#include "planners/planner_module_wnd.h"

class CDailyCaptureScreen;
class CDailyCreateScreen;
class CDailyScheduleScreen;

// The daily planner's content window: Daily Capture (101), the Master Plan
// (102) and the Daily Calendar (103), and their printed pages.
class CDailyModuleWnd : public CPlannerModuleWnd {
  Q_OBJECT

 public:
  explicit CDailyModuleWnd(QWidget* parent);

 private:
  QString ShownDate() const;

  CDailyCaptureScreen* capture_;
  CDailyCreateScreen* create_;
  CDailyScheduleScreen* schedule_;
};
