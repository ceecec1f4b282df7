/*
 * Turns spans of seconds into compact texts by truncating integer division, one form with a single
 * unit and one with several run together.
 */
#include "core/duration_format.h"

#include <string>

namespace velm {

std::string FormatShortDuration(TimeSpan span) {
  const TimeSpan minutes = span / 60;
  const TimeSpan hours = span / kSecondsPerHour;
  const TimeSpan days = span / kSecondsPerDay;
  if (minutes == 0) return {};
  if (minutes < 100) return std::to_string(minutes) + "m";
  if (hours < 100) return std::to_string(hours) + "h";
  if (days < 100) return std::to_string(days) + "d";
  // 100 days give 100 / 7 = 14w; the 2 days left over are dropped.
  return std::to_string(days / 7) + "w";
}

std::string FormatDurationParts(TimeSpan span) {
  const TimeSpan days = span / kSecondsPerDay;
  // Whole days are taken out: 90000 seconds are 25 hours, 25 % 24 = 1, giving "1d1h0m".
  const TimeSpan hours = span / kSecondsPerHour % 24;
  const TimeSpan minutes = span / 60 % 60;
  std::string out;
  if (days / 7 != 0) out += std::to_string(days / 7) + "w";
  if (days % 7 != 0) out += std::to_string(days % 7) + "d";
  if (hours != 0) out += std::to_string(hours) + "h";
  out += std::to_string(minutes) + "m";
  return out;
}

}  // namespace velm
