/*
 * Checks the rules for hours in a week without any window: how a text is read as hours, and how
 * the setters for desires and activities accept or refuse one. A scripted user interface collects
 * the messages, so a refusal is seen both in the result and in its text.
 */
#include "opportunity/weekly_hours.h"

#include <gtest/gtest.h>

#include "platform/scripted_ui.h"

namespace velm {
namespace {

// A number at the start is enough, as in "12 hours", but zero counts only when the text begins
// with the digit 0.
TEST(WeeklyHours, TextsReadAsTheCellsReadThem) {
  struct Case {
    const char* text;
    std::optional<double> hours;
  };
  for (const Case& c : {Case{"0", 0.0}, Case{"0.00", 0.0}, Case{"00", 0.0}, Case{"12", 12.0}, Case{" 12", 12.0},
                        Case{"12 hours", 12.0}, Case{"168", 168.0}, Case{"+5", 5.0}, Case{"168.01", std::nullopt},
                        Case{"-1", std::nullopt}, Case{"", std::nullopt}, Case{"abc", std::nullopt},
                        Case{".0", std::nullopt}, Case{"-0", std::nullopt}, Case{" 0", std::nullopt},
                        Case{"nan", std::nullopt}, Case{"{\\rtf1 7.5}", 7.5}}) {
    EXPECT_EQ(ReadWeeklyHours(c.text), c.hours) << c.text;
  }
}

TEST(WeeklyHours, CheckedDesiresMayNotTogetherPass168) {
  CAssessment assessment;
  // The index counts checked desires alone, so index 1 below is the third desire.
  assessment.NewDesire()->checked = true;
  assessment.NewDesire();
  assessment.NewDesire()->checked = true;
  ScriptedUi ui;
  EXPECT_TRUE(SetCheckedDesireHours(assessment, 0, "100", ui));
  EXPECT_TRUE(SetCheckedDesireHours(assessment, 1, "60", ui));
  // Replaces the 100: 108 + 60 = 168 fits, 109 would make 169.
  EXPECT_TRUE(SetCheckedDesireHours(assessment, 0, "108", ui));
  EXPECT_FALSE(SetCheckedDesireHours(assessment, 0, "109", ui));
  EXPECT_FALSE(SetCheckedDesireHours(assessment, 1, "x", ui));
  EXPECT_EQ(assessment.GetDesire(0, true)->hours, 108.0);
  EXPECT_EQ(assessment.GetDesire(1, true)->hours, 60.0);
  EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{kTotalHoursExceed168, kHoursOutOfRange}));
}

TEST(WeeklyHours, NetActivitiesLeaveTheWeeksHoursAlone) {
  CAssessment assessment;
  EXPECT_EQ(assessment.AvailableHours(), 168.0);
  ScriptedUi ui;
  EXPECT_TRUE(SetActivityHours(*assessment.NewZoneItem(kEscape), "100", ui));
  EXPECT_FALSE(SetActivityHours(*assessment.NewZoneItem(kMad), "169", ui));
  CZoneItem& reading = *assessment.NewZoneItem(kFulfillment);
  reading.hours = 30;
  reading.net = true;
  assessment.NewZoneItem(kFrustrated)->hours = 80;
  // 168 - 100 - 80 = -12; the refused 169 and the net 30 are left out.
  EXPECT_EQ(assessment.AvailableHours(), -12.0) << "an overbooked week goes below zero";
  EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{kHoursOutOfRange}));
}

}  // namespace
}  // namespace velm
