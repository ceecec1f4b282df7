#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/grid_model.h"

class CWeekPage;
struct CRoleOutcome;
struct CWeekRole;

namespace velm {

// The printed form of the week's roles: one section per outcome, its role's
// title beside it, and one empty section for a role without outcomes.
// Columns: role, outcome number, outcome, action number, action, purpose;
// each number stands level with its text.
class RolesPrintRows : public GridModel {
 public:
  enum Column { kRole, kOutcomeNumber, kOutcome, kActionNumber, kAction, kPurpose };

  RolesPrintRows(const CWeekPage& week, const OutcomeDisplay& display) : week_(week), display_(display) {}

  static const std::vector<GridColumn>& Columns();

  int SectionCount(bool printing) const override;
  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  ColorRef Color(const GridCell& cell) const override;

 private:
  struct Located {
    const CWeekRole* role = nullptr;
    const CRoleOutcome* outcome = nullptr;
  };
  Located Locate(int s) const;

  const CWeekPage& week_;
  const OutcomeDisplay& display_;
};

}  // namespace velm
