/*
 * Shows a week's roles as sections in which outcomes and their actions run side by side, and
 * writes edits back into the week. The outcome columns find their record by arithmetic on the item
 * index, while the action columns search through LocateActionRow, because block heights vary with
 * the action count. No located row is kept between calls, so each call reads the week as it
 * stands. The number pop-up's refusal, building and command all rest on ClickOnNumber. Action
 * changes are made in the role's outcome first and then repeated on a linked block.
 */
#include "planners/roles_with_actions.h"

#include "core/linked_outcome.h"
#include "core/plan.h"
#include "planners/role_outcomes.h"
#include "resources/string_table.h"

namespace velm {
namespace {

constexpr auto kFromOutcome = LinkedOutcome::Edited::Outcome;

// Takes null, since the row for a new outcome has no record. A done outcome without a link does
// not count, so it is not greyed and stays open to editing.
bool IsDoneLink(const CRoleOutcome* outcome) { return outcome && outcome->linked && outcome->done; }

RolesColumn ColumnOf(const GridCell& cell) { return static_cast<RolesColumn>(cell.column); }

GridColumn Column(RolesColumn column, const char* title, ColumnWidth width, CellClick click) {
  return {static_cast<int>(column), title, width, CellKind::Text, click};
}

}  // namespace

const std::vector<GridColumn>& RolesWithActions::Columns() {
  static const std::vector<GridColumn> columns{
      Column(RolesColumn::LeftEdge, "", ColumnWidth::Fixed(4), CellClick::Select),
      Column(RolesColumn::Role, "Roles", ColumnWidth::Share(20), CellClick::RichEdit),
      Column(RolesColumn::ActionNumber, "Pri", ColumnWidth::Fixed(30), CellClick::Menu),
      Column(RolesColumn::Action, "Actions", ColumnWidth::Share(32), CellClick::RichEdit),
      Column(RolesColumn::OutcomeNumber, "Pri", ColumnWidth::Fixed(30), CellClick::Menu),
      Column(RolesColumn::Outcome, "Outcomes", ColumnWidth::Share(25), CellClick::RichEdit),
      Column(RolesColumn::Purpose, "Purpose", ColumnWidth::Share(23), CellClick::RichEdit),
      Column(RolesColumn::RightEdge, "", ColumnWidth::Fixed(4), CellClick::Select),
  };
  return columns;
}

// Three roles give sections 0 to 3; the last has no role, which is why the methods below test
// Role(s) for null.
int RolesWithActions::SectionCount(bool) const { return week().GetRoleCount() + 1; }

CWeekRole* RolesWithActions::Role(int s) const { return week().GetRoleAt(s); }

CRoleOutcome* RolesWithActions::Outcome(int s, int k) const {
  const CWeekRole* role = Role(s);
  return role ? role->GetOutcomeAt(k) : nullptr;
}

// Two actions take 4 rows: both actions, the new-action row and the separator. No actions take 3,
// the filler standing between the new-action row and the separator. LocateActionRow relies on this
// same count, so the two must change together.
int RolesWithActions::BlockRows(const CRoleOutcome& outcome) {
  const int actions = outcome.GetActionCount();
  return actions + 2 + (actions == 0 ? 1 : 0);
}

int RolesWithActions::ItemCount(int s, int column, bool) const {
  const CWeekRole* role = Role(s);
  const int outcomes = role ? role->GetOutcomeCount() : 0;
  switch (static_cast<RolesColumn>(column)) {
    case RolesColumn::OutcomeNumber:
    case RolesColumn::Outcome:
    case RolesColumn::Purpose:
      // Two outcomes give 5 items: the outcomes at 0 and 2, separators at 1 and 3, and the
      // new-outcome row at 4.
      return 2 * outcomes + 1;
    case RolesColumn::ActionNumber:
    case RolesColumn::Action: {
      // Starts at 1 for the closing row. Outcomes with two and no actions give 1 + 4 + 3 = 8 rows;
      // without a role the loop does not run, so the null role is not read.
      int rows = 1;
      for (int k = 0; k < outcomes; ++k) rows += BlockRows(*role->GetOutcomeAt(k));
      return rows;
    }
    default:
      return 1;
  }
}

// Walks the blocks from the top, with start as the first row of block k. For outcomes with two and
// no actions, row 5 lies past the first block's rows 0 to 3, so start becomes 4 and j is 1: the
// filler of outcome 1. Row 7 is past both blocks and comes back as Closing, as does a negative row
// or a section without a role.
ActionRow RolesWithActions::LocateActionRow(int s, int i) const {
  const CWeekRole* role = Role(s);
  if (!role || i < 0) return {};
  int start = 0;
  for (int k = 0; k < role->GetOutcomeCount(); ++k) {
    const CRoleOutcome& outcome = *role->GetOutcomeAt(k);
    const int rows = BlockRows(outcome);
    if (i < start + rows) {
      const int j = i - start;
      const int actions = outcome.GetActionCount();
      if (j < actions) return {ActionRow::Kind::Action, k, j};
      if (j == actions) return {ActionRow::Kind::NewAction, k, actions};
      // With actions present the only row left here is the last, so Filler arises only for an
      // outcome without actions.
      return {j == rows - 1 ? ActionRow::Kind::Separator : ActionRow::Kind::Filler, k, -1};
    }
    start += rows;
  }
  return {};
}

std::optional<std::string> RolesWithActions::Text(const GridCell& cell, bool forEdit) const {
  const auto [s, column, i] = cell;
  const CWeekRole* role = Role(s);
  if (!role) return std::nullopt;
  // Stays null on odd items, so separators show no text in the outcome columns. The action columns
  // follow a different row pattern and do not use it.
  const CRoleOutcome* outcome = i % 2 == 0 ? role->GetOutcomeAt(i / 2) : nullptr;
  switch (ColumnOf(cell)) {
    case RolesColumn::Role:
      if (i == 0) return role->title;
      return std::nullopt;
    case RolesColumn::OutcomeNumber:
      if (outcome) return outcome->FormatNumber();
      return std::nullopt;
    case RolesColumn::Outcome:
      // The mark is left out when editing, because it would otherwise come back through EndEdit as
      // part of the typed text.
      if (outcome) return ShownRoleOutcome(*outcome, display().ShowNickNames(), display().indicators && !forEdit);
      return std::nullopt;
    case RolesColumn::Purpose:
      if (outcome) return outcome->purpose;
      return std::nullopt;
    case RolesColumn::ActionNumber:
    case RolesColumn::Action: {
      const ActionRow row = LocateActionRow(s, i);
      if (row.kind != ActionRow::Kind::Action) return std::nullopt;
      const CRoleAction& action = *role->GetOutcomeAt(row.outcome)->GetActionAt(row.position);
      return ColumnOf(cell) == RolesColumn::Action ? action.text : action.FormatNumber();
    }
    default:
      return std::nullopt;
  }
}

ColorRef RolesWithActions::Color(const GridCell& cell) const {
  const auto [s, column, i] = cell;
  const bool separator = i % 2 == 1;
  switch (ColumnOf(cell)) {
    case RolesColumn::LeftEdge:
    case RolesColumn::RightEdge:
      return kPaletteBlack;
    case RolesColumn::Outcome:
    case RolesColumn::Purpose:
      if (separator) return kPaletteDarkGrey;
      // The row for a new outcome has no record, so it gets the pale yellow that also keeps it
      // enabled.
      return IsDoneLink(Outcome(s, i / 2)) ? kPaletteGrey : kPalettePaleYellow;
    case RolesColumn::OutcomeNumber:
      if (separator) return kPaletteDarkGrey;
      return IsDoneLink(Outcome(s, i / 2)) ? kPaletteGrey : kPaletteWhite;
    case RolesColumn::ActionNumber:
    case RolesColumn::Action: {
      const ActionRow row = LocateActionRow(s, i);
      const CRoleOutcome* outcome = Outcome(s, row.outcome);
      switch (row.kind) {
        case ActionRow::Kind::Action: {
          // Either the outcome or the action being done is enough to grey the row, but only under
          // a link. A done action of an unlinked outcome stays white.
          const bool done = outcome->done || outcome->GetActionAt(row.position)->done;
          return outcome->linked && done ? kPaletteGrey : kPaletteWhite;
        }
        case ActionRow::Kind::NewAction:
          return IsDoneLink(outcome) ? kPaletteGrey : kPaletteWhite;
        case ActionRow::Kind::Filler:
        case ActionRow::Kind::Separator:
          return kPaletteDarkGrey;
        case ActionRow::Kind::Closing:
          return kPaletteWhite;
      }
      return kPaletteWhite;
    }
    default:
      return kPaletteWhite;
  }
}

// Derived from the colour, so a new colour in Color can also change which cells accept edits. The
// edges are ruled out by column because their black is neither of the two greys tested.
bool RolesWithActions::Enabled(const GridCell& cell) const {
  if (ColumnOf(cell) == RolesColumn::LeftEdge || ColumnOf(cell) == RolesColumn::RightEdge) return false;
  const ColorRef color = Color(cell);
  return color != kPaletteDarkGrey && color != kPaletteGrey;
}

// Rows of one column stand level with rows of others, so any edit lays the
// section out again; a role made in the empty section, the last, or one that
// goes leaves the sections before it as they were.
GridResult RolesWithActions::EndEdit(const GridCell& cell, const std::string& text) {
  const auto [s, column, i] = cell;
  bool roleMade = false;
  // May make the role when the edit falls in the empty section. The flag is not needed afterwards,
  // as the whole section is refreshed either way.
  CWeekRole* role = RoleToEdit(week(), s, text, roleMade);
  if (!role) return {};
  switch (ColumnOf(cell)) {
    case RolesColumn::Role:
      if (i == 0) role->title = text;
      break;
    case RolesColumn::Outcome:
      if (i % 2 == 0) EditOutcome(*role, s, i / 2, text);
      break;
    case RolesColumn::Purpose:
      if (i % 2 == 0) EditPurpose(*role, i / 2, text);
      break;
    case RolesColumn::Action:
      // The row is located only after RoleToEdit, so a role made just now is already counted. In a
      // role without outcomes row 0 is the closing row, which lets an action be typed there
      // directly.
      EditAction(*role, LocateActionRow(s, i), text);
      break;
    default:
      break;
  }
  return GridResult::Redraw(Refresh::Section);
}

void RolesWithActions::EditOutcome(CWeekRole& role, int s, int k, const std::string& text) {
  bool made = false;
  CRoleOutcome* outcome = OutcomeToEdit(role, k, text, made);
  if (!outcome) return;
  const bool nickNames = display().ShowNickNames();
  // The name not on screen: clearing the nickname of an outcome that still has its full text must
  // not delete it. Deletion needs the typed text, the purpose and this name all empty.
  const std::string& other = nickNames ? outcome->text : outcome->nickName;
  if (text.empty() && outcome->purpose.empty() && other.empty()) {
    DeleteRoleOutcome(plan(), week(), s, k);
    return;
  }
  TypeRoleOutcome(plan(), *outcome, text, nickNames);
}

// Clearing a purpose does not go through the deletion test that EditOutcome makes.
void RolesWithActions::EditPurpose(CWeekRole& role, int k, const std::string& text) {
  bool made = false;
  if (CRoleOutcome* outcome = OutcomeToEdit(role, k, text, made)) SetRolePurpose(plan(), *outcome, text);
}

// Actions pair with the block's by position, whatever their numbers.
void RolesWithActions::EditAction(CWeekRole& role, const ActionRow& row, const std::string& text) {
  if (row.kind == ActionRow::Kind::Closing) {
    // Typing in the closing row makes an outcome that has only this action, with its own text left
    // for later. Empty text makes nothing.
    if (!text.empty()) role.AddOutcome().AddAction().text = text;
    return;
  }
  if (row.kind != ActionRow::Kind::Action && row.kind != ActionRow::Kind::NewAction) return;
  CRoleOutcome& outcome = *role.GetOutcomeAt(row.outcome);
  auto link = LinkedOutcome::OfOutcome(outcome, plan());
  CRoleAction* action = outcome.GetActionAt(row.position);
  // On the new-action row the position equals the action count, so no action is found. Once one is
  // appended, the same position names it.
  if (!action) {
    if (text.empty()) return;
    action = &outcome.AddAction();
    // The block gets its counterpart now, so that CopyAction below has an action at this position
    // to write to.
    if (link) link->AddAction(kFromOutcome);
  }
  const int position = row.position;
  if (text.empty()) {
    outcome.RemoveActionAt(position);
    // Both sides drop the same position. If the block kept its action 1 after the outcome lost its
    // own, the outcome's old action 2 would pair with it.
    if (link) link->RemoveActionAt(kFromOutcome, position);
    return;
  }
  // Set before CopyAction, which carries the outcome's side over to the block.
  action->text = text;
  if (link) link->CopyAction(kFromOutcome, position);
}

// Sorts a click by what its row holds. A missing role is tested first and asks for an outcome in
// either number column. In the action column of a role without outcomes the click is ignored;
// otherwise each row that holds no action asks for one.
RolesWithActions::NumberClick RolesWithActions::ClickOnNumber(const GridCell& cell) const {
  const auto [s, column, i] = cell;
  const CWeekRole* role = Role(s);
  if (!role) return NumberClick::NeedsOutcome;
  if (ColumnOf(cell) == RolesColumn::OutcomeNumber) {
    if (i % 2 == 1) return NumberClick::Ignored;
    return role->GetOutcomeAt(i / 2) ? NumberClick::Menu : NumberClick::NeedsOutcome;
  }
  if (ColumnOf(cell) != RolesColumn::ActionNumber || role->GetOutcomeCount() == 0) return NumberClick::Ignored;
  return LocateActionRow(s, i).kind == ActionRow::Kind::Action ? NumberClick::Menu : NumberClick::NeedsAction;
}

GridResult RolesWithActions::RefuseMenu(const GridCell& cell) const {
  switch (ClickOnNumber(cell)) {
    case NumberClick::NeedsOutcome:
      return GridResult::Refused(std::string(strings::Load(4)));
    case NumberClick::NeedsAction:
      return GridResult::Refused(std::string(strings::Load(5)));
    default:
      return {};
  }
}

std::optional<PopupMenu> RolesWithActions::CellMenu(const GridCell& cell) const {
  if (ClickOnNumber(cell) != NumberClick::Menu) return std::nullopt;
  // The Menu result has already shown that the role and the numbered record exist, so the lookups
  // here need no null tests.
  if (ColumnOf(cell) == RolesColumn::OutcomeNumber) return Role(cell.s)->NumberMenu(cell.i / 2);
  const ActionRow row = LocateActionRow(cell.s, cell.i);
  return Outcome(cell.s, row.outcome)->NumberMenu(row.position);
}

GridResult RolesWithActions::ApplyNumber(const GridCell& cell, int command) {
  if (ClickOnNumber(cell) != NumberClick::Menu) return {};
  if (ColumnOf(cell) == RolesColumn::OutcomeNumber) {
    Role(cell.s)->ApplyNumber(cell.i / 2, command);
  } else {
    // Located before the renumbering, so the outcome and its block both receive the position that
    // was clicked.
    const ActionRow row = LocateActionRow(cell.s, cell.i);
    CRoleOutcome& outcome = *Outcome(cell.s, row.outcome);
    outcome.ApplyNumber(row.position, command);
    if (auto link = LinkedOutcome::OfOutcome(outcome, plan())) {
      link->ApplyActionNumber(kFromOutcome, row.position, command);
    }
  }
  return GridResult{Refresh::All};
}

RolesGrid::MenuTarget RolesWithActions::MenuAt(const GridCell& cell) const {
  if (ColumnOf(cell) == RolesColumn::Role) return {MenuKind::Role, 0};
  // The role column is answered first because its items do not alternate with separators.
  if (cell.i % 2 == 1) return {};
  if (ColumnOf(cell) == RolesColumn::Outcome) return {MenuKind::Outcome, cell.i / 2};
  if (ColumnOf(cell) == RolesColumn::Purpose) return {MenuKind::Purpose, cell.i / 2};
  return {};
}

}  // namespace velm
