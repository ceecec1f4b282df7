/*
 * Gives the screens their fixed wording: the constants are inline, one definition shared by every
 * file that includes them, while a zone's text depends on its number and is returned as a new
 * string. The NET paragraph explains the rule that ZoneHours follows when it adds up Fulfillment,
 * so the two have to change together.
 */
#pragma once

#include <string>

// The fixed texts of the Windows of Opportunity screens.
namespace velm::opportunity {

// The sum behind the question: 2 hours a night over 30 nights is 60 hours. The blank at the front
// is part of the text.
inline constexpr const char* kFactText =
    " FACT: There are 168 hours in a week. The average person sleeps 8 hours a day. Could you spend 2 hours less a "
    "night to get 60 more waking hours a month?";
// The 4 continues the numbering of the three questions about desires, so it changes if a question
// is added or dropped.
inline constexpr const char* kDesireStepText =
    "4. Now, let's go find the time. Go to the next step, 'The Time Assessment'";

// Step 4's explanation over the four zones' hours.
inline constexpr const char* kMoreTimeText =
    "Consider the activities below that currently make up the way you spend each week of your life.  What are some "
    "things that you're spending time on that you could invest in activities that will add a great deal of "
    "fulfillment to your life?  What are some things you're doing that you can't really decrease the amount of time "
    "you spend on, but you can do something else simultaneously that will increase the value and enjoyment, i.e. the "
    "fulfillment, you get while doing these activities?  For example, you could learn a foreign language by listening "
    "to some tapes while you sit in traffic or clean the house.  These activities don't take any extra time, so they "
    "are called NET time, for 'No Extra Time.'\n\n"
    "Type the activities you said you'd do if you had more time into the Fulfillment Zone below.  Then make time for "
    "those activities by decreasing the number of hours you're spending on activities that don't support you, or see "
    "if you can add some NET time.  If you have a NET time activity, be sure to check the NET column next to the "
    "activity so that its hours aren't added to your total.";

// Step 2's explanation.
const char* TimeAssessmentText();
// A zone's explanation, headed by the zone's name.
std::string ZoneText(int zone);

}  // namespace velm::opportunity
