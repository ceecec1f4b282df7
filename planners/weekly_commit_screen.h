#pragma once

#include <vector>

#include "planners/planner_screen.h"

class CWeeklyCommitGrid;
class QLabel;

// Screen 204, Weekly Commit: the week navigator, the timeline grid and, under
// each day column, that day's total.
class CWeeklyCommitScreen : public CPlannerScreen {
  Q_OBJECT

 public:
  explicit CWeeklyCommitScreen(QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  CWeeklyCommitGrid* grid() const { return grid_; }
  QLabel* dayTotal(int day) const { return dayTotals_[day]; }
  QLabel* totalCaption() const { return caption_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceTotals();

  CWeeklyCommitGrid* grid_;
  QLabel* caption_;
  std::vector<QLabel*> dayTotals_;
};
