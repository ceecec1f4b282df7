#pragma once

#include "planners/planner_screen.h"

class CCreateGrid;
class QLabel;

// A Create screen, daily or weekly: the navigator, the Master Plan grid and,
// under it, the estimated and must time of the page's actions.
class CCreateScreen : public CPlannerScreen {
  Q_OBJECT

 public:
  // The navigator, then the grid.
  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  QLabel* estimatedLabel() const { return estimated_; }
  QLabel* mustLabel() const { return must_; }

 protected:
  CCreateScreen(int navigatorMode, CCreateGrid* grid, QWidget* parent);
  void resizeEvent(QResizeEvent* event) override;

 private:
  CCreateGrid* grid_;
  QLabel* estimated_;
  QLabel* must_;
};
