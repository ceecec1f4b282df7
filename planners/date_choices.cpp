#include "planners/date_choices.h"

#include <string>

#include "platform/date_format.h"

namespace date_choices {
namespace {

int DaysInMonth(int year, int month) {
  return velm::ToLocal(velm::MakeLocalTime(year, month + 1, 0)).day;
}

}  // namespace

velm::PopupMenu DayMenu(velm::Time shown) {
  const velm::LocalTime date = velm::ToLocal(shown);
  const int days = DaysInMonth(date.year, date.month);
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
  const int day = date.day <= DaysInMonth(date.year, month) ? date.day : 1;
  return velm::MakeLocalTime(date.year, month, day);
}

}  // namespace date_choices
