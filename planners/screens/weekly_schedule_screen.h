#pragma once

#include "framework/model_pane.h"
#include "planners/screens/planner_screen.h"
#include "planners/screens/screen_grid_services.h"

// The Weekly Schedule's grid over the days of the shown week; the days are
// the document's, fetched again for every address of the weekly group.
class CWeeklyScheduleGrid : public CModelPane {
  Q_OBJECT

 public:
  CWeeklyScheduleGrid(ScreenContext& context, QWidget* parent = nullptr);

  void SetView(int group, int screen, velm::Time date) override;

 private:
  ScreenGridServices services_;
};

// Screens 205 (and the never shown 208), Weekly Schedule: the week navigator
// above the week's timetable.
class CWeeklyScheduleScreen : public CPlannerScreen {
  Q_OBJECT

 public:
  CWeeklyScheduleScreen(ScreenContext& context, QWidget* parent);

  std::vector<PrintSection> PrintedSections() override;
  CWeeklyScheduleGrid* grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CWeeklyScheduleGrid* grid_;
};
