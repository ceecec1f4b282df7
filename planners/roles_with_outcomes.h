#pragma once

#include <optional>
#include <string>
#include <vector>

#include "planners/roles_grid.h"

namespace velm {

// What the Roles Capture grid shows and does over a week's roles: a section
// per role, each title beside its outcomes, one row each; on screen one more
// row for a new outcome and one more section for a new role. Clearing a
// text keeps the role or outcome; linked outcomes keep their blocks in step.
class RolesWithOutcomes : public RolesGrid {
 public:
  RolesWithOutcomes(Plan& plan, CWeekPage& week, OutcomeDisplay& display, GridServices& services, Time shown)
      : RolesGrid(plan, week, RoleMenus::Screen::OutcomesOnly, display, services, shown) {}

  // "Roles" (two lines at least) beside "Outcomes".
  static const std::vector<GridColumn>& Columns();

  int SectionCount(bool printing) const override;
  int ItemCount(int s, int column, bool printing) const override;
  // The shown text, also for editing, less the "(C) " mark then.
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  ColorRef Color(const GridCell& cell) const override;
  bool Enabled(const GridCell& cell) const override;
  GridResult EndEdit(const GridCell& cell, const std::string& text) override;

 protected:
  MenuTarget MenuAt(const GridCell& cell) const override;
};

}  // namespace velm
