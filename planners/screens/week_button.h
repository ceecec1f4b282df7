#pragma once

#include "framework/drop_down_button.h"

namespace velm {
class Navigator;
}

// The week chooser of the weekly bar: the shown week ("13 - 19"), and the
// weeks of its month to move the shown screen to.
class CWeekButton : public CDropDownButton {
  Q_OBJECT

 public:
  explicit CWeekButton(velm::Navigator& navigator, QWidget* parent = nullptr);

  void SetView(int group, int screen, velm::Time date) override;
  velm::PopupMenu BuildMenu() override;
  void OnCommand(int commandId) override;

 private:
  velm::Navigator& navigator_;
};
