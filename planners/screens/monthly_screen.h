#pragma once

#include "planners/screens/planner_screen.h"

class CMonthGridPane;
class CMonthListPane;
class CMonthPrintGridPane;

// Screen 3, the Monthly Calendar: the month navigator above the month's
// grid, its outcomes and achievements at the right. It prints two pages:
// Sunday to Wednesday, then the rest of the week beside the lists.
class CMonthlyScreen : public CPlannerScreen {
  Q_OBJECT

 public:
  CMonthlyScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  std::vector<PrintSection> PrintedSections() override;
  CMonthGridPane* grid() const { return grid_; }
  CMonthListPane* outcomes() const { return outcomes_; }
  CMonthListPane* achievements() const { return achievements_; }
  CMonthPrintGridPane* printGrid() const { return printGrid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CMonthGridPane* grid_;
  CMonthListPane* outcomes_;
  CMonthListPane* achievements_;
  CMonthPrintGridPane* printGrid_;
};
