/*
 * Shows the captured items of the selected category as grid rows, and turns edits and menu
 * commands on them into changes of the plan. Every public call first asks category() for the
 * current selection and gives back zero, nothing or an empty result when there is none, so no
 * category is held between calls. The category lists ids, while the texts live in the plan's
 * actions, reached through GetAreaLinks.
 */
#include "categories/capture_rows.h"

#include "categories/capture_conversion.h"
#include "core/action.h"
#include "core/velm_doc.h"

using velm::GridCell;
using velm::GridResult;
using velm::Refresh;

CMasterCategory* CaptureRows::category() const {
  return FindSelectedMasterCategory(doc_.GetAreaList(), selection_, family_);
}

int CaptureRows::ItemCount(int, int, bool printing) const {
  const CMasterCategory* shown = category();
  if (!shown) return 0;
  // Three items give four rows on screen, index 3 being the empty one, and three rows in print.
  return shown->GetCapturedCount() + (printing ? 0 : 1);
}

std::optional<std::string> CaptureRows::Text(const GridCell& cell, bool) const {
  const CMasterCategory* shown = category();
  const CAction* item = shown ? shown->GetCaptured(doc_.GetAreaLinks(), cell.i) : nullptr;
  if (!item) return std::nullopt;
  return item->text;
}

GridResult CaptureRows::EndEdit(const GridCell& cell, const std::string& text) {
  CMasterCategory* shown = category();
  if (!shown || cell.i < 0) return {};
  const PlanLinks links = doc_.GetAreaLinks();
  // An index at or past the count is the empty row: text typed there makes an action, and leaving
  // it blank adds nothing.
  if (cell.i >= shown->GetCapturedCount()) {
    if (text.empty()) return {};
    CAction* item = shown->NewCaptured(links);
    if (!item) return {};
    item->text = text;
    return {Refresh::All};
  }
  if (text.empty()) {
    shown->RemoveCaptured(cell.i);
    return {Refresh::All};
  }
  if (CAction* item = shown->GetCaptured(links, cell.i)) item->text = text;
  return {Refresh::FromCell};
}

std::optional<velm::PopupMenu> CaptureRows::RowsMenu(const std::vector<GridCell>&) const {
  const CMasterCategory* shown = category();
  if (!shown) return std::nullopt;
  return capture::BuildCaptureMenu(*shown);
}

GridResult CaptureRows::RunRowsCommand(const std::vector<GridCell>& rows, int command) {
  CMasterCategory* shown = category();
  if (!shown) return {};
  std::vector<int> selected;
  for (const GridCell& row : rows) selected.push_back(row.i);
  PlanLinks links = doc_.GetAreaLinks();
  if (!capture::DoCaptureCommand(*shown, links, selected, command)) return {};
  GridResult result = GridResult::Redraw(Refresh::All);
  result.clearSelection = true;
  return result;
}
