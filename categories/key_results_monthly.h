#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "categories/monthly_matrix.h"
#include "core/grid_model.h"
#include "platform/dates.h"

class CVELMProject;
struct Plan;

namespace velm {

// The column of a By When date among the twelve months from today's
// (0: today's month); none for a date outside them.
std::optional<int> MonthColumnOf(Time byWhen, Time today);

// Screen 904: the chosen project's dated blocks in the month columns of
// their By When dates, by nick name or by outcome, grey when accomplished.
// The cells are taken when the model is made and when nick names switch;
// no project shows none. Its columns are titled from the month it filled at.
class KeyResultsMonthly : public GridModel {
 public:
  // projectId -1: no project chosen.
  KeyResultsMonthly(const Plan& plan, std::int32_t projectId, std::int32_t& nickNames);

  int firstMonth() const { return firstMonth_; }
  // The project shown, null for none.
  const CVELMProject* project() const;

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  ColorRef Color(const GridCell& cell) const override;
  std::optional<PopupMenu> RowsMenu(const std::vector<GridCell>& rows) const override;
  GridResult RunRowsCommand(const std::vector<GridCell>& rows, int command) override;

 private:
  void Fill();

  const Plan& plan_;
  std::int32_t projectId_;
  OutcomeDisplay display_;
  CMonthlyMatrix matrix_;
  int firstMonth_ = 1;
};

}  // namespace velm
