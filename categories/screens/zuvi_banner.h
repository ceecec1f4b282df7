#pragma once

#include "planners/screens/planner_banner.h"

class CAreaMenuButton;
class ScreenContext;

// The ZUVI banner: the Area of Management strip with the area chooser, the
// buttons of the three kinds of area, the one of the shown screen pushed,
// and the way out to the project planner.
class CZuviBanner : public CPlannerBanner {
  Q_OBJECT

 public:
  CZuviBanner(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  // Commands 1124, 1125, 1142 and 1126.
  void OnButton(int id);

  CPictureButton* button(int id) const;

 private:
  struct KindButton {
    int id;
    int screen;
    CPictureButton* button;
  };

  ScreenContext& context_;
  std::vector<KindButton> kindButtons_;
  CPictureButton* exit_;
  CAreaMenuButton* chooser_;
};
