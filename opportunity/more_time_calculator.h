#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "opportunity/assessment.h"

// The More Time Calculator: hours a week saved on an activity, as waking
// hours gained a week, a month and a year.
namespace velm::opportunity {

// An entry of the calculator's activity list and the zone item it stands
// for, so that a choice finds its activity whatever entries were left out.
struct CalculatorActivity {
  int zone = 0;
  int item = 0;
  std::string text;
  friend bool operator==(const CalculatorActivity&, const CalculatorActivity&) = default;
};

// The activities of the four zones as plain text, zone by zone in list
// order, leaving out the empty ones.
std::vector<CalculatorActivity> CalculatorActivities(const CAssessment& assessment);
// The plain text of the activity an entry stands for; empty when it is gone.
std::string ChosenActivity(const CAssessment& assessment, const CalculatorActivity& entry);

// A successful calculation, as a More Time report keeps it.
struct MoreTimeFigures {
  std::string activity;
  double hours = 0;
  double perYear = 0;
  double perMonth = 0;
  double perWeek = 0;
  void CopyTo(CMoreTimeReport& report) const;
};

// The figures (none when refused) and the message that shows either them or
// why they were refused.
struct MoreTimeCalculation {
  std::optional<MoreTimeFigures> figures;
  std::string message;
};
// Both texts are read without their leading and trailing blanks.
MoreTimeCalculation CalculateMoreTime(std::string_view activity, std::string_view hours);

// Dialog 267, "More Time Calculator", over an assessment's activities: the
// figures of the last successful calculation on OK, nullopt on Cancel.
class MoreTimeCalculatorDialog {
 public:
  virtual ~MoreTimeCalculatorDialog() = default;
  virtual std::optional<MoreTimeFigures> RunCalculator(const CAssessment& assessment) = 0;
};

}  // namespace velm::opportunity
