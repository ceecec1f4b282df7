#pragma once

#include <string>

// The fixed texts of the Windows of Opportunity screens.
namespace velm::opportunity {

inline constexpr const char* kFactText =
    " FACT: There are 168 hours in a week. The average person sleeps 8 hours a day. Could you spend 2 hours less a "
    "night to get 60 more waking hours a month?";
inline constexpr const char* kDesireStepText =
    "4. Now, let's go find the time. Go to the next step, 'The Time Assessment'";

// Step 2's explanation.
const char* TimeAssessmentText();
// A zone's explanation, headed by the zone's name.
std::string ZoneText(int zone);

}  // namespace velm::opportunity
