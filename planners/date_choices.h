#pragma once

#include "core/popup_menu.h"
#include "platform/dates.h"

// What the day and month choosers of the planner bars offer and where a
// choice leads.
namespace date_choices {

// Weekday pictures head the day menu's columns, Sunday first.
inline constexpr int kFirstWeekdayPicture = 306;

// The shown month as seven columns, Sunday to Saturday, each headed by its
// weekday picture: blank greyed entries before the 1st, then the days
// (command id = day), the shown day checked.
velm::PopupMenu DayMenu(velm::Time shown);
// The shown month's day `day` at midnight.
velm::Time DayTarget(velm::Time shown, int day);

// "January" .. "December" with ids 1..12, the shown month checked.
velm::PopupMenu MonthMenu(velm::Time shown);
// The shown day in month `month` of the shown year; the 1st when that month
// has no such day.
velm::Time MonthTarget(velm::Time shown, int month);

}  // namespace date_choices
