#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/archive.h"

// One action of a game-plan section: an actual and a goal value per day,
// their totals and how much of the goal was reached. Values are text as
// typed; arithmetic reads the leading number of their plain text.
class CGamePlanLine {
 public:
  static constexpr int kWeekdays = 5;
  static constexpr int kWeekendDays = 2;

  std::string text;
  std::string actualTotal;
  // The goal the percent is measured against: a common daily goal or the
  // sum of the goal values.
  std::string goalTotal;
  // Shown in the total column while tracking is off.
  std::string actualTotalText;
  std::string goalTotalText;
  std::int32_t percent = 0;
  // Stored, not shown.
  std::string extraText;
  std::string notes;
  bool tracking = false;
  bool goalIsSum = false;
  // Saturday and Sunday take part: shown and summed.
  bool fullWeek = true;

  // Monday (0) to Friday (4); an empty text outside the days.
  std::string GetActual(int day) const;
  std::string GetGoal(int day) const;
  // Saturday (0) and Sunday (1).
  std::string GetWeekendActual(int day) const;
  std::string GetWeekendGoal(int day) const;

  void SetActual(int day, const std::string& value);
  void SetGoal(int day, const std::string& value);
  void SetWeekendActual(int day, const std::string& value);
  void SetWeekendGoal(int day, const std::string& value);

  // The seven goal values of another line, without a total.
  void CopyGoalsOf(const CGamePlanLine& other);

  void UpdateTotals();
  void UpdateGoalTotal();
  // The Monday goal fills the other days when they are all still empty.
  void FillGoals(const std::string& value);
  bool AllGoalsEqual(const std::string& value) const;

  // The totals check boxes: tracking shows the computed totals, and its
  // goal is the sum of the goals whenever the shown goals differ. False
  // when goal is sum could not be switched off because the goals differ.
  void ToggleTracking();
  bool ToggleGoalIsSum();
  // Shows or hides the weekend, then measures the totals again.
  void SetFullWeek(bool on);

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);

 private:
  // While tracking, a goal that differs from Monday's makes the goal the sum.
  void TrackAgainstMondayGoal();
  double SumOfShownDays(const std::array<std::string, kWeekdays>& week,
                        const std::array<std::string, kWeekendDays>& weekend) const;

  std::array<std::string, kWeekdays> actual_;
  std::array<std::string, kWeekdays> goal_;
  std::array<std::string, kWeekendDays> weekendActual_;
  std::array<std::string, kWeekendDays> weekendGoal_;
};

namespace velm {

// The number a typed value stands for: the leading decimal number of its
// plain text, 0 when there is none.
double GamePlanNumber(const std::string& value);
// "%.1f", whatever the locale.
std::string FormatOneDecimal(double value);

}  // namespace velm
