/*
 * Shows the month's name on a button and turns a choice from its menu into a move to that month,
 * keeping the group and screen. The navigator is held by reference and must outlive the button.
 */
#include "planners/screens/month_button.h"

#include "framework/screen_services.h"
#include "planners/date_choices.h"
#include "platform/date_format.h"

CMonthButton::CMonthButton(velm::Navigator& navigator, QWidget* parent)
    : CDropDownButton(parent), navigator_(navigator) {
  setObjectName(QStringLiteral("monthButton"));
}

void CMonthButton::SetView(int group, int screen, velm::Time date) {
  CDropDownButton::SetView(group, screen, date);
  setText(QString::fromLatin1(velm::MonthName(velm::ToLocal(date).month)));
}

velm::PopupMenu CMonthButton::BuildMenu() { return velm::date_choices::MonthMenu(date()); }

void CMonthButton::OnCommand(int commandId) {
  // Command ids are month numbers counted from 1, so 3 asks for March; other ids are ignored.
  if (commandId < 1 || commandId > 12) return;
  navigator_.GoTo(group(), screen(), velm::date_choices::MonthTarget(date(), commandId));
}
