#include "planners/roles_with_actions.h"

#include "core/linked_outcome.h"
#include "core/plan.h"
#include "planners/role_outcomes.h"

namespace {

constexpr auto kFromOutcome = LinkedOutcome::Edited::Outcome;

bool IsDoneLink(const CRoleOutcome* outcome) { return outcome && outcome->linked && outcome->done; }

}  // namespace

int RolesWithActions::SectionCount() const { return week_.GetRoleCount() + 1; }

CWeekRole* RolesWithActions::Role(int s) const { return week_.GetRoleAt(s); }

CRoleOutcome* RolesWithActions::Outcome(int s, int k) const {
  const CWeekRole* role = Role(s);
  return role ? role->GetOutcomeAt(k) : nullptr;
}

int RolesWithActions::BlockRows(const CRoleOutcome& outcome) {
  const int actions = outcome.GetActionCount();
  return actions + 2 + (actions == 0 ? 1 : 0);
}

int RolesWithActions::ItemCount(int s, RolesColumn column) const {
  const CWeekRole* role = Role(s);
  const int outcomes = role ? role->GetOutcomeCount() : 0;
  switch (column) {
    case RolesColumn::OutcomeNumber:
    case RolesColumn::Outcome:
    case RolesColumn::Purpose: return 2 * outcomes + 1;
    case RolesColumn::ActionNumber:
    case RolesColumn::Action: {
      int rows = 1;
      for (int k = 0; k < outcomes; ++k) rows += BlockRows(*role->GetOutcomeAt(k));
      return rows;
    }
    default: return 1;
  }
}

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
      return {j == rows - 1 ? ActionRow::Kind::Separator : ActionRow::Kind::Filler, k, -1};
    }
    start += rows;
  }
  return {};
}

std::optional<std::string> RolesWithActions::Text(int s, RolesColumn column, int i, const RolesDisplay& display,
                                                  bool forEdit) const {
  const CWeekRole* role = Role(s);
  if (!role) return std::nullopt;
  const CRoleOutcome* outcome = i % 2 == 0 ? role->GetOutcomeAt(i / 2) : nullptr;
  switch (column) {
    case RolesColumn::Role:
      if (i == 0) return role->title;
      return std::nullopt;
    case RolesColumn::OutcomeNumber:
      if (outcome) return outcome->FormatNumber();
      return std::nullopt;
    case RolesColumn::Outcome:
      if (outcome) return ShownRoleOutcome(*outcome, display.showNickNames, display.indicators && !forEdit);
      return std::nullopt;
    case RolesColumn::Purpose:
      if (outcome) return outcome->purpose;
      return std::nullopt;
    case RolesColumn::ActionNumber:
    case RolesColumn::Action: {
      const ActionRow row = LocateActionRow(s, i);
      if (row.kind != ActionRow::Kind::Action) return std::nullopt;
      const CRoleAction& action = *role->GetOutcomeAt(row.outcome)->GetActionAt(row.position);
      return column == RolesColumn::Action ? action.text : action.FormatNumber();
    }
    default: return std::nullopt;
  }
}

ColorRef RolesWithActions::Color(int s, RolesColumn column, int i) const {
  const bool separator = i % 2 == 1;
  switch (column) {
    case RolesColumn::LeftEdge:
    case RolesColumn::RightEdge: return kPaletteBlack;
    case RolesColumn::Outcome:
    case RolesColumn::Purpose:
      if (separator) return kPaletteDarkGrey;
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
          const bool done = outcome->done || outcome->GetActionAt(row.position)->done;
          return outcome->linked && done ? kPaletteGrey : kPaletteWhite;
        }
        case ActionRow::Kind::NewAction: return IsDoneLink(outcome) ? kPaletteGrey : kPaletteWhite;
        case ActionRow::Kind::Filler:
        case ActionRow::Kind::Separator: return kPaletteDarkGrey;
        case ActionRow::Kind::Closing: return kPaletteWhite;
      }
      return kPaletteWhite;
    }
    default: return kPaletteWhite;
  }
}

bool RolesWithActions::Enabled(int s, RolesColumn column, int i) const {
  if (column == RolesColumn::LeftEdge || column == RolesColumn::RightEdge) return false;
  const ColorRef color = Color(s, column, i);
  return color != kPaletteDarkGrey && color != kPaletteGrey;
}

