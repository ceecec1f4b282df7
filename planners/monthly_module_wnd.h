#pragma once

#include <QWidget>

#include "framework/print_sections.h"
#include "shell/screen_address.h"

class CDateNavigator;
class CMonthAchievementsPane;
class CMonthGridPane;
class CMonthOutcomesPane;
class CMonthPrintGridPane;

// The Monthly Calendar: the month navigator above the month's grid, its
// outcomes and achievements at the right; printed as two pages.
class CMonthlyModuleWnd : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  explicit CMonthlyModuleWnd(QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  int GetPageCount(CPrintContext& context) override;
  void PrintPage(CPrintContext& context) override;

  CDateNavigator* navigator() const { return navigator_; }
  CMonthGridPane* grid() const { return grid_; }
  CMonthOutcomesPane* outcomes() const { return outcomes_; }
  CMonthAchievementsPane* achievements() const { return achievements_; }
  CMonthPrintGridPane* printGrid() const { return printGrid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString ShownMonth() const;

  CDateNavigator* navigator_;
  CMonthGridPane* grid_;
  CMonthOutcomesPane* outcomes_;
  CMonthAchievementsPane* achievements_;
  CMonthPrintGridPane* printGrid_;
  PrintSections printing_;
  velm::Time date_ = 0;
};
