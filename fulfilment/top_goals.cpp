/*
 * Presents the document's top goals as a numbered grid and turns an edit into adding, replacing or
 * removing a goal. No goals are copied here: each call asks the document again, with the row as
 * the goal's index.
 */
#include "fulfilment/top_goals.h"

#include <algorithm>

#include "core/velm_doc.h"

int TopGoals::ItemCount(int, int, bool printing) const {
  // Five goals give six rows on screen and five in print; twelve or more give twelve in both.
  const int goals = std::min(doc_.GetTopGoalCount(), kMostGoals);
  return goals < kMostGoals && !printing ? goals + 1 : goals;
}

std::optional<std::string> TopGoals::Text(const velm::GridCell& cell, bool) const {
  // Answered before the goal is looked up, so the empty row is numbered too: after five goals it
  // reads "6".
  if (cell.column == kNumber) return std::to_string(cell.i + 1);
  const CAction* goal = doc_.GetTopGoal(cell.i);
  if (!goal) return std::nullopt;
  return goal->text;
}

velm::GridResult TopGoals::EndEdit(const velm::GridCell& cell, const std::string& text) {
  if (cell.i < doc_.GetTopGoalCount()) {
    if (text.empty()) {
      doc_.RemoveTopGoal(cell.i);
      return velm::GridResult::Redraw(velm::Refresh::All);
    }
    CAction* goal = doc_.GetTopGoal(cell.i);
    if (!goal) return {};
    goal->text = text;
    return velm::GridResult::Redraw(velm::Refresh::Cell);
  }
  if (text.empty() || cell.i >= kMostGoals) return {};
  doc_.AddTopGoal()->text = text;
  return velm::GridResult::Redraw(velm::Refresh::All);
}

std::vector<velm::GridColumn> TopGoals::Columns() {
  using velm::GridColumn;
  GridColumn number = GridColumn::Of(kNumber, "", velm::ColumnWidth::Fixed(30), velm::CellClick::Select, 0.1f);
  number.widest = "12";
  number.heightOf = {kGoal};
  return {number,
          GridColumn::Of(kGoal, "Top 12 Goals", velm::ColumnWidth::Share(93), velm::CellClick::RichEdit, 0.9f)};
}
