#pragma once

#include "framework/drop_down_button.h"

namespace velm {
class Navigator;
}

// The month chooser of the planner bars: the shown month's name, and the
// twelve months to move the shown screen to.
class CMonthButton : public CDropDownButton {
  Q_OBJECT

 public:
  explicit CMonthButton(velm::Navigator& navigator, QWidget* parent = nullptr);

  void SetView(int group, int screen, velm::Time date) override;
  velm::PopupMenu BuildMenu() override;
  void OnCommand(int commandId) override;

 private:
  velm::Navigator& navigator_;
};
