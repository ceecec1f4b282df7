#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/grid_model.h"

class CAction;
class CActionStore;
struct CMonthRecord;

namespace velm {

// One of a month's two lists, edited in place: text typed into the empty
// row after the entries adds one, clearing an entry's text removes it from
// the month (its action stays in the plan). "Monthly Outcomes" are pale
// yellow, and grey and closed to edits once done; "Achievements" are white.
class MonthList : public GridModel {
 public:
  enum class Kind { Outcomes, Achievements };

  MonthList(CActionStore& actions, CMonthRecord& month, Kind kind) : actions_(actions), month_(month), kind_(kind) {}

  // The list's one column; an entry takes two lines at least.
  static std::vector<GridColumn> Columns(Kind kind);

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Enabled(const GridCell& cell) const override;
  ColorRef Color(const GridCell& cell) const override;
  GridResult EndEdit(const GridCell& cell, const std::string& text) override;

 private:
  int Count() const;
  CAction* Entry(int i) const;

  CActionStore& actions_;
  CMonthRecord& month_;
  Kind kind_;
};

}  // namespace velm
