/*
 * Declares the monthly screen, which holds its four panes by pointer and a table of print
 * sections. One address given to SetView reaches all the panes, and the print calls go to the
 * table.
 */
#pragma once

#include "framework/print_sections.h"
#include "planners/planner_screen.h"

class CMonthAchievementsPane;
class CMonthGridPane;
class CMonthOutcomesPane;
class CMonthPrintGridPane;

// The Monthly Calendar: the month navigator above the month's grid, its
// outcomes and achievements at the right; printed as two pages.
class CMonthlyModuleWnd : public CPlannerScreen {
  Q_OBJECT

 public:
  explicit CMonthlyModuleWnd(QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  int GetPageCount(CPrintContext& context) override;
  void PrintPage(CPrintContext& context) override;

  CMonthGridPane* grid() const { return grid_; }
  CMonthOutcomesPane* outcomes() const { return outcomes_; }
  CMonthAchievementsPane* achievements() const { return achievements_; }
  // Stays hidden on screen; it supplies the grid part of the second printed page.
  CMonthPrintGridPane* printGrid() const { return printGrid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString ShownMonth() const;

  CMonthGridPane* grid_;
  CMonthOutcomesPane* outcomes_;
  CMonthAchievementsPane* achievements_;
  CMonthPrintGridPane* printGrid_;
  // Its title callbacks capture this window, so the table must not outlive it.
  PrintSections printing_;
  // The date of the last SetView, read by ShownMonth for the page titles.
  velm::Time date_ = 0;
};
