#pragma once

#include <string>
#include <utility>

#include "core/duration_format.h"
#include "core/planner_dialogs.h"
#include "core/schedule.h"
#include "platform/clock.h"
#include "platform/dates.h"

struct Plan;

namespace velm {

// The date of weekday n (1..6 after Sunday, anything else counts as Sunday)
// of the week that begins at weekStart, by calendar days.
Time WeekdayOf(int n, Time weekStart);
// "" without a number, else "3" or "3*".
std::string FormatNumberText(std::int32_t number, bool must);
// "03/05/99" long, "05" short.
std::string FormatDateText(Time date, bool longForm);

}  // namespace velm

// What actions and blocks share: a number with its must flag, a "By When"
// date, a default duration and a schedule, with the edits the grids make.
// Item is the record itself, which holds those fields.
template <class Item>
class PlannedItem {
 public:
  std::string FormatNumber() const { return velm::FormatNumberText(self().number, self().must); }
  std::string FormatDuration() const { return velm::FormatShortDuration(self().defaultDuration); }
  std::string FormatByWhen(bool longForm) const {
    return self().hasDate ? velm::FormatDateText(self().byWhen, longForm) : std::string();
  }

  bool EditByWhen(velm::ByWhenDialog& dialog) {
    const auto chosen = dialog.AskByWhen(self().hasDate ? self().byWhen : velm::Now());
    if (!chosen) return false;
    self().byWhen = *chosen;
    self().hasDate = true;
    return true;
  }

  bool EditDuration(velm::DurationDialog& dialog) {
    const auto chosen = dialog.AskDuration(self().defaultDuration);
    if (!chosen) return false;
    self().defaultDuration = *chosen;
    return true;
  }

  velm::TimeSpan GetDayDuration(velm::Time day) const { return self().schedule.GetDayDuration(day); }
  std::string FormatDayDuration(velm::Time day, bool stars) const {
    return self().schedule.FormatDayDuration(day, stars);
  }
  std::string FormatWeekDuration(velm::Time week, bool stars) const {
    return self().schedule.FormatWeekDuration(week, stars);
  }

  bool EditDayDuration(Plan& plan, velm::DurationDialog& dialog, velm::Time day) {
    const velm::TimeSpan scheduled = self().schedule.GetDayDuration(day);
    const auto chosen = dialog.AskDuration(scheduled != 0 ? scheduled : self().defaultDuration);
    if (!chosen) return false;
    self().schedule.SetDay(plan, day, *chosen != 0, *chosen, false);
    return true;
  }

  bool EditWeekDuration(Plan& plan, velm::DurationDialog& dialog, velm::Time week) {
    const CScheduleWeek* entry = std::as_const(self().schedule).FindWeek(week);
    const velm::TimeSpan planned = entry ? entry->weekDuration : 0;
    const auto chosen = dialog.AskDuration(planned != 0 ? planned : self().defaultDuration);
    if (!chosen) return false;
    self().schedule.SetWeek(plan, week, *chosen != 0, *chosen, false);
    return true;
  }

  // For an item scheduled onto the day: the day becomes scheduled and
  // committed even with a zero result.
  bool EditCommittedDayDuration(Plan& plan, velm::DurationDialog& dialog, velm::Time day) {
    const auto chosen = dialog.AskDuration(self().schedule.GetDayDuration(day));
    if (!chosen) return false;
    self().schedule.SetDay(plan, day, true, *chosen, true);
    return true;
  }

  bool EditWeekdayDuration(Plan& plan, velm::DurationDialog& dialog, int n, velm::Time weekStart) {
    return EditDayDuration(plan, dialog, velm::WeekdayOf(n, weekStart));
  }
  std::string FormatWeekdayDuration(int n, velm::Time weekStart) const {
    return FormatDayDuration(velm::WeekdayOf(n, weekStart), true);
  }

 private:
  Item& self() { return static_cast<Item&>(*this); }
  const Item& self() const { return static_cast<const Item&>(*this); }
};
