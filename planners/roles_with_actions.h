#pragma once

#include <optional>
#include <string>
#include <vector>

#include "planners/roles_grid.h"

struct CRoleOutcome;
struct CWeekRole;

namespace velm {

// What a row of the two action columns stands for. Level with each outcome
// of a role runs a block of rows: its actions, a row for a new action, a
// filler under an outcome without actions, and a separator. One closing row
// ends the section, level with the row for a new outcome.
struct ActionRow {
  enum class Kind { Action, NewAction, Filler, Separator, Closing };
  Kind kind = Kind::Closing;
  int outcome = -1;
  // The action's position in its outcome; for the new-action row, the action count.
  int position = -1;
};

// What the Roles Capture with Actions grid shows and does over a week's
// roles: a section per role and an empty one for a new role. The outcome
// columns hold outcome k in item 2k, separators in the odd items and a row
// for a new outcome last. Every edit of a linked outcome reaches its block.
class RolesWithActions : public RolesGrid {
 public:
  RolesWithActions(Plan& plan, CWeekPage& week, OutcomeDisplay& display, GridServices& services, Time shown)
      : RolesGrid(plan, week, RoleMenus::Screen::WithActions, display, services, shown) {}

  // The edges, "Roles", "Pri" and "Actions", "Pri", "Outcomes" and "Purpose".
  static const std::vector<GridColumn>& Columns();

  int SectionCount(bool printing) const override;
  int ItemCount(int s, int column, bool printing) const override;
  // The shown text, also for editing, less the "(C) " mark then.
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  ColorRef Color(const GridCell& cell) const override;
  bool Enabled(const GridCell& cell) const override;
  // A changed height moves every column of the section.
  GridResult EndEdit(const GridCell& cell, const std::string& text) override;
  // The number pop-up of an outcome or an action; a click on a row without
  // its record is refused, one on a separator ignored.
  GridResult RefuseMenu(const GridCell& cell) const override;
  std::optional<PopupMenu> CellMenu(const GridCell& cell) const override;

  CWeekRole* Role(int s) const;
  // Outcome k of the role of section s.
  CRoleOutcome* Outcome(int s, int k) const;
  ActionRow LocateActionRow(int s, int i) const;
  // The rows of outcome k's block in the action columns.
  static int BlockRows(const CRoleOutcome& outcome);

 protected:
  MenuTarget MenuAt(const GridCell& cell) const override;
  // A linked outcome's block renumbers its action at the same position too.
  GridResult ApplyNumber(const GridCell& cell, int command) override;

 private:
  // What a click on "Pri" leads to: the pop-up, string 4 or 5 where the
  // row's record is missing, or nothing.
  enum class NumberClick { Menu, NeedsOutcome, NeedsAction, Ignored };
  NumberClick ClickOnNumber(const GridCell& cell) const;
  void EditOutcome(CWeekRole& role, int s, int k, const std::string& text);
  void EditPurpose(CWeekRole& role, int k, const std::string& text);
  void EditAction(CWeekRole& role, const ActionRow& row, const std::string& text);
};

}  // namespace velm
