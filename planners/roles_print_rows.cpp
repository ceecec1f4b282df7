#include "planners/roles_print_rows.h"

#include <algorithm>

#include "core/week_page.h"

namespace {

enum Column { kRole, kOutcomeNumber, kOutcome, kActionNumber, kAction, kPurpose };

}  // namespace

int RolesPrintRows::SectionCount() const {
  int sections = 0;
  for (int r = 0; r < week_.GetRoleCount(); ++r) sections += std::max(week_.GetRoleAt(r)->GetOutcomeCount(), 1);
  return sections;
}

RolesPrintRows::Located RolesPrintRows::Locate(int s) const {
  if (s < 0) return {};
  for (int r = 0; r < week_.GetRoleCount(); ++r) {
    const CWeekRole& role = *week_.GetRoleAt(r);
    const int sections = std::max(role.GetOutcomeCount(), 1);
    if (s < sections) return {&role, role.GetOutcomeAt(s)};
    s -= sections;
  }
  return {};
}

int RolesPrintRows::ItemCount(int s, int c) const {
  const Located at = Locate(s);
  if (!at.role) return 0;
  if (!at.outcome || (c != kActionNumber && c != kAction)) return 1;
  return std::max(at.outcome->GetActionCount(), 1);
}

std::optional<std::string> RolesPrintRows::Text(int s, int c, int i, bool showNickNames) const {
  const Located at = Locate(s);
  if (!at.outcome) return std::nullopt;
  const CRoleAction* action = at.outcome->GetActionAt(i);
  switch (c) {
    case kRole: return at.role->title;
    case kOutcomeNumber: return at.outcome->FormatNumber();
    case kOutcome: return showNickNames ? at.outcome->nickName : at.outcome->text;
    case kActionNumber: return action ? action->FormatNumber() : std::string();
    case kAction:
      if (action) return action->text;
      return std::nullopt;
    case kPurpose: return at.outcome->purpose;
    default: return std::nullopt;
  }
}

ColorRef RolesPrintRows::Color(int s, int c, int i) const {
  const Located at = Locate(s);
  if (!at.role) return kPaletteWhite;
  if (!at.outcome) return c == kOutcome || c == kPurpose ? kPalettePaleYellow : kPaletteWhite;
  const bool doneLink = at.outcome->linked && at.outcome->done;
  switch (c) {
    case kOutcomeNumber:
    case kOutcome:
    case kPurpose: return doneLink ? kPaletteGrey : kPalettePaleYellow;
    case kActionNumber:
    case kAction: {
      const CRoleAction* action = at.outcome->GetActionAt(i);
      return action && at.outcome->linked && (at.outcome->done || action->done) ? kPaletteGrey : kPaletteWhite;
    }
    default: return kPaletteWhite;
  }
}
