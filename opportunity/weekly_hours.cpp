/*
 * Turns typed text into weekly hours and stores them; both setters check first and write last, so
 * refused input leaves the old value.
 */
#include "opportunity/weekly_hours.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/rtf_to_plain.h"

namespace velm {

std::optional<double> ReadWeeklyHours(std::string_view text) {
  const std::string plain = RtfToPlainText(text);
  std::string_view rest(plain);
  while (!rest.empty() && (rest.front() == ' ' || (rest.front() >= '\t' && rest.front() <= '\r'))) {
    rest.remove_prefix(1);
  }
  // from_chars accepts a minus sign but no plus.
  if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
  // from_chars reads the number the same way whatever the locale says.
  double hours = 0;
  const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), hours);
  // Text without a number, or with one too large for a double, counts as 0 and is left to the zero
  // test below.
  if (result.ec != std::errc()) hours = 0;
  if (!std::isfinite(hours) || hours < 0 || hours > kHoursPerWeek) return std::nullopt;
  // "0.0" passes as a real zero, while "abc" and "+0" are refused.
  if (hours == 0 && !plain.starts_with('0')) return std::nullopt;
  return hours;
}

bool SetActivityHours(CZoneItem& item, std::string_view text, Ui& ui) {
  const auto hours = ReadWeeklyHours(text);
  if (!hours) {
    ui.Message(kHoursOutOfRange);
    return false;
  }
  item.hours = *hours;
  return true;
}

bool SetCheckedDesireHours(CAssessment& assessment, int i, std::string_view text, Ui& ui) {
  CDesire* desire = assessment.GetDesire(i, true);
  // A missing desire fails without a message.
  if (!desire) return false;
  const auto hours = ReadWeeklyHours(text);
  if (!hours) {
    ui.Message(kHoursOutOfRange);
    return false;
  }
  // Exactly 168 is allowed: 160 plus 8 passes, 160 plus 8.5 does not.
  if (*hours + assessment.CheckedDesireHours(desire) > kHoursPerWeek) {
    ui.Message(kTotalHoursExceed168);
    return false;
  }
  desire->hours = *hours;
  return true;
}

}  // namespace velm
