#pragma once

#include <vector>

#include "planners/screens/planner_screen.h"
#include "planners/screens/record_pane.h"

class QLabel;

// The Weekly Commit timeline over the shown week, with each day's total
// under the grid and on the printed page's last line.
class CWeeklyCommitGrid : public CWeekPane {
  Q_OBJECT

 public:
  CWeeklyCommitGrid(ScreenContext& context, QWidget* parent = nullptr);

  // The labels the day totals are written into: the caption, then Sunday to Saturday.
  void SetTotalLabels(QLabel* caption, const std::vector<QLabel*>& days);
  void Renew() override;
  void PrintPage(CPrintContext* ctx) override;

 protected:
  bool IndexesPage(int) const override { return true; }
  void OnPageChanged() override;
  int LinesAtPageFoot() const override { return 1; }

 private:
  void ShowTotals();

  QLabel* caption_ = nullptr;
  std::vector<QLabel*> dayLabels_;
};

// Screen 204, Weekly Commit: the week navigator, the timeline grid and, under
// each day column, that day's total.
class CWeeklyCommitScreen : public CPlannerScreen {
  Q_OBJECT

 public:
  CWeeklyCommitScreen(ScreenContext& context, QWidget* parent);

  std::vector<PrintSection> PrintedSections() override;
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
