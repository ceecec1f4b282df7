/*
 * Supplies the explanations for the time assessment step and the four zones. The first is one
 * fixed literal; a zone's is put together on each call from numbered instructions common to all
 * zones and four phrases chosen by zone number. Nothing here reads an assessment or keeps state,
 * so a text depends on nothing but the zone passed in.
 */
#include "opportunity/assessment_texts.h"

#include "opportunity/assessment.h"

namespace velm::opportunity {
namespace {

// Every member points to a string literal, which lives as long as the program, so the struct can
// be copied and nothing has to be freed.
struct ZoneWords {
  const char* heading;
  const char* question;
  const char* enjoymentScale;
  const char* valueScale;
};

// The scales are words only: ZoneLook in assessment_rows.h has numeric ranges of its own, so a
// change of range has to be made in both places.
ZoneWords WordsOf(int zone) {
  switch (zone) {
    case kEscape:
      return {"The Escape Zone ",
              "Which of your activities feel good but are not good for you? They are the ways you escape: the "
              "television left on all evening, the snacks, the hours of games or idle browsing that bring pleasure "
              "now and cost you later.",
              "0 to 10", "-10 to 0"};
    case kMad:
      return {"The Mad Zone",
              "Which of your activities do not feel good and are not good for you either? They drain you and give "
              "nothing back: the arguments, the worrying, the meetings that go nowhere, the habits you keep although "
              "they hurt you.",
              "-10 to 0", "-10 to 0"};
    case kFrustrated:
      return {"The Frustrated Zone",
              "Which of your activities do not feel good but are good for you? They are the things you know you "
              "should do and put up with: the exercise you dread, the paperwork, the study, the chores that keep "
              "your life in order.",
              "-10 to 0", "0 to 10"};
    // Fulfillment has no case of its own: a zone number other than the three above gets its words,
    // so an unknown one still yields a complete text.
    default:
      return {"The Fulfillment Zone",
              "Which of your activities feel good and are good for you? They are the heart of a fulfilling life: "
              "time with the people you love, work that matters to you, rest that restores you, the things that "
              "make you grow.",
              "0 to 10", "0 to 10"};
  }
}

}  // namespace

// The pointer is to a literal, so callers may keep it and must not free it.
const char* TimeAssessmentText() {
  return "Think of your week as a bank account. Every one of us is given the same 168 hours each week, no more and "
         "no less. How you spend them decides how fulfilling your life is. Most of us spend a large part of those "
         "hours without thinking about it, and wonder at the end of the week where the time went.\n\n"
         "The aim of this assessment is to see where your hours go today, so that you can rearrange your time "
         "towards fulfilment: less of what drains you, more of what you love and what is good for you.\n\n"
         "In each of the four zones that follow you will assess five things:\n"
         "1. Activities: what you do.\n"
         "2. Hours: how many hours a week you spend on each activity. For an activity you do every day, multiply "
         "the hours of one day by seven; for one you do every month, divide the hours of one month by four.\n"
         "3. Enjoyment: how good the activity feels to you.\n"
         "4. Value: how good the activity is for you.\n"
         "5. Beliefs: what you believe about the activity, the reasons you do it.\n\n"
         "Your answers will be plotted on a map, The Big Picture, that shows at a glance where your time goes and "
         "where your windows of opportunity lie.\n\n"
         "Click 'Next' to begin assessing your time.";
}

std::string ZoneText(int zone) {
  const ZoneWords words = WordsOf(zone);
  // The conversion to std::string has to come first, because two char pointers cannot be added.
  // For kMad both scores read "from -10 to 0"; for kEscape enjoyment reads "from 0 to 10" and
  // value "from -10 to 0".
  return std::string(words.heading) + "\n\n" + words.question +
         "\n\n1. Activity: List each activity of this zone, one a row.\n\n"
         "2. Time: Enter the hours a week you spend on it. Remember the daily activities such as sleeping, eating, "
         "showering and travelling: multiply the hours of one day by seven.\n\n"
         "3. Enjoyment: How does the activity feel to you? Score it from " +
         words.enjoymentScale +
         ".\n\n"
         "4. Value: How good is the activity for you? Score it from " +
         words.valueScale +
         ".\n\n"
         "5. Beliefs: What do you believe about this activity? Why do you do it, and what does it give you or "
         "cost you?";
}

}  // namespace velm::opportunity
