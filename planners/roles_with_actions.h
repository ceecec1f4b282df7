#pragma once

#include <optional>
#include <string>

#include "core/palette_colors.h"
#include "core/planner_dialogs.h"
#include "planners/role_outcomes.h"

class CWeekPage;
struct CRoleOutcome;
struct CWeekRole;
struct Plan;

// The columns of the Roles Capture with Actions grid, left to right.
enum class RolesColumn { LeftEdge, Role, ActionNumber, Action, OutcomeNumber, Outcome, Purpose, RightEdge };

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
class RolesWithActions {
 public:
  enum class Change { None, Cell, All };
  // A "Pri" click on a row without its record: string 4 or 5, or nothing at all.
  enum class Refusal { None = 0, NeedsOutcome = 4, NeedsAction = 5, Ignored = -1 };

  RolesWithActions(Plan& plan, CWeekPage& week) : plan_(plan), week_(week) {}

  int SectionCount() const;
  CWeekRole* Role(int s) const;
  // Outcome k of the role of section s.
  CRoleOutcome* Outcome(int s, int k) const;
  int ItemCount(int s, RolesColumn column) const;
  ActionRow LocateActionRow(int s, int i) const;
  // The rows of outcome k's block in the action columns.
  static int BlockRows(const CRoleOutcome& outcome);

  // The shown text, also for editing, less the "(C) " mark then.
  std::optional<std::string> Text(int s, RolesColumn column, int i, const RolesDisplay& display, bool forEdit) const;
  ColorRef Color(int s, RolesColumn column, int i) const;
  bool Enabled(int s, RolesColumn column, int i) const;

  Change EndEdit(int s, RolesColumn column, int i, const std::string& text, const RolesDisplay& display);

  Refusal NumberRefusal(int s, RolesColumn column, int i) const;
  // The number pop-up of an outcome or an action; the chosen command, 0 for none.
  int TrackNumberMenu(int s, RolesColumn column, int i, velm::PopupMenuTracker& menus, velm::MenuPoint at);
  // A linked outcome's block renumbers its action at the same position too.
  void ApplyNumber(int s, RolesColumn column, int i, int commandId);

 private:
  bool EditOutcome(CWeekRole& role, int s, int k, const std::string& text, bool showNickNames);
  bool EditPurpose(CWeekRole& role, int k, const std::string& text);
  bool EditAction(CWeekRole& role, const ActionRow& row, const std::string& text);

  Plan& plan_;
  CWeekPage& week_;
};
