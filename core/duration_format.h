#pragma once

#include <string>

#include "platform/dates.h"

namespace velm {

// The short form of a single duration in the grids' duration cells: "" for
// under a minute, else minutes below 100, hours below 100, days below 100,
// then weeks ("99m", "1h", "4d", "14w").
std::string FormatShortDuration(TimeSpan span);

// The long form of the totals lines: weeks, days and hours when not zero,
// then always minutes, run together ("1h30m", "1w0m").
std::string FormatDurationParts(TimeSpan span);

}  // namespace velm
