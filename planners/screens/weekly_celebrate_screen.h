#pragma once

#include <QTimer>
#include <QWidget>

#include "framework/screen_view.h"

class CPictureButton;
class ScreenContext;

// Screen 206, Celebrate: the celebration picture with the Accomplishments
// button over it; entering the screen plays the celebration sound once,
// when the screen is on view.
class CWeeklyCelebrateScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  CWeeklyCelebrateScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void OnAccomplishments();
  CPictureButton* picture() const { return picture_; }
  CPictureButton* accomplishmentsButton() const { return accomplishments_; }
  // One tick of the 100 ms timer.
  void OnTimer();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  ScreenContext& context_;
  CPictureButton* accomplishments_;
  CPictureButton* picture_;
  QTimer timer_;
  bool soundPending_ = false;
  int group_ = -1;
  int screen_ = -1;
  velm::Time date_ = 0;
};
