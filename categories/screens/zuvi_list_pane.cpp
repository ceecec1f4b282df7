/*
 * Passes row presses and model changes in a list on to callbacks the owning screen installs, and
 * lets that screen swap the model and mark a row. A callback left empty is skipped.
 */
#include "categories/screens/zuvi_list_pane.h"

#include "categories/numbered_rows.h"
#include "framework/cell_grid.h"

CZuviListPane::CZuviListPane(ScreenContext& context, std::vector<velm::GridColumn> columns, PaneOptions options,
                             QWidget* parent)
    : CModelPane(context, std::move(columns), options, parent) {}

// Takes ownership of the model. CZuviScreen passes null to leave the list without one when the
// plan is replaced.
void CZuviListPane::Show(std::unique_ptr<velm::GridModel> model) {
  Bind(std::move(model));
  Renew();
}

void CZuviListPane::MarkRow(int row) {
  // A row past the end is ignored like a negative one, so the old selection stands.
  if (!GetGrid() || row < 0 || row >= GetItemCount(0, 0)) return;
  // A row chosen by a click keeps the cell clicked, where its editor opens.
  const auto& selected = GetGrid()->selection();
  if (selected.size() == 1 && selected.front().item == row) return;
  GetGrid()->SelectItem(0, 0, row);
}

void CZuviListPane::OnItemMouseDown(int, int, int i) {
  if (onRowChosen) onRowChosen(i);
}

void CZuviListPane::OnItemContextMenu(int s, int c, int i, const QRect& cell) {
  if (choosesOnRightClick && onRowChosen) onRowChosen(i);
  CModelPane::OnItemContextMenu(s, c, i, cell);
}

void CZuviListPane::OnPageChanged() {
  if (onChanged) onChanged();
}

// The print shares, 0.1 and 0.9, add up to the whole width.
std::vector<velm::GridColumn> NumberedColumns(const char* title, velm::CellClick textClick) {
  velm::GridColumn number;
  number.id = NumberedRows::kNumber;
  number.title = "#";
  number.width = velm::ColumnWidth::Fixed(20);
  number.click = velm::CellClick::Menu;
  number.widest = "99";
  number.heightOf = {NumberedRows::kText};
  number.printShare = 0.1f;
  velm::GridColumn text;
  text.id = NumberedRows::kText;
  text.title = title;
  text.click = textClick;
  text.printShare = 0.9f;
  return {number, text};
}
