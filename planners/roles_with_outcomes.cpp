#include "planners/roles_with_outcomes.h"

#include "core/week_page.h"

int RolesWithOutcomes::SectionCount(bool printing) const { return week_.GetRoleCount() + (printing ? 0 : 1); }

CWeekRole* RolesWithOutcomes::Role(int s) const { return week_.GetRoleAt(s); }

int RolesWithOutcomes::ItemCount(int s, int c, bool printing) const {
  const CWeekRole* role = Role(s);
  if (c != kOutcomeColumn || !role) return 1;
  return role->GetOutcomeCount() + (printing ? 0 : 1);
}

std::optional<std::string> RolesWithOutcomes::Text(int s, int c, int i, const RolesDisplay& display,
                                                   bool forEdit) const {
  const CWeekRole* role = Role(s);
  if (!role) return std::nullopt;
  if (c == kRoleColumn) return role->title;
  const CRoleOutcome* outcome = role->GetOutcomeAt(i);
  if (c != kOutcomeColumn || !outcome) return std::nullopt;
  return ShownRoleOutcome(*outcome, display.showNickNames, display.indicators && !forEdit);
}

ColorRef RolesWithOutcomes::Color(int s, int c, int i) const {
  if (c == kRoleColumn) return kPaletteWhite;
  const CWeekRole* role = Role(s);
  const CRoleOutcome* outcome = role ? role->GetOutcomeAt(i) : nullptr;
  return outcome && outcome->linked && outcome->done ? kPaletteGrey : kPalettePaleYellow;
}

bool RolesWithOutcomes::Enabled(int s, int c, int i) const { return Color(s, c, i) != kPaletteGrey; }

RolesWithOutcomes::Change RolesWithOutcomes::EndEdit(int s, int c, int i, const std::string& text, bool showNickNames) {
  bool whole = false;
  CWeekRole* role = RoleToEdit(week_, s, text, whole);
  if (!role) return Change::None;
  if (c == kRoleColumn) role->title = text;
  if (c == kOutcomeColumn) {
    if (CRoleOutcome* outcome = OutcomeToEdit(*role, i, text, whole))
      TypeRoleOutcome(plan_, *outcome, text, showNickNames);
  }
  return whole ? Change::All : Change::Cell;
}
