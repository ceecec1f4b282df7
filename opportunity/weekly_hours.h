#pragma once

#include <optional>
#include <string_view>

#include "opportunity/assessment.h"
#include "platform/ui.h"

// The hours the Windows of Opportunity screens accept: a number of the 168
// hours of a week, typed into a cell.
namespace velm {

inline constexpr const char* kHoursOutOfRange = "Please enter a number between 0 and 168.";
inline constexpr const char* kTotalHoursExceed168 = "Total Hours will exceed 168. Please enter a smaller number.";

// Reads the text's leading number as the C library's atof does (leading
// blanks skipped, the longest numeric prefix, 0 when there is none). Refused
// (nullopt) below 0, above 168, not a finite number, or 0 from a text that
// does not begin with "0". Rich text is read as its plain text.
std::optional<double> ReadWeeklyHours(std::string_view text);

// The hours cell of a zone activity; a refused text is reported and the
// activity keeps its hours.
bool SetActivityHours(CZoneItem& item, std::string_view text, Ui& ui);

// The hours cell of the i-th checked desire; also refused when the checked
// desires would together pass 168 hours.
bool SetCheckedDesireHours(CAssessment& assessment, int i, std::string_view text, Ui& ui);

}  // namespace velm
