#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/grid_model.h"
#include "platform/dates.h"

class CVELMBlock;
class CVELMProject;
struct Plan;

// Screen 902: every project's key results (its must-outcome blocks flagged
// as key results) with the time scheduled for each, week by week.
namespace velm {

// A project with key results, then one row per key result.
struct KeyResultRow {
  const CVELMProject* project = nullptr;
  // Null on the project's own row.
  const CVELMBlock* block = nullptr;
};
std::vector<KeyResultRow> KeyResultRows(const Plan& plan);

// The weeks from the earliest start of a project with key results to the
// later of now and the latest such project's end, counted by calendar
// days so that a change of the clocks neither loses a week nor moves one
// off its Sunday. No such project: no weeks.
struct KeyResultWeeks {
  Time first = 0;
  int count = 0;

  Time WeekStart(int week) const { return AddDays(first, 7 * week); }
  // "3/1 - 3/7".
  std::string Title(int week) const;
};
KeyResultWeeks KeyResultWeekRange(const Plan& plan, Time now);

// The week columns of the grid and of the header over it, 80 pixels each
// (wider where a larger font needs it to show a title whole); the header
// ends with one untitled column more.
inline constexpr int kKeyResultWeekWidth = 80;
std::vector<GridColumn> KeyResultWeekColumns(const KeyResultWeeks& weeks, bool header);
// Both scroll over the weeks and 150 pixels more.
int KeyResultWeeksWidth(const KeyResultWeeks& weeks);

// The list left of the grid: "Pri" and "Key Result", read only.
class KeyResultList : public GridModel {
 public:
  enum Column { kNumber, kKeyResult };

  explicit KeyResultList(const Plan& plan) : rows_(KeyResultRows(plan)) {}
  static std::vector<GridColumn> Columns();

  int SectionCount(bool) const override { return static_cast<int>(rows_.size()); }
  int ItemCount(int, int, bool) const override { return 1; }
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Enabled(const GridCell&) const override { return false; }
  ColorRef Color(const GridCell& cell) const override;

 private:
  std::vector<KeyResultRow> rows_;
};

// The grid: each key result's scheduled time on the first day of each week.
class KeyResultWeekGrid : public GridModel {
 public:
  KeyResultWeekGrid(const Plan& plan, const KeyResultWeeks& weeks) : rows_(KeyResultRows(plan)), weeks_(weeks) {}

  const KeyResultWeeks& weeks() const { return weeks_; }
  int SectionCount(bool) const override { return static_cast<int>(rows_.size()); }
  int ItemCount(int, int, bool) const override { return 1; }
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Enabled(const GridCell&) const override { return false; }

 private:
  std::vector<KeyResultRow> rows_;
  KeyResultWeeks weeks_;
};

}  // namespace velm
