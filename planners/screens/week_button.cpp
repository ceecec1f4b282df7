/*
 * Shows the week of the current date as its caption and moves the same group and screen to the
 * week picked from its menu.
 */
#include "planners/screens/week_button.h"

#include "framework/screen_services.h"
#include "planners/date_choices.h"

CWeekButton::CWeekButton(velm::Navigator& navigator, QWidget* parent) : CDropDownButton(parent), navigator_(navigator) {
  setObjectName(QStringLiteral("weekButton"));
}

void CWeekButton::SetView(int group, int screen, velm::Time date) {
  CDropDownButton::SetView(group, screen, velm::WeekKey(date));
  setText(QString::fromStdString(velm::date_choices::WeekCaption(date)));
}

velm::PopupMenu CWeekButton::BuildMenu() { return velm::date_choices::WeekMenu(date(), velm::GetToday()); }

void CWeekButton::OnCommand(int commandId) {
  const std::optional<velm::Time> sunday = velm::date_choices::WeekTarget(date(), commandId);
  // A command that stands for no week leaves the view where it is.
  if (!sunday) return;
  navigator_.GoTo(group(), screen(), *sunday);
}
