/*
 * Lists the activities to choose from and turns weekly hours saved into yearly, monthly and weekly
 * figures. An entry keeps its zone and item numbers, by which ChosenActivity reads the activity's
 * present text; a refused calculation gives a message and no figures.
 */
#include "opportunity/more_time_calculator.h"

#include "core/text_prefix.h"
#include "opportunity/assessment_rows.h"
#include "opportunity/weekly_hours.h"
#include "platform/rtf_to_plain.h"

namespace velm::opportunity {

std::vector<CalculatorActivity> CalculatorActivities(const CAssessment& assessment) {
  std::vector<CalculatorActivity> entries;
  for (int zone = 0; zone < kZoneCount; ++zone) {
    for (int i = 0; i < assessment.GetZoneItemCount(zone); ++i) {
      std::string text = RtfToPlainText(assessment.GetZoneItemActivity(i, zone));
      if (!text.empty()) entries.push_back({zone, i, std::move(text)});
    }
  }
  return entries;
}

std::string ChosenActivity(const CAssessment& assessment, const CalculatorActivity& entry) {
  return RtfToPlainText(assessment.GetZoneItemActivity(entry.item, entry.zone));
}

void MoreTimeFigures::CopyTo(CMoreTimeReport& report) const {
  report.activity = activity;
  report.hours = hours;
  report.perYear = perYear;
  report.perMonth = perMonth;
  report.perWeek = perWeek;
}

MoreTimeCalculation CalculateMoreTime(std::string_view activity, std::string_view hours) {
  const std::optional<double> weekly = ReadWeeklyHours(TrimmedWhiteSpace(hours));
  // Hours are checked first, so when both inputs are bad the message is about the hours.
  if (!weekly) return {std::nullopt, kHoursOutOfRange};
  const std::string_view named = TrimmedWhiteSpace(activity);
  if (named.empty()) return {std::nullopt, "Please enter an Activity."};
  const double h = *weekly;
  // A month is a twelfth of 52 weeks: 3 hours a week give 156 a year and 13 a month.
  MoreTimeFigures figures{std::string(named), h, h * 52, h * 52 / 12, h};
  std::string message =
      FormatNumbers("This equals %.2f waking hours per year, %.2f waking hours per month, and %.2f waking hours per week",
                    figures.perYear, figures.perMonth, figures.perWeek);
  return {std::move(figures), std::move(message)};
}

}  // namespace velm::opportunity
