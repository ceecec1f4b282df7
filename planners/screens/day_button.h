#pragma once

#include "framework/drop_down_button.h"

namespace velm {
class Navigator;
}

// The day chooser: the shown day of the month, and a calendar of the month
// under weekday pictures to move the shown screen to another day.
class CDayButton : public CDropDownButton {
  Q_OBJECT

 public:
  explicit CDayButton(velm::Navigator& navigator, QWidget* parent = nullptr);

  void SetView(int group, int screen, velm::Time date) override;
  velm::PopupMenu BuildMenu() override;
  void OnCommand(int commandId) override;

 private:
  velm::Navigator& navigator_;
};