RolesWithActions::Change RolesWithActions::EndEdit(int s, RolesColumn column, int i, const std::string& text,
                                                   const RolesDisplay& display) {
  bool whole = false;
  CWeekRole* role = RoleToEdit(week_, s, text, whole);
  if (!role) return Change::None;
  switch (column) {
    case RolesColumn::Role:
      if (i == 0) role->title = text;
      break;
    case RolesColumn::Outcome:
      if (i % 2 == 0) whole = EditOutcome(*role, s, i / 2, text, display.showNickNames) || whole;
      break;
    case RolesColumn::Purpose:
      if (i % 2 == 0) whole = EditPurpose(*role, i / 2, text) || whole;
      break;
    case RolesColumn::Action: whole = EditAction(*role, LocateActionRow(s, i), text) || whole; break;
    default: break;
  }
  return whole ? Change::All : Change::Cell;
}

// True when outcomes came or went.
bool RolesWithActions::EditOutcome(CWeekRole& role, int s, int k, const std::string& text, bool showNickNames) {
  bool whole = false;
  CRoleOutcome* outcome = OutcomeToEdit(role, k, text, whole);
  if (!outcome) return false;
  const std::string& other = showNickNames ? outcome->text : outcome->nickName;
  if (text.empty() && outcome->purpose.empty() && other.empty()) {
    DeleteRoleOutcome(plan_, week_, s, k);
    return true;
  }
  TypeRoleOutcome(plan_, *outcome, text, showNickNames);
  return whole;
}

bool RolesWithActions::EditPurpose(CWeekRole& role, int k, const std::string& text) {
  bool whole = false;
  CRoleOutcome* outcome = OutcomeToEdit(role, k, text, whole);
  if (!outcome) return false;
  SetRolePurpose(plan_, *outcome, text);
  return whole;
}

// Actions pair with the block's by position, whatever their numbers.
bool RolesWithActions::EditAction(CWeekRole& role, const ActionRow& row, const std::string& text) {
  if (row.kind == ActionRow::Kind::Closing) {
    if (text.empty()) return false;
    role.AddOutcome().AddAction().text = text;
    return true;
  }
  if (row.kind != ActionRow::Kind::Action && row.kind != ActionRow::Kind::NewAction) return false;
  CRoleOutcome& outcome = *role.GetOutcomeAt(row.outcome);
  auto link = LinkedOutcome::OfOutcome(outcome, plan_);
  bool whole = false;
  CRoleAction* action = outcome.GetActionAt(row.position);
  if (!action) {
    if (text.empty()) return false;
    action = &outcome.AddAction();
    if (link) link->AddAction(kFromOutcome);
    whole = true;
  }
  const int position = row.position;
  if (text.empty()) {
    outcome.RemoveActionAt(position);
    if (link) link->RemoveActionAt(kFromOutcome, position);
    return true;
  }
  action->text = text;
  if (link) link->CopyAction(kFromOutcome, position);
  return whole;
}

RolesWithActions::Refusal RolesWithActions::NumberRefusal(int s, RolesColumn column, int i) const {
  const CWeekRole* role = Role(s);
  if (!role) return Refusal::NeedsOutcome;
  if (column == RolesColumn::OutcomeNumber) {
    if (i % 2 == 1) return Refusal::Ignored;
    return role->GetOutcomeAt(i / 2) ? Refusal::None : Refusal::NeedsOutcome;
  }
  if (column != RolesColumn::ActionNumber || role->GetOutcomeCount() == 0) return Refusal::Ignored;
  return LocateActionRow(s, i).kind == ActionRow::Kind::Action ? Refusal::None : Refusal::NeedsAction;
}

int RolesWithActions::TrackNumberMenu(int s, RolesColumn column, int i, velm::PopupMenuTracker& menus,
                                      velm::MenuPoint at) {
  if (NumberRefusal(s, column, i) != Refusal::None) return 0;
  if (column == RolesColumn::OutcomeNumber) return Role(s)->TrackNumberMenu(i / 2, menus, at);
  const ActionRow row = LocateActionRow(s, i);
  return Outcome(s, row.outcome)->TrackNumberMenu(row.position, menus, at);
}

void RolesWithActions::ApplyNumber(int s, RolesColumn column, int i, int commandId) {
  if (NumberRefusal(s, column, i) != Refusal::None) return;
  if (column == RolesColumn::OutcomeNumber) {
    Role(s)->ApplyNumber(commandId);
    return;
  }
  CRoleOutcome& outcome = *Outcome(s, LocateActionRow(s, i).outcome);
  const int position = outcome.menuActionIndex;
  outcome.ApplyNumber(commandId);
  if (auto link = LinkedOutcome::OfOutcome(outcome, plan_)) link->ApplyActionNumber(kFromOutcome, position, commandId);
}
