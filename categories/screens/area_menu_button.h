#pragma once

#include "categories/area_chooser.h"
#include "framework/drop_down_button.h"

class ScreenContext;

// The ZUVI banner's area chooser: it shows the name of the area on the
// shown ZUVI screen and drops the menu of the kind's areas with New, Modify
// and Delete. The screens show the area it makes current in the area list;
// a command that changes it shows the screen afresh.
class CAreaMenuButton : public CDropDownButton {
  Q_OBJECT

 public:
  CAreaMenuButton(ScreenContext& context, QWidget* parent);

  velm::PopupMenu BuildMenu() override;
  void SetView(int group, int screen, velm::Time date) override;
  void OnCommand(int commandId) override;
  // Another screen opens a ZUVI screen on an area of that kind.
  void SetCurrentId(std::int32_t areaId, int kind) { chooser_.SetCurrentId(areaId, kind); }

 private:
  void ShowCaption();

  ScreenContext& context_;
  velm::AreaChooser chooser_;
};
