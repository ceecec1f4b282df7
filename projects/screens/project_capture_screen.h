#pragma once

#include <QWidget>

#include "framework/screen_view.h"
#include "projects/screens/project_pane.h"

class ScreenContext;

// Screen 402, Capture: the project's captures and communications over the
// top three quarters, the outcomes of its open blocks along the bottom.
// Showing the screen reads the Palm setting again; it prints the two lists.
class CProjectCaptureScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  CProjectCaptureScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  std::vector<PrintSection> PrintedSections() override;

  CProjectPane* captureList() const { return captures_; }
  CProjectPane* blockOutcomes() const { return blockOutcomes_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  ScreenContext& context_;
  CProjectPane* captures_;
  CProjectPane* blockOutcomes_;
};
