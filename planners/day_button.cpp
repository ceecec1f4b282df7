/*
 * Shows the day of the month on a drop-down button and navigates to the day picked from its menu,
 * keeping the current group and screen.
 */
#include "planners/day_button.h"

#include "framework/screen_services.h"
#include "planners/date_choices.h"

CDayButton::CDayButton(QWidget* parent) : CDropDownButton(parent) { setObjectName(QStringLiteral("dayButton")); }

void CDayButton::SetView(int group, int screen, velm::Time date) {
  CDropDownButton::SetView(group, screen, date);
  setText(QString::number(velm::ToLocal(date).day));
}

velm::PopupMenu CDayButton::BuildMenu() { return date_choices::DayMenu(date()); }

void CDayButton::OnCommand(int commandId) {
  // Menu ids are day numbers; the headings and blanks carry 0 and are dropped here.
  if (commandId < 1 || commandId > 31) return;
  if (velm::Navigator* navigator = velm::GetNavigator()) {
    navigator->GoTo(group(), screen(), date_choices::DayTarget(date(), commandId));
  }
}
