#pragma once

#include <QWidget>

#include "framework/screen_view.h"
#include "planners/screens/create_grid.h"
#include "projects/screens/project_pane.h"

class QLabel;

// The project's Master Plan grid: its blocks with their actions, their
// totals under each block and under the grid. Blocks other screens asked to
// see are scrolled into view when it shows.
class CProjectCreateGrid : public CCreateGrid<CProjectPane> {
  Q_OBJECT

 public:
  CProjectCreateGrid(ScreenContext& context, QWidget* parent);
  void Renew() override;

 protected:
  void BeforeShown() override;
  void Left() override { ComposeCurrentProjectTitles(Document()); }
};

// Screen 403, Create: the grid over the whole screen but the last line,
// which holds the estimated and the must time of all the project's actions.
// It prints the grid as "Master Plan".
class CProjectCreateScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  CProjectCreateScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override { grid_->SetView(group, screen, date); }
  void SetScreenFont(const QFont& font) override { grid_->SetFont(font); }
  std::vector<PrintSection> PrintedSections() override;

  CProjectCreateGrid* grid() const { return grid_; }
  QLabel* estimatedLabel() const { return estimated_; }
  QLabel* mustLabel() const { return must_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* TotalLabel(const char* text, const char* name);

  CProjectCreateGrid* grid_;
  QLabel* estimated_;
  QLabel* must_;
};
