#pragma once

#include <QPixmap>
#include <QWidget>

#include "shell/screen_address.h"

// A banner or bar of a screen group whose own is not built yet: it shows the
// group's banner picture (banners only) and keeps the address it was last
// given.
class CGroupWindow : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  enum class Role { Banner, Bar };

  CGroupWindow(int group, Role role, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;

  int shownGroup() const { return shownGroup_; }
  int shownScreen() const { return shownScreen_; }
  velm::Time shownDate() const { return shownDate_; }
  int viewCount() const { return viewCount_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Role role_;
  QPixmap banner_;
  int shownGroup_ = -1;
  int shownScreen_ = -1;
  velm::Time shownDate_ = 0;
  int viewCount_ = 0;
};
