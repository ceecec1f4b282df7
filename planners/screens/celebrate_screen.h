#pragma once

#include <QTimer>
#include <QWidget>

#include "framework/screen_view.h"

class CPictureButton;
class ScreenContext;

// A Celebrate screen: the celebration picture with the Accomplishments
// button over it. Entering the screen from another plays the celebration
// sound once, as soon as the screen is on view; the weekly and the project
// Celebrate screens say what the button opens.
class CCelebrateScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  void SetView(int group, int screen, velm::Time date) override;
  CPictureButton* picture() const { return picture_; }
  CPictureButton* accomplishmentsButton() const { return accomplishments_; }
  // One tick of the 100 ms timer.
  void OnTimer();
  virtual void OnAccomplishments() = 0;

 protected:
  CCelebrateScreen(ScreenContext& context, int group, int screen, QWidget* parent);
  ScreenContext& context() const { return context_; }
  int shownGroup() const { return group_; }
  int shownScreen() const { return screen_; }
  velm::Time shownDate() const { return date_; }
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  ScreenContext& context_;
  int ownGroup_;
  int ownScreen_;
  CPictureButton* accomplishments_;
  CPictureButton* picture_;
  QTimer timer_;
  bool soundPending_ = false;
  int group_ = -1;
  int screen_ = -1;
  velm::Time date_ = 0;
};
