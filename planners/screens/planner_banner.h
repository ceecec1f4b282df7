#pragma once

#include <QWidget>
#include <utility>
#include <vector>

#include "framework/screen_view.h"

class CPictureButton;

// A planner group's banner: one 600 x 55 picture for each of its screens,
// shown while that screen is; right of the picture the strip goes on in the
// picture's last column.
class CPlannerBanner : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  struct ScreenPicture {
    int screen;
    int picture;
  };

  CPlannerBanner(int group, const std::vector<ScreenPicture>& pictures, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  // The picture shown for the screen, or null.
  CPictureButton* PictureFor(int screen) const;

  int shownGroup() const { return shownGroup_; }
  int shownScreen() const { return shownScreen_; }
  velm::Time shownDate() const { return shownDate_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int group_;
  int shownGroup_ = -1;
  int shownScreen_ = -1;
  velm::Time shownDate_ = 0;
  std::vector<std::pair<int, CPictureButton*>> pictures_;
};
