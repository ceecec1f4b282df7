/*
 * Formats local times with English names by running strftime in a C locale made once and kept for
 * the whole run.
 */
#include "platform/date_format.h"

#include <locale.h>

#include <array>
#include <ctime>

namespace velm {
namespace {

constexpr std::array<const char*, 12> kMonthNames{"January", "February", "March",     "April",   "May",      "June",
                                                  "July",    "August",   "September", "October", "November", "December"};

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}

}  // namespace

std::string FormatLocalTime(Time time, std::string_view format) {
  std::string converted(format);
  for (std::size_t at = converted.find("%#"); at != std::string::npos; at = converted.find("%#", at)) {
    // The C library here spells the flag for no padding "-": "%#d" becomes "%-d", so day 5 gives
    // "5", not "05".
    converted[at + 1] = '-';
  }
  const std::time_t seconds = static_cast<std::time_t>(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[256];
  const std::size_t length = strftime_l(text, sizeof text, converted.c_str(), &local, CLocale());
  // A result that does not fit with its terminator has length 0 and gives an empty string.
  return std::string(text, length);
}

const char* MonthName(int month) { return month >= 1 && month <= 12 ? kMonthNames[month - 1] : ""; }

}  // namespace velm
