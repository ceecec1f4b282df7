#pragma once

#include <string>
#include <string_view>

#include "platform/dates.h"

namespace velm {

// A local time in strftime's conversions as the C locale gives them, so
// names stay English whatever the user's locale; "%#d" and "%#I" drop the
// leading zero, as the Windows library wrote them.
std::string FormatLocalTime(Time time, std::string_view format);

// "January" .. "December"; empty outside 1..12.
const char* MonthName(int month);

}  // namespace velm
