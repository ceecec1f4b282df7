/*
 * Builds the day, month and week menus and turns a chosen id back into a date. Each menu and its
 * target function must agree on what an id means: a day, a month, or a week number. WeekMenu and
 * WeekTarget both count through WalkWeeks for that reason. Nothing is kept between calls, so the
 * target needs the same shown date as the menu.
 */
#include "planners/date_choices.h"

#include <string>

#include "platform/date_format.h"

namespace velm::date_choices {
namespace {

// The trailing space separates the name from the day number that is appended to it.
constexpr const char* kMonthAbbreviations[] = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun ",
                                               "Jul ", "Aug ", "Sep ", "Oct ", "Nov ", "Dec "};

// The local forms serve the labels and year checks, the times serve comparisons and results.
struct Week {
  LocalTime start;
  LocalTime end;
  Time sunday;
  Time saturday;
};

// The weeks from the one of the shown month's 1st while they begin in that
// month or before, by calendar days whatever daylight saving does.
template <class Visit>
void WalkWeeks(Time shown, const Visit& visit) {
  const LocalTime month = ToLocal(shown);
  // The first Sunday may lie in the month before. August 1990 began on a Wednesday, so the walk
  // starts at 29 July, continues with 5, 12, 19 and 26 August, and stops at 2 September.
  Time sunday = WeekKey(MakeLocalTime(month.year, month.month, 1));
  for (int n = 1;; ++n) {
    const LocalTime start = ToLocal(sunday);
    // The year is compared first, so a January walk may begin in December and a December walk
    // stops at January.
    if (start.year > month.year || (start.year == month.year && start.month > month.month)) return;
    const Time saturday = AddDays(sunday, 6);
    if (!visit(n, Week{start, ToLocal(saturday), sunday, saturday})) return;
    sunday = AddDays(sunday, 7);
  }
}

std::string Abbreviation(int month) { return kMonthAbbreviations[month - 1]; }

}  // namespace

PopupMenu DayMenu(Time shown) {
  const LocalTime date = ToLocal(shown);
  const int days = DaysInMonth(date.year, date.month);
  // Weekdays count from 1 for Sunday. If the 1st is a Wednesday, this is 4 and firstSunday becomes
  // 1 - 3 = -2.
  const int firstWeekday = ToLocal(MakeLocalTime(date.year, date.month, 1)).dayOfWeek;
  // The day number, 0 or less, of the Sunday on or before the 1st.
  const int firstSunday = 1 - (firstWeekday - 1);
  PopupMenu menu;
  for (int weekday = 1; weekday <= 7; ++weekday) {
    MenuItem head = MenuItem::Command("", 0, false, false);
    head.picture = kFirstWeekdayPicture + weekday - 1;
    head.newColumn = weekday > 1;
    menu.items.push_back(head);
    menu.items.push_back(MenuItem::Separator());
    // With firstSunday at -2, the Sunday column runs -2, 5, 12 and so on, and the Wednesday column
    // starts at 1. No start is below -5, so a column has at most one blank.
    for (int day = firstSunday + weekday - 1; day <= days; day += 7) {
      menu.items.push_back(day < 1 ? MenuItem::Command("", 0, false, false)
                                   : MenuItem::Command(std::to_string(day), day, day == date.day));
    }
  }
  return menu;
}

Time DayTarget(Time shown, int day) {
  const LocalTime date = ToLocal(shown);
  return MakeLocalTime(date.year, date.month, day);
}

PopupMenu MonthMenu(Time shown) {
  const int current = ToLocal(shown).month;
  PopupMenu menu;
  for (int month = 1; month <= 12; ++month) {
    menu.items.push_back(MenuItem::Command(MonthName(month), month, month == current));
  }
  return menu;
}

Time MonthTarget(Time shown, int month) {
  const LocalTime date = ToLocal(shown);
  // From 31 March, choosing April leads to 1 April, not to the 30th.
  const int day = date.day <= DaysInMonth(date.year, month) ? date.day : 1;
  return MakeLocalTime(date.year, month, day);
}

std::string WeekCaption(Time date) {
  const LocalTime start = ToLocal(WeekKey(date));
  const LocalTime end = ToLocal(AddDays(WeekKey(date), 6));
  return std::to_string(start.day) + " - " + (end.month != start.month ? Abbreviation(end.month) : "") +
         std::to_string(end.day);
}

PopupMenu WeekMenu(Time shownSunday, Time today) {
  const LocalTime shown = ToLocal(shownSunday);
  const int thisYear = ToLocal(today).year;
  PopupMenu menu;
  WalkWeeks(shownSunday, [&](int n, const Week& week) {
    const auto part = [&](const LocalTime& day) {
      // Month and year appear only where they differ from the shown Sunday's. With 30 December
      // 1990 shown, its week reads "30 - Jan 5 1991".
      return (day.month != shown.month ? Abbreviation(day.month) : "") + std::to_string(day.day) +
             (day.year != shown.year ? " " + std::to_string(day.year) : "");
    };
    // Weeks left out here still use up their number, so the ids match WeekTarget, which does not
    // filter.
    if (week.start.year >= thisYear - 1 && week.end.year <= thisYear + 1) {
      // The day number alone can match twice: the walk for March 2023 has weeks starting on 26
      // February and 26 March. The Saturday test rules out the earlier one when the later is
      // shown.
      const bool checked = week.start.day == shown.day && week.saturday >= shownSunday;
      menu.items.push_back(MenuItem::Command(part(week.start) + " - " + part(week.end), n, checked));
    }
    return true;
  });
  return menu;
}

std::optional<Time> WeekTarget(Time shownSunday, int week) {
  std::optional<Time> target;
  WalkWeeks(shownSunday, [&](int n, const Week& each) {
    if (n == week) target = each.sunday;
    // Stops the walk at the wanted week. A number below 1 or past the last week leaves the target
    // empty.
    return n < week;
  });
  return target;
}

}  // namespace velm::date_choices
