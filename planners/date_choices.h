#pragma once

#include <optional>
#include <string>

#include "core/popup_menu.h"
#include "platform/dates.h"

// What the day and month choosers of the planner bars offer and where a
// choice leads.
namespace velm::date_choices {

// Weekday pictures head the day menu's columns, Sunday first.
inline constexpr int kFirstWeekdayPicture = 306;

// The shown month as seven columns, Sunday to Saturday, each headed by its
// weekday picture: blank greyed entries before the 1st, then the days
// (command id = day), the shown day checked.
PopupMenu DayMenu(Time shown);
// The shown month's day `day` at midnight.
Time DayTarget(Time shown, int day);

// "January" .. "December" with ids 1..12, the shown month checked.
PopupMenu MonthMenu(Time shown);
// The shown day in month `month` of the shown year; the 1st when that month
// has no such day.
Time MonthTarget(Time shown, int month);

// The week chooser: "13 - 19" or "27 - Jul 3" for the week of the date.
std::string WeekCaption(Time date);
// The weeks that touch the shown week's month, Sunday to Saturday, ids 1..6
// counted from the week of the 1st; only weeks within a year of today's year
// are listed, the shown week checked.
PopupMenu WeekMenu(Time shownSunday, Time today);
// The Sunday of week n of the menu; nothing when the month has no week n.
std::optional<Time> WeekTarget(Time shownSunday, int week);

}  // namespace velm::date_choices
