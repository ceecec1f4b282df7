#pragma once

#include <QWidget>

#include "framework/screen_view.h"

class CProjectMustOutcomeGrid;
class CProjectMustOutcomeHeaderPane;
class QLabel;
class ScreenContext;

// Screen 401, Must Outcome: the project's ultimate outcome and purpose over
// the third of the screen, its must outcomes below, and their total time on
// the last line. It prints the two panes as "VELM Project Plan".
class CProjectMustOutcomeScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  CProjectMustOutcomeScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  std::vector<PrintSection> PrintedSections() override;

  CProjectMustOutcomeHeaderPane* header() const { return header_; }
  CProjectMustOutcomeGrid* grid() const { return grid_; }
  QLabel* totalLabel() const { return total_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  CProjectMustOutcomeHeaderPane* header_;
  CProjectMustOutcomeGrid* grid_;
  QLabel* total_;
};
