#pragma once

#include "planners/screens/planner_screen.h"
#include "planners/screens/record_pane.h"

// Screen 207, Roles Capture: the week's roles with their outcomes alone,
// typed in place, by full text or by nick name as this grid alone is
// switched. It prints the grid in eighteenths of the page.
class CWeeklyRolesScreen : public CPlannerScreen {
  Q_OBJECT

 public:
  CWeeklyRolesScreen(ScreenContext& context, QWidget* parent);

  std::vector<PrintSection> PrintedSections() override;
  CWeekPane* grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Not stored: every start shows full texts.
  std::int32_t nickNames_ = 0;
  velm::OutcomeDisplay display_{nickNames_};
  CWeekPane* grid_;
};
