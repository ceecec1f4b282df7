#pragma once

#include "planners/screens/planner_screen.h"
#include "planners/screens/record_pane.h"

// The Daily Calendar's grid over the shown day: both cells of a row are as
// high as its event's text, its times and one line for each hour it lasts.
class CDailyScheduleGrid : public CDayPane {
  Q_OBJECT

 public:
  CDailyScheduleGrid(ScreenContext& context, QWidget* parent = nullptr);

  int GetItemHeight(int s, int c, int i) override;

 protected:
  void BeforeShown() override;
};

// Screen 103, the Daily Calendar: the day navigator above the calendar grid.
class CDailyScheduleScreen : public CPlannerScreen {
  Q_OBJECT

 public:
  CDailyScheduleScreen(ScreenContext& context, QWidget* parent);

  std::vector<PrintSection> PrintedSections() override;
  CDailyScheduleGrid* grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CDailyScheduleGrid* grid_;
};
