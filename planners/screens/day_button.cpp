/*
 * Shows the day of the month on a button and turns a choice from its menu into a move to that day,
 * keeping the group and screen. The navigator is held by reference and must outlive the button.
 */
#include "planners/screens/day_button.h"

#include "framework/screen_services.h"
#include "planners/date_choices.h"

CDayButton::CDayButton(velm::Navigator& navigator, QWidget* parent) : CDropDownButton(parent), navigator_(navigator) {
  setObjectName(QStringLiteral("dayButton"));
}

void CDayButton::SetView(int group, int screen, velm::Time date) {
  CDropDownButton::SetView(group, screen, date);
  setText(QString::number(velm::ToLocal(date).day));
}

velm::PopupMenu CDayButton::BuildMenu() { return velm::date_choices::DayMenu(date()); }

void CDayButton::OnCommand(int commandId) {
  // Command ids are the day numbers themselves, so 15 asks for the 15th; other ids are ignored.
  if (commandId < 1 || commandId > 31) return;
  navigator_.GoTo(group(), screen(), velm::date_choices::DayTarget(date(), commandId));
}
