#pragma once

#include <QWidget>

#include "shell/screen_address.h"

class CPictureButton;
class ScreenContext;

// Screen 405, Schedule: a picture that sends the user to the daily and
// weekly schedules; it does nothing else.
class CProjectScheduleScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  CProjectScheduleScreen(ScreenContext& context, QWidget* parent);

  // Nothing it shows depends on the address or the project.
  void SetView(int, int, velm::Time) override {}
  CPictureButton* picture() const { return picture_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  CPictureButton* picture_;
};
