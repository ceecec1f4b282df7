/*
 * Turns a week's roles into the rows of a printed table, with one section for each outcome and one
 * for a role that has none. No row list is kept: Locate works out the role and outcome from the
 * section number on each call, and item counts, texts and colours all start from it. Within a
 * section the two action columns have an item for each action, the others a single one.
 */
#include "planners/roles_print_rows.h"

#include <algorithm>

#include "core/week_page.h"

namespace velm {
namespace {

// share is a percentage, used as the column width and again as a fraction: 32 becomes 0.32. The
// six shares in Columns() add up to 100.
GridColumn Printed(int id, const char* title, int share, CellClick click) {
  return {id, title, ColumnWidth::Share(share), CellKind::Text, click, "", static_cast<float>(share) / 100};
}

GridColumn Number(int id, int of) {
  GridColumn number = Printed(id, "Pri", 4, CellClick::Menu);
  number.heightOf = {of};
  return number;
}

}  // namespace

const std::vector<GridColumn>& RolesPrintRows::Columns() {
  static const std::vector<GridColumn> columns{
      Printed(kRole, "Roles", 20, CellClick::RichEdit),       Number(kOutcomeNumber, kOutcome),
      Printed(kOutcome, "Outcomes", 20, CellClick::RichEdit), Number(kActionNumber, kAction),
      Printed(kAction, "Actions", 32, CellClick::RichEdit),   Printed(kPurpose, "Purpose", 20, CellClick::RichEdit),
  };
  return columns;
}

// Must count as Locate does: roles with 2, 0 and 3 outcomes give 2 + 1 + 3 = 6 sections.
int RolesPrintRows::SectionCount(bool) const {
  int sections = 0;
  for (int r = 0; r < week_.GetRoleCount(); ++r) sections += std::max(week_.GetRoleAt(r)->GetOutcomeCount(), 1);
  return sections;
}

// With roles of 2, 0 and 3 outcomes, section 3 becomes 1 after the first role and 0 after the
// second, so it is outcome 0 of the third. Section 2 is the second role with a null outcome.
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

int RolesPrintRows::ItemCount(int s, int c, bool) const {
  const Located at = Locate(s);
  if (!at.role) return 0;
  if (!at.outcome || (c != kActionNumber && c != kAction)) return 1;
  return std::max(at.outcome->GetActionCount(), 1);
}

std::optional<std::string> RolesPrintRows::Text(const GridCell& cell, bool) const {
  const auto [s, c, i] = cell;
  const Located at = Locate(s);
  if (!at.outcome) return std::nullopt;
  const CRoleAction* action = at.outcome->GetActionAt(i);
  switch (c) {
    case kRole:
      return at.role->title;
    case kOutcomeNumber:
      return at.outcome->FormatNumber();
    case kOutcome:
      return display_.ShowNickNames() ? at.outcome->nickName : at.outcome->text;
    case kActionNumber:
      return action ? action->FormatNumber() : std::string();
    case kAction:
      if (action) return action->text;
      return std::nullopt;
    case kPurpose:
      return at.outcome->purpose;
    default:
      return std::nullopt;
  }
}

ColorRef RolesPrintRows::Color(const GridCell& cell) const {
  const auto [s, c, i] = cell;
  const Located at = Locate(s);
  if (!at.role) return kPaletteWhite;
  if (!at.outcome) return c == kOutcome || c == kPurpose ? kPalettePaleYellow : kPaletteWhite;
  const bool doneLink = at.outcome->linked && at.outcome->done;
  switch (c) {
    case kOutcomeNumber:
    case kOutcome:
    case kPurpose:
      return doneLink ? kPaletteGrey : kPalettePaleYellow;
    case kActionNumber:
    case kAction: {
      const CRoleAction* action = at.outcome->GetActionAt(i);
      // Grey needs a link: a done action then greys itself alone, and a done outcome greys all its
      // actions. An empty action row stays white.
      return action && at.outcome->linked && (at.outcome->done || action->done) ? kPaletteGrey : kPaletteWhite;
    }
    default:
      return kPaletteWhite;
  }
}

}  // namespace velm
