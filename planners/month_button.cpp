/*
 * Labels a drop-down button with the shown month's name and turns a choice from its menu into a
 * jump. SetView hands the address to the base button, and OnCommand reads it back to keep the same
 * group and screen.
 */
#include "planners/month_button.h"

#include "framework/screen_services.h"
#include "planners/date_choices.h"
#include "platform/date_format.h"

CMonthButton::CMonthButton(QWidget* parent) : CDropDownButton(parent) { setObjectName(QStringLiteral("monthButton")); }

void CMonthButton::SetView(int group, int screen, velm::Time date) {
  CDropDownButton::SetView(group, screen, date);
  setText(QString::fromLatin1(velm::MonthName(velm::ToLocal(date).month)));
}

velm::PopupMenu CMonthButton::BuildMenu() { return date_choices::MonthMenu(date()); }

void CMonthButton::OnCommand(int commandId) {
  // Only 1 to 12 name a month; another id is dropped before it can reach MonthTarget.
  if (commandId < 1 || commandId > 12) return;
  if (velm::Navigator* navigator = velm::GetNavigator()) {
    navigator->GoTo(group(), screen(), date_choices::MonthTarget(date(), commandId));
  }
}
