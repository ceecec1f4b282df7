/*
 * Holds one action's values as text and derives its totals and percent from them. The setters
 * store a text and measure again; a weekday goal can also move goalTotal, which is either the sum
 * of the shown goals or one common daily goal, as goalIsSum says. The percent is read back from
 * goalTotal, so goalTotal must be set before UpdateTotals runs. The toggles and SetFullWeek move
 * tracking and goalIsSum together, so that they leave goalIsSum on only while tracking is on.
 */
#include "projects/game_plan_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/rtf_to_plain.h"

namespace velm {

// Values may hold RTF, so the plain text is taken first. std::from_chars skips no white space and
// takes no leading plus, so both are stepped over by hand: " +12.5 calls" gives 12.5 and "calls
// 12" gives 0.
double GamePlanNumber(const std::string& value) {
  const std::string plain = RtfToPlainText(value);
  const char* first = plain.data();
  const char* const last = plain.data() + plain.size();
  while (first != last && (*first == ' ' || (*first >= '\t' && *first <= '\r'))) ++first;
  if (first != last && *first == '+') ++first;
  double number = 0.0;
  // Parsing stops at the first character that does not fit, and the rest is ignored. The words
  // "inf" and "nan" parse as numbers, hence the finite test below, which keeps them out of the
  // sums.
  const auto [end, error] = std::from_chars(first, last, number, std::chars_format::general);
  if (error != std::errc() || !std::isfinite(number)) return 0.0;
  return number;
}

std::string FormatOneDecimal(double value) {
  // The largest double in this form takes 309 digits, a sign, a point and one decimal, 312
  // characters in all, so the buffer is long enough.
  char buffer[400];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
  return error == std::errc() ? std::string(buffer, end) : std::string("0.0");
}

}  // namespace velm

namespace {

// Formatting is left out of the comparison, but it is still one of text and not of numbers: "5"
// and "5.0" differ.
bool SamePlainText(const std::string& a, const std::string& b) {
  return velm::RtfToPlainText(a) == velm::RtfToPlainText(b);
}

bool IsPlainEmpty(const std::string& value) { return velm::RtfToPlainText(value).empty(); }

// A goal of zero, or a result no integer holds, gives 0 rather than an
// undefined conversion.
std::int32_t PercentOf(double sum, double goal) {
  if (goal == 0.0) return 0;
  // The fraction is cut off, not rounded: 2 of 3 gives 66.
  const double percent = std::trunc(sum / goal * 100.0);
  if (!std::isfinite(percent) || percent > std::numeric_limits<std::int32_t>::max() ||
      percent < std::numeric_limits<std::int32_t>::min()) {
    return 0;
  }
  return static_cast<std::int32_t>(percent);
}

// A day outside the array reads as empty. The size comes from the array type, so one check serves
// both the five weekdays and the two weekend days.
template <std::size_t N>
std::string ValueAt(const std::array<std::string, N>& values, int day) {
  return day >= 0 && day < static_cast<int>(N) ? values[day] : std::string();
}

// False means the day was out of range and nothing was stored, so the setters leave the totals
// alone.
template <std::size_t N>
bool StoreAt(std::array<std::string, N>& values, int day, const std::string& value) {
  if (day < 0 || day >= static_cast<int>(N)) return false;
  values[day] = value;
  return true;
}

}  // namespace

std::string CGamePlanLine::GetActual(int day) const { return ValueAt(actual_, day); }
std::string CGamePlanLine::GetGoal(int day) const { return ValueAt(goal_, day); }
std::string CGamePlanLine::GetWeekendActual(int day) const { return ValueAt(weekendActual_, day); }
std::string CGamePlanLine::GetWeekendGoal(int day) const { return ValueAt(weekendGoal_, day); }

void CGamePlanLine::SetActual(int day, const std::string& value) {
  if (StoreAt(actual_, day, value)) UpdateTotals();
}

void CGamePlanLine::SetWeekendActual(int day, const std::string& value) {
  if (StoreAt(weekendActual_, day, value)) UpdateTotals();
}

void CGamePlanLine::SetWeekendGoal(int day, const std::string& value) {
  if (StoreAt(weekendGoal_, day, value)) UpdateTotals();
}

void CGamePlanLine::SetGoal(int day, const std::string& value) {
  if (!StoreAt(goal_, day, value)) return;
  // A common goal moves only when the last shown day agrees. If every day holds 5 and Monday
  // becomes 6, goalTotal stays at 5 until the other shown days are 6 as well.
  if (!goalIsSum && AllGoalsEqual(value)) {
    goalTotal = value;
    UpdateTotals();
  } else if (goalIsSum) {
    UpdateGoalTotal();
  }
}

// goalTotal and percent still describe the old goals afterwards; the caller has to measure them
// again.
void CGamePlanLine::CopyGoalsOf(const CGamePlanLine& other) {
  goal_ = other.goal_;
  weekendGoal_ = other.weekendGoal_;
}

double CGamePlanLine::SumOfShownDays(const std::array<std::string, kWeekdays>& week,
                                     const std::array<std::string, kWeekendDays>& weekend) const {
  double sum = 0.0;
  for (const std::string& value : week) sum += velm::GamePlanNumber(value);
  // Hidden weekend values stay stored and merely drop out of the sum. Weekdays of 2 each with 3
  // and 1 at the weekend give 14 for the full week and 10 for the work week.
  if (fullWeek) {
    for (const std::string& value : weekend) sum += velm::GamePlanNumber(value);
  }
  return sum;
}

