// The More Time Calculator's rules without a display: which activities it
// offers and what it makes of the hours typed.
#include "opportunity/more_time_calculator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velm::opportunity {
namespace {

using testing::ElementsAre;

// An entry remembers its zone and its index within that zone. That pair, not the entry's place in
// the offered list, leads back to the activity.
TEST(MoreTimeCalculator, EachEntryStandsForItsOwnActivityWhenEmptyOnesAreLeftOut) {
  CAssessment assessment;
  assessment.NewZoneItem(kEscape)->activity = "A";
  assessment.NewZoneItem(kEscape);
  assessment.NewZoneItem(kMad);
  assessment.NewZoneItem(kFulfillment)->activity = "B";
  // Rich text is reduced to plain text for the entry: this one is offered as "C".
  assessment.NewZoneItem(kFulfillment)->activity = R"({\rtf1\ansi C\par})";
  const std::vector<CalculatorActivity> entries = CalculatorActivities(assessment);
  EXPECT_THAT(entries, ElementsAre(CalculatorActivity{kEscape, 0, "A"}, CalculatorActivity{kFulfillment, 0, "B"},
                                   CalculatorActivity{kFulfillment, 1, "C"}));
  // Counting places over the zones would take the third entry for the Mad
  // zone's empty activity.
  EXPECT_EQ(ChosenActivity(assessment, entries[2]), "C");
  // The entry now points past the end of its zone. Looking it up must give an empty text and not
  // fail.
  assessment.DeleteZoneItem(1, kFulfillment);
  EXPECT_EQ(ChosenActivity(assessment, entries[2]), "") << "an activity deleted since";
}

TEST(MoreTimeCalculator, HoursBecomeWeekMonthAndYearOrAreRefused) {
  struct Case {
    const char* name;
    const char* activity;
    const char* hours;
    const char* message;
    // A negative value marks a case that must give no figures. Zero cannot serve for that, as 0
    // hours is a valid calculation.
    double perYear;  // with figures
  };
  const char* outOfRange = "Please enter a number between 0 and 168.";
  // The year has 52 weeks and the month is a twelfth of it: 5 hours make 260 a year and 260 / 12 =
  // 21.67 a month. The hours are checked before the activity, so an empty activity with 200 hours
  // reports the hours.
  const Case cases[] = {
      {"five hours", "Reading", "5",
       "This equals 260.00 waking hours per year, 21.67 waking hours per month, and 5.00 waking hours per week", 260},
      {"zero", "Reading", "0",
       "This equals 0.00 waking hours per year, 0.00 waking hours per month, and 0.00 waking hours per week", 0},
      {"blanks around a zero", "  Reading ", "  0 ",
       "This equals 0.00 waking hours per year, 0.00 waking hours per month, and 0.00 waking hours per week", 0},
      {"an activity named INVALID", "INVALID", "1",
       "This equals 52.00 waking hours per year, 4.33 waking hours per month, and 1.00 waking hours per week", 52},
      {"past the week", "Reading", "169", outOfRange, -1},
      {"negative", "Reading", "-2", outOfRange, -1},
      {"no number", "Reading", "some", outOfRange, -1},
      {"the hours checked first", "", "200", outOfRange, -1},
      {"no activity", "  ", "5", "Please enter an Activity.", -1},
  };
  for (const Case& c : cases) {
    const MoreTimeCalculation calculation = CalculateMoreTime(c.activity, c.hours);
    EXPECT_EQ(calculation.message, c.message) << c.name;
    // Ends the test if figures and expectation disagree, because the lines below read the figures
    // without a further check.
    ASSERT_EQ(calculation.figures.has_value(), c.perYear >= 0) << c.name;
    if (!calculation.figures) continue;
    EXPECT_EQ(calculation.figures->perYear, c.perYear) << c.name;
    // Blanks around the activity are trimmed: "  Reading " must come back as "Reading". The name
    // INVALID has no special meaning and comes back as typed.
    EXPECT_EQ(calculation.figures->activity, std::string(c.activity).find("Reading") != std::string::npos
                                                 ? "Reading"
                                                 : c.activity)
        << c.name;
  }
  const MoreTimeFigures five = *CalculateMoreTime("Reading", "5").figures;
  // The figure per month is kept unrounded, 21.666..., and only the message shortens it to 21.67.
  // The comparison allows for the last bits of the division.
  EXPECT_DOUBLE_EQ(five.perMonth, 5.0 * 52 / 12);
  EXPECT_EQ(five.perWeek, 5);
  EXPECT_EQ(five.hours, 5);
  CMoreTimeReport report;
  // The report receives the figures exactly, including the unrounded month.
  five.CopyTo(report);
  EXPECT_EQ(report.activity, "Reading");
  EXPECT_EQ(report.perYear, 260);
  EXPECT_EQ(report.perMonth, five.perMonth);
}

}  // namespace
}  // namespace velm::opportunity
