/*
 * Presents a project's captures and communications as two columns and turns edits and menu
 * commands into changes to the project. Count and Item pick the list for a column, and an index
 * equal to the count is the empty row where a new item is typed. Edits add, rewrite or unlist an
 * item, while row commands go either to the Palm memo import or, with the selected cells, to the
 * project. Each result tells the grid how much to redraw.
 */
#include "projects/project_capture_list.h"

#include "core/grid_services.h"
#include "core/plan.h"
#include "palm/memo_import.h"
#include "core/palm_category_menu.h"
#include "palm/palm_messages.h"
#include "planners/palm_capture.h"
#include "projects/project.h"

namespace velm {

const std::vector<GridColumn>& ProjectCaptureList::Columns() {
  static const std::vector<GridColumn> columns{
      {kCaptures, "Outcomes  *  Actions  *  Projects", ColumnWidth::Share(50), CellKind::Text, CellClick::RichEdit, "",
       0.5f},
      {kCommunications, "Communications", ColumnWidth::Share(50), CellKind::Text, CellClick::RichEdit, "", 0.5f},
  };
  return columns;
}

int ProjectCaptureList::Count(int column) const {
  return column == kCaptures ? project_.GetCaptureCount() : project_.GetCommunicationCount();
}

CAction* ProjectCaptureList::Item(int column, int i) const {
  return column == kCaptures ? project_.GetCapture(plan_.actions, i) : project_.GetCommunication(plan_.actions, i);
}

// Three captures give four rows on screen, index 3 being the empty one, and three on paper.
int ProjectCaptureList::ItemCount(int, int column, bool printing) const { return Count(column) + (printing ? 0 : 1); }

std::optional<std::string> ProjectCaptureList::Text(const GridCell& cell, bool) const {
  const CAction* item = Item(cell.column, cell.i);
  return item ? std::optional(item->text) : std::nullopt;
}

int ProjectCaptureList::MinLines(const GridCell& cell) const { return cell.i >= Count(cell.column) ? 2 : 1; }

GridResult ProjectCaptureList::EndEdit(const GridCell& cell, const std::string& text) {
  const bool captures = cell.column == kCaptures;
  // The empty row is handled first, so leaving it blank does nothing instead of reaching the
  // removal below.
  if (cell.i >= Count(cell.column)) {
    if (text.empty()) return GridResult::Nothing();
    CAction* item = captures ? project_.AddCapture(plan_.actions) : project_.AddCommunication(plan_.actions);
    item->text = text;
    return GridResult::Redraw(Refresh::All);
  }
  if (text.empty()) {
    if (captures) {
      project_.RemoveCaptureAt(cell.i);
    } else {
      project_.RemoveCommunicationAt(cell.i);
    }
    return GridResult::Redraw(Refresh::All);
  }
  CAction* item = Item(cell.column, cell.i);
  // A listed id may have no action in the store; there is then nothing to write to.
  if (!item) return GridResult::Nothing();
  item->text = text;
  return GridResult::Redraw(Refresh::Cell);
}

std::optional<PopupMenu> ProjectCaptureList::RowsMenu(const std::vector<GridCell>&) const {
  // This object lasts only for the call, so the returned menu must not depend on it.
  UserPalmCapture palm(services_.Palm());
  return project_.CaptureMenu(plan_.blocks, display_.ShowNickNames(), &palm);
}

GridResult ProjectCaptureList::RunRowsCommand(const std::vector<GridCell>& rows, int command) {
  // A memo import adds captures whatever is selected, so it is split off before the selection is
  // built.
  if (IsPalmCategoryCommand(command)) return ImportPalmMemos(command);
  std::vector<CaptureCell> selection;
  // The column passes straight through: kCaptures is 0 and kCommunications is 1, as CaptureCell
  // expects.
  for (const GridCell& row : rows) selection.push_back({row.s, row.i, row.column});
  project_.DoCaptureCommand(plan_, selection, command);
  GridResult result = GridResult::Redraw(Refresh::All);
  // Used items have left the lists and the rows below have moved up, so the old selection would
  // mark other items.
  result.clearSelection = true;
  return result;
}

GridResult ProjectCaptureList::ImportPalmMemos(int command) {
  const auto texts = palm::ImportMemoItemTexts(services_.Palm().memoPad, command, services_.Messages());
  // No result at all ends quietly, while an empty list of texts still redraws and reports
  // completion.
  if (!texts) return GridResult::Nothing();
  for (const std::string& text : *texts) project_.AddCapture(plan_.actions)->text = text;
  GridResult result = GridResult::Redraw(Refresh::All);
  result.message = palm::kCaptureImportComplete;
  return result;
}

}  // namespace velm
