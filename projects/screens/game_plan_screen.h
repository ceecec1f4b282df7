#pragma once

#include <QWidget>

#include "framework/screen_view.h"

class CGamePlanPane;
class ScreenContext;

// Screen 408, Commit > Game Plan: one week of the current project's game
// plan, its header above its section grid, and the grid's printed form,
// which is never shown.
class CGamePlanScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  CGamePlanScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  std::vector<PrintSection> PrintedSections() override;

  CGamePlanPane* headerPane() const { return header_; }
  CGamePlanPane* sectionGrid() const { return grid_; }
  CGamePlanPane* printGrid() const { return printGrid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  CGamePlanPane* header_;
  CGamePlanPane* grid_;
  CGamePlanPane* printGrid_;
};
