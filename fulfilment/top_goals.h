#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/grid_model.h"

class CVELMDoc;

// The Top 12 Goals list: numbered goals, each an action of the plan, and on
// screen one empty row for a new goal while there are fewer than twelve.
// Typing on the empty row adds a goal, emptying a goal's text removes it
// from the list (its action stays in the plan) and other text replaces it.
// Goals past the twelfth in a plan are neither shown nor edited.
class TopGoals : public velm::GridModel {
 public:
  enum Column { kNumber, kGoal };
  static constexpr int kMostGoals = 12;
  static std::vector<velm::GridColumn> Columns();

  explicit TopGoals(CVELMDoc& doc) : doc_(doc) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  bool Enabled(const velm::GridCell& cell) const override { return cell.column == kGoal; }
  // A goal is at least two lines high.
  int MinLines(const velm::GridCell&) const override { return 2; }
  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;

 private:
  CVELMDoc& doc_;
};
