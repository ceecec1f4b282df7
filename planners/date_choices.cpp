#include "planners/date_choices.h"

#include <string>

#include "platform/date_format.h"

namespace date_choices {
namespace {

constexpr const char* kMonthAbbreviations[] = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun ",
                                               "Jul ", "Aug ", "Sep ", "Oct ", "Nov ", "Dec "};

struct Week {
  velm::LocalTime start;
  velm::LocalTime end;
  velm::Time sunday;
  velm::Time saturday;
};

// The weeks from the one of the shown month's 1st while they begin in that
// month or before, by calendar days whatever daylight saving does.
template <class Visit>
void WalkWeeks(velm::Time shown, const Visit& visit) {
  const velm::LocalTime month = velm::ToLocal(shown);
  velm::Time sunday = velm::WeekKey(velm::MakeLocalTime(month.year, month.month, 1));
  for (int n = 1;; ++n) {
    const velm::LocalTime start = velm::ToLocal(sunday);
    if (start.year > month.year || (start.year == month.year && start.month > month.month)) return;
    const velm::Time saturday = velm::AddDays(sunday, 6);
    if (!visit(n, Week{start, velm::ToLocal(saturday), sunday, saturday})) return;
    sunday = velm::AddDays(sunday, 7);
  }
}

std::string Abbreviation(int month) { return kMonthAbbreviations[month - 1]; }

}  // namespace

velm::PopupMenu DayMenu(velm::Time shown) {
  const velm::LocalTime date = velm::ToLocal(shown);
  const int days = velm::DaysInMonth(date.year, date.month);
  const int firstWeekday = velm::ToLocal(velm::MakeLocalTime(date.year, date.month, 1)).dayOfWeek;
  // The day number, 0 or less, of the Sunday on or before the 1st.
  const int firstSunday = 1 - (firstWeekday - 1);
  velm::PopupMenu menu;
  for (int weekday = 1; weekday <= 7; ++weekday) {
    velm::MenuItem head = velm::MenuItem::Command("", 0, false, false);
    head.picture = kFirstWeekdayPicture + weekday - 1;
    head.newColumn = weekday > 1;
    menu.items.push_back(head);
    menu.items.push_back(velm::MenuItem::Separator());
    for (int day = firstSunday + weekday - 1; day <= days; day += 7) {
      menu.items.push_back(day < 1 ? velm::MenuItem::Command("", 0, false, false)
                                   : velm::MenuItem::Command(std::to_string(day), day, day == date.day));
    }
  }
  return menu;
}

velm::Time DayTarget(velm::Time shown, int day) {
  const velm::LocalTime date = velm::ToLocal(shown);
  return velm::MakeLocalTime(date.year, date.month, day);
}

velm::PopupMenu MonthMenu(velm::Time shown) {
  const int current = velm::ToLocal(shown).month;
  velm::PopupMenu menu;
  for (int month = 1; month <= 12; ++month) {
    menu.items.push_back(velm::MenuItem::Command(velm::MonthName(month), month, month == current));
  }
  return menu;
}

velm::Time MonthTarget(velm::Time shown, int month) {
  const velm::LocalTime date = velm::ToLocal(shown);
  const int day = date.day <= velm::DaysInMonth(date.year, month) ? date.day : 1;
  return velm::MakeLocalTime(date.year, month, day);
}

std::string WeekCaption(velm::Time date) {
  const velm::LocalTime start = velm::ToLocal(velm::WeekKey(date));
  const velm::LocalTime end = velm::ToLocal(velm::AddDays(velm::WeekKey(date), 6));
  return std::to_string(start.day) + " - " + (end.month != start.month ? Abbreviation(end.month) : "") +
         std::to_string(end.day);
}

velm::PopupMenu WeekMenu(velm::Time shownSunday, velm::Time today) {
  const velm::LocalTime shown = velm::ToLocal(shownSunday);
  const int thisYear = velm::ToLocal(today).year;
  velm::PopupMenu menu;
  WalkWeeks(shownSunday, [&](int n, const Week& week) {
    const auto part = [&](const velm::LocalTime& day) {
      return (day.month != shown.month ? Abbreviation(day.month) : "") + std::to_string(day.day) +
             (day.year != shown.year ? " " + std::to_string(day.year) : "");
    };
    if (week.start.year >= thisYear - 1 && week.end.year <= thisYear + 1) {
      const bool checked = week.start.day == shown.day && week.saturday >= shownSunday;
      menu.items.push_back(velm::MenuItem::Command(part(week.start) + " - " + part(week.end), n, checked));
    }
    return true;
  });
  return menu;
}

std::optional<velm::Time> WeekTarget(velm::Time shownSunday, int week) {
  std::optional<velm::Time> target;
  WalkWeeks(shownSunday, [&](int n, const Week& each) {
    if (n == week) target = each.sunday;
    return n < week;
  });
  return target;
}

}  // namespace date_choices
