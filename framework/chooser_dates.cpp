/*
 * Works out the values behind date, year and duration fields, without touching any window.
 * Spinning functions first bring the field into range and then wrap at its ends. Navigation steps
 * a date by day, week or month and refuses targets too far from the current year. Durations are
 * split into a number below 100 with a unit and turned back into a span.
 */
#include "framework/chooser_dates.h"

#include <QString>
#include <algorithm>

namespace chooser {

int ClampDay(int day, int days) { return std::clamp(day, 1, days); }

int SpinDay(int fieldDay, int delta, int days) {
  const int day = ClampDay(fieldDay, days);
  // Day 31 of 31 with delta -1 gives 62 % 31 + 1 = 1. The second remainder handles a delta large
  // enough to make the first one negative.
  return ((days + day - delta - 1) % days + days) % days + 1;
}

int SpinYear(int fieldYear, int delta) {
  const int year = std::clamp(fieldYear, kFirstYear, kLastYear) - delta;
  // A step past either end lands on the other end, whatever the step's size.
  if (year < kFirstYear) return kLastYear;
  if (year > kLastYear) return kFirstYear;
  return year;
}

int AcceptedYear(int typedYear) {
  if (typedYear < kFirstYear) return kFirstYear + 1;
  if (typedYear > kLastYear) return kLastYear - 1;
  return typedYear;
}

int FieldNumber(const QStringView text) {
  bool ok = false;
  const int number = text.trimmed().toInt(&ok);
  return ok ? number : 0;
}

std::optional<velm::Time> NavigatorTarget(NavigatorMode mode, NavigatorCommand command, velm::Time date) {
  velm::Time target = velm::GetToday();
  if (command != NavigatorCommand::Today) {
    const bool back = command == NavigatorCommand::Back;
    const velm::LocalTime local = velm::ToLocal(date);
    switch (mode) {
      // Calendar days and weeks: a day or week whose clocks change is not 24 hours long.
      case NavigatorMode::Day: target = velm::AddDays(date, back ? -1 : 1); break;
      case NavigatorMode::Week: target = velm::AddDays(date, back ? -7 : 7); break;
      // Goes to the first of the month. The month passed may be 0 or 13, so MakeLocalTime has to
      // carry it into the neighbouring year.
      case NavigatorMode::Month: target = velm::MakeLocalTime(local.year, local.month + (back ? -1 : 1), 1); break;
    }
  }
  target = velm::StripTime(target);
  const int year = velm::ToLocal(target).year;
  const int thisYear = velm::ToLocal(velm::GetToday()).year;
  // With today in 2024, targets from 2023 to 2025 pass.
  if (year < thisYear - 1 || year > thisYear + 1) return std::nullopt;
  return target;
}

velm::Time YearTarget(int year, velm::Time date) {
  const velm::LocalTime local = velm::ToLocal(date);
  return velm::MakeLocalTime(year, local.month, local.day);
}

// Divisions drop the remainder: 99 minutes stay minutes, 100 minutes become 1 hour, and 100 hours
// become 4 days. Converting back can therefore give a shorter span.
DurationField ShowDuration(velm::TimeSpan span) {
  const velm::TimeSpan minutes = span / 60;
  const velm::TimeSpan hours = span / velm::kSecondsPerHour;
  const velm::TimeSpan days = span / velm::kSecondsPerDay;
  if (minutes < 100) return {static_cast<int>(minutes), DurationUnit::Minutes};
  if (hours >= 100) {
    if (days >= 100) return {static_cast<int>(days / 7), DurationUnit::Weeks};
    return {static_cast<int>(days), DurationUnit::Days};
  }
  return {static_cast<int>(hours), DurationUnit::Hours};
}

velm::TimeSpan DurationFromField(int value, DurationUnit unit) {
  const velm::TimeSpan v = std::clamp(value, 0, 99);
  switch (unit) {
    case DurationUnit::Weeks: return v * 7 * velm::kSecondsPerDay;
    case DurationUnit::Days: return v * velm::kSecondsPerDay;
    case DurationUnit::Hours: return v * velm::kSecondsPerHour;
    case DurationUnit::Minutes: return v * 60;
  }
  return 0;
}

// Wraps within 0 to 99: 0 with delta 1 gives 99.
int SpinDuration(int value, int delta) { return ((value - delta + 100) % 100 + 100) % 100; }

}  // namespace chooser
