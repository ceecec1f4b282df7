/*
 * Shows each role beside a plain list of its outcomes, where item i is outcome i with no
 * separators. The screen's extra section and extra row have no record, and the lookups answer them
 * with null. EndEdit makes the missing role before the missing outcome, since the outcome must
 * belong to a role, and then reports how much has to be redrawn.
 */
#include "planners/roles_with_outcomes.h"

#include "core/week_page.h"
#include "planners/role_outcomes.h"

namespace velm {
namespace {

constexpr int kRole = static_cast<int>(RolesColumn::Role);
constexpr int kOutcome = static_cast<int>(RolesColumn::Outcome);

}  // namespace

const std::vector<GridColumn>& RolesWithOutcomes::Columns() {
  static const std::vector<GridColumn> columns{
      {kRole, "Roles", ColumnWidth::Share(32), CellKind::Text, CellClick::RichEdit, "", 0, true, 2},
      {kOutcome, "Outcomes", ColumnWidth::Share(67), CellKind::Text, CellClick::RichEdit},
  };
  return columns;
}

int RolesWithOutcomes::SectionCount(bool printing) const { return week().GetRoleCount() + (printing ? 0 : 1); }

int RolesWithOutcomes::ItemCount(int s, int column, bool printing) const {
  const CWeekRole* role = week().GetRoleAt(s);
  if (column != kOutcome || !role) return 1;
  // Three outcomes give 4 items on screen and 3 in print; a section without a role has 1 in either
  // case.
  return role->GetOutcomeCount() + (printing ? 0 : 1);
}

std::optional<std::string> RolesWithOutcomes::Text(const GridCell& cell, bool forEdit) const {
  const CWeekRole* role = week().GetRoleAt(cell.s);
  if (!role) return std::nullopt;
  if (cell.column == kRole) return role->title;
  const CRoleOutcome* outcome = role->GetOutcomeAt(cell.i);
  if (cell.column != kOutcome || !outcome) return std::nullopt;
  return ShownRoleOutcome(*outcome, display().ShowNickNames(), display().indicators && !forEdit);
}

ColorRef RolesWithOutcomes::Color(const GridCell& cell) const {
  if (cell.column == kRole) return kPaletteWhite;
  const CWeekRole* role = week().GetRoleAt(cell.s);
  const CRoleOutcome* outcome = role ? role->GetOutcomeAt(cell.i) : nullptr;
  return outcome && outcome->linked && outcome->done ? kPaletteGrey : kPalettePaleYellow;
}

// Only a linked, done outcome is grey, so this alone locks a cell; the role column is white
// throughout.
bool RolesWithOutcomes::Enabled(const GridCell& cell) const { return Color(cell) != kPaletteGrey; }

// A role made in the empty section, the last, leaves the sections before it
// as they were; an outcome made in the row for a new one adds a row below it.
GridResult RolesWithOutcomes::EndEdit(const GridCell& cell, const std::string& text) {
  bool roleMade = false;
  CWeekRole* role = RoleToEdit(week(), cell.s, text, roleMade);
  if (!role) return {};
  bool outcomeMade = false;
  if (cell.column == kRole) role->title = text;
  if (cell.column == kOutcome) {
    if (CRoleOutcome* outcome = OutcomeToEdit(*role, cell.i, text, outcomeMade)) {
      TypeRoleOutcome(plan(), *outcome, text, display().ShowNickNames());
    }
  }
  // Tested first, because one edit in the empty section's outcome column can make both a role and
  // an outcome, and the wider refresh must win.
  if (roleMade) return GridResult{Refresh::Section};
  return GridResult{outcomeMade ? Refresh::FromCell : Refresh::Cell};
}

RolesGrid::MenuTarget RolesWithOutcomes::MenuAt(const GridCell& cell) const {
  if (cell.column == kRole) return {MenuKind::Role, 0};
  // In the row for a new outcome this index equals the outcome count.
  if (cell.column == kOutcome) return {MenuKind::Outcome, cell.i};
  return {};
}

}  // namespace velm
