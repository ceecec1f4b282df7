#pragma once

#include <string>

#include "platform/dates.h"
#include "platform/ui.h"

class CWeekPage;
struct Plan;

namespace velm {

// The week's MPX text: a milestone per block of the week's index and a task
// per action it shows, dated within the week.
std::string WeekMpxText(const CWeekPage& week);

// Writes the shown week's MPX file to a chosen path; a week that was never
// opened has no page and writes nothing. False when no file was written.
bool ExportWeekMpx(Plan& plan, Time shownDate, const std::string& path, Ui& ui);

}  // namespace velm