void CGamePlanLine::UpdateTotals() {
  const double sum = SumOfShownDays(actual_, weekendActual_);
  actualTotal = velm::FormatOneDecimal(sum);
  // The percent uses the unrounded sum of the actual values, but the goal as goalTotal spells it,
  // so a summed goal enters with one decimal.
  percent = PercentOf(sum, velm::GamePlanNumber(goalTotal));
}

void CGamePlanLine::UpdateGoalTotal() {
  goalTotal = velm::FormatOneDecimal(SumOfShownDays(goal_, weekendGoal_));
  UpdateTotals();
}

void CGamePlanLine::FillGoals(const std::string& value) {
  // Monday is left out of the test because it may already hold the new value. One filled day among
  // the others stops the spreading, and in a work week the weekend goals are neither tested nor
  // overwritten.
  bool othersEmpty = std::all_of(goal_.begin() + 1, goal_.end(), IsPlainEmpty);
  if (fullWeek) othersEmpty = othersEmpty && std::all_of(weekendGoal_.begin(), weekendGoal_.end(), IsPlainEmpty);
  if (othersEmpty) {
    goal_.fill(value);
    if (fullWeek) weekendGoal_.fill(value);
    goalTotal = value;
  }
  UpdateTotals();
}

bool CGamePlanLine::AllGoalsEqual(const std::string& value) const {
  const auto equal = [&value](const std::string& goal) { return SamePlainText(goal, value); };
  if (!std::all_of(goal_.begin(), goal_.end(), equal)) return false;
  return !fullWeek || std::all_of(weekendGoal_.begin(), weekendGoal_.end(), equal);
}

// Only ever switches goalIsSum on, and leaves goalTotal as it was; both callers follow up with
// UpdateGoalTotal when the goal is the sum.
void CGamePlanLine::TrackAgainstMondayGoal() {
  UpdateTotals();
  if (!AllGoalsEqual(GetGoal(0))) goalIsSum = true;
}

void CGamePlanLine::ToggleTracking() {
  tracking = !tracking;
  if (!tracking) {
    goalIsSum = false;
    return;
  }
  TrackAgainstMondayGoal();
  // A goal that became the sum shows as the sum at once, not at the next edit.
  if (goalIsSum) UpdateGoalTotal();
}

bool CGamePlanLine::ToggleGoalIsSum() {
  goalIsSum = !goalIsSum;
  if (goalIsSum) {
    UpdateGoalTotal();
  } else if (tracking) {
    // Differing goals leave no common goal to go back to, so the switch is undone. goalTotal has
    // not been touched by then and still holds what it did.
    if (!AllGoalsEqual(GetGoal(0))) {
      goalIsSum = true;
      return false;
    }
    // All shown goals are equal here, so Monday's speaks for them: five goals of 4 change the
    // total from "20.0" to "4".
    goalTotal = GetGoal(0);
    UpdateTotals();
  }
  if (goalIsSum && !tracking) {
    tracking = true;
    UpdateTotals();
  }
  return true;
}

// Showing the weekend can turn the goal into a sum: with weekday goals of 5 and an empty weekend,
// the goals no longer agree and goalTotal becomes "25.0". Hiding it again does not switch
// goalIsSum back.
void CGamePlanLine::SetFullWeek(bool on) {
  fullWeek = on;
  if (tracking) {
    TrackAgainstMondayGoal();
  } else {
    goalIsSum = false;
  }
  if (goalIsSum) {
    UpdateGoalTotal();
  } else if (tracking) {
    goalTotal = GetGoal(0);
    UpdateTotals();
  }
}

// The order of the writes is the file format and must match Load field by field. The weekend flag
// is written whatever its value, so the archive's version must be above 160 for Load to take it
// back.
void CGamePlanLine::Save(velm::ArchiveWriter& archive) const {
  archive.WriteString(text);
  archive.WriteString(actualTotal);
  archive.WriteString(goalTotal);
  archive.WriteString(actualTotalText);
  archive.WriteString(goalTotalText);
  archive.WriteInt(percent);
  archive.WriteString(extraText);
  archive.WriteString(notes);
  archive.WriteBool(tracking);
  archive.WriteBool(goalIsSum);
  for (int day = 0; day < kWeekdays; ++day) {
    archive.WriteString(actual_[day]);
    archive.WriteString(goal_[day]);
  }
  for (int day = 0; day < kWeekendDays; ++day) {
    archive.WriteString(weekendActual_[day]);
    archive.WriteString(weekendGoal_[day]);
  }
  archive.WriteBool(fullWeek);
}

void CGamePlanLine::Load(velm::ArchiveReader& archive, int version) {
  text = archive.ReadString();
  actualTotal = archive.ReadString();
  goalTotal = archive.ReadString();
  actualTotalText = archive.ReadString();
  goalTotalText = archive.ReadString();
  percent = archive.ReadInt();
  extraText = archive.ReadString();
  notes = archive.ReadString();
  tracking = archive.ReadBool();
  goalIsSum = archive.ReadBool();
  for (int day = 0; day < kWeekdays; ++day) {
    actual_[day] = archive.ReadString();
    goal_[day] = archive.ReadString();
  }
  for (int day = 0; day < kWeekendDays; ++day) {
    weekendActual_[day] = archive.ReadString();
    weekendGoal_[day] = archive.ReadString();
  }
  // Up to version 160 a line ends before this flag, and reading it would swallow the start of
  // whatever follows. The field then keeps its value, true on a new line.
  if (version > 160) fullWeek = archive.ReadBool();
}
