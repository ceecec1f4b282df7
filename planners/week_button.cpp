/*
 * Drop-down button for choosing a week. SetView stores the week's key and captions the button, the
 * menu is built around that stored date, and a chosen command is turned back into a date and sent
 * to the navigator.
 */
#include "planners/week_button.h"

#include "framework/screen_services.h"
#include "planners/date_choices.h"

CWeekButton::CWeekButton(QWidget* parent) : CDropDownButton(parent) { setObjectName(QStringLiteral("weekButton")); }

void CWeekButton::SetView(int group, int screen, velm::Time date) {
  CDropDownButton::SetView(group, screen, velm::WeekKey(date));
  setText(QString::fromStdString(date_choices::WeekCaption(date)));
}

velm::PopupMenu CWeekButton::BuildMenu() { return date_choices::WeekMenu(date(), velm::GetToday()); }

void CWeekButton::OnCommand(int commandId) {
  const std::optional<velm::Time> sunday = date_choices::WeekTarget(date(), commandId);
  // A command that stands for no week gives no date, and the address stays as it is.
  if (!sunday) return;
  if (velm::Navigator* navigator = velm::GetNavigator()) navigator->GoTo(group(), screen(), *sunday);
}
