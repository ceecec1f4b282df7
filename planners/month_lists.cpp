/*
 * Presents a month's outcomes or achievements as a one-column grid model. The kind chosen at
 * construction picks the month's list in every call, and Count and Entry hide that choice from
 * most of the other methods. EndEdit writes changes straight into the month and its actions and
 * tells the grid how much to redraw.
 */
#include "planners/month_lists.h"

#include "core/action.h"
#include "core/month_store.h"

namespace velm {

std::vector<GridColumn> MonthList::Columns(Kind kind) {
  const char* title = kind == Kind::Outcomes ? "Monthly Outcomes" : "Achievements";
  return {{0, title, ColumnWidth::Share(100), CellKind::Text, CellClick::RichEdit, "", 0, true, 2}};
}

int MonthList::Count() const {
  return kind_ == Kind::Outcomes ? month_.GetOutcomeCount() : month_.GetAchievementCount();
}

CAction* MonthList::Entry(int i) const {
  return kind_ == Kind::Outcomes ? month_.GetOutcome(actions_, i) : month_.GetAchievement(actions_, i);
}

// On screen there is one row more than there are entries, and its index equals Count(), which is
// how EndEdit recognises it. Paper gets the entries alone.
int MonthList::ItemCount(int, int, bool printing) const { return Count() + (printing ? 0 : 1); }

std::optional<std::string> MonthList::Text(const GridCell& cell, bool) const {
  const CAction* entry = Entry(cell.i);
  if (!entry) return std::nullopt;
  return entry->text;
}

bool MonthList::Enabled(const GridCell& cell) const {
  const CAction* entry = Entry(cell.i);
  // A row without an entry counts as enabled, so the empty row can be typed into.
  return kind_ == Kind::Achievements || !entry || !entry->done;
}

ColorRef MonthList::Color(const GridCell& cell) const {
  if (kind_ == Kind::Achievements) return kPaletteWhite;
  return Enabled(cell) ? kPalettePaleYellow : kPaletteGrey;
}

GridResult MonthList::EndEdit(const GridCell& cell, const std::string& text) {
  if (cell.i == Count()) {
    if (text.empty()) return {};
    CAction* entry = kind_ == Kind::Outcomes ? month_.NewOutcome(actions_) : month_.NewAchievement(actions_);
    if (!entry) return {};
    entry->text = text;
    // The new entry takes over the empty row and a fresh one follows, so the redraw runs from this
    // cell on.
    return GridResult{Refresh::FromCell};
  }
  if (text.empty()) {
    if (kind_ == Kind::Outcomes) {
      month_.RemoveOutcome(cell.i);
    } else {
      month_.RemoveAchievement(cell.i);
    }
    // Later entries move up a row after a removal, so redrawing this cell alone would leave old
    // text below it.
    return GridResult{Refresh::FromCell};
  }
  CAction* entry = Entry(cell.i);
  if (!entry) return {};
  entry->text = text;
  return GridResult{Refresh::Cell};
}

}  // namespace velm
