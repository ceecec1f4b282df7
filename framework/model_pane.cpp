/*
 * Connects a planner pane to a velm::GridModel. The pane's questions about counts, heights, texts
 * and colours go to the model; edits, toggles, dialogs and menu commands go there too and return a
 * GridResult, which Apply carries out. The grid names columns by position and the model by id, so
 * CellAt and ColumnOf translate between them. The pane owns its model but can be without one, and
 * its callbacks then give empty or default answers.
 */
#include "framework/model_pane.h"

#include <QFontMetrics>
#include <cstdlib>

#include "framework/cell_grid.h"
#include "framework/column_header_bar.h"
#include "framework/print_context.h"
#include "framework/screen_context.h"
#include "framework/screen_services.h"

namespace {

// Fixed widths were made for a smaller font; they grow to fit their widest text.
velm::ColumnWidth WidthRule(const velm::GridColumn& column, const QFontMetrics& metrics) {
  // Shared columns follow the pane's width, and a column without a widest text has nothing to
  // measure; both keep their rule.
  if (column.width.rule == velm::ColumnWidth::Rule::Share || column.widest.empty()) return column.width;
  // The 12 pixels are room beside the text: a fixed width of 40 whose widest text takes 50 becomes
  // 62.
  const int widest = metrics.horizontalAdvance(QString::fromStdString(column.widest)) + 12;
  return velm::ColumnWidth::Fixed(std::max(column.width.value, widest));
}

}  // namespace

CModelPane::CModelPane(ScreenContext& context, std::vector<velm::GridColumn> columns, PaneOptions options,
                       QWidget* parent)
    : CPlannerPane(parent), context_(context), columns_(std::move(columns)), options_(options) {}

bool CModelPane::Create(const QRect& rect, QWidget* parent) {
  // The base pane has to exist before columns can be added to it; if its creation fails, none are.
  return CPlannerPane::Create(rect, parent, options_) && AddModelColumns();
}

void CModelPane::SetColumns(std::vector<velm::GridColumn> columns) {
  // Ends an open edit while the old columns can still translate its position to an id.
  if (GetGrid()) GetGrid()->EndEdit();
  columns_ = std::move(columns);
  GetHeaderBar()->RemoveAllColumns();
  AddModelColumns();
}

velm::ColumnWidth CModelPane::FittedWidth(const velm::GridColumn& column) const {
  return WidthRule(column, QFontMetrics(font()));
}

bool CModelPane::AddModelColumns() {
  for (const velm::GridColumn& column : columns_) {
    if (!AddColumn(QString::fromStdString(column.title), FittedWidth(column), nullptr, column.kind,
                   column.click, false)) {
      // Columns added before the failure stay in place.
      return false;
    }
  }
  return true;
}

// Gives the position of the first column with this id, or -1 when the pane has none, which callers
// must expect.
int CModelPane::ColumnOf(int id) const {
  const auto found = std::find_if(columns_.begin(), columns_.end(),
                                  [id](const velm::GridColumn& column) { return column.id == id; });
  return found == columns_.end() ? -1 : static_cast<int>(found - columns_.begin());
}

velm::GridCell CModelPane::CellAt(int s, int c, int i) const {
  return {s, IsColumn(c) ? columns_[c].id : -1, i};
}

void CModelPane::Bind(std::unique_ptr<velm::GridModel> model) {
  // Ending an edit can call OnEndEdit, which writes to model_, so it has to happen before the old
  // model is destroyed.
  if (GetGrid()) GetGrid()->EndEdit();
  model_ = std::move(model);
}

// From here until the next Bind the pane reports no sections and no items.
void CModelPane::OnPlanReplaced() { model_.reset(); }

int CModelPane::GetSectionCount() { return model_ ? model_->SectionCount(IsPrinting()) : 0; }

int CModelPane::GetItemCount(int s, int c) {
  // The model is told whether this is for paper, so printed and shown counts can differ.
  return model_ && IsColumn(c) ? model_->ItemCount(s, columns_[c].id, IsPrinting()) : 0;
}

int CModelPane::GetItemHeight(int s, int c, int i) {
  // Without a model or a valid column there is no cell to measure, so the height of one line is
  // used.
  if (!model_ || !IsColumn(c)) return GetLinesHeight(s, c, 1);
  int height = 0;
  // Printed heights run downwards, as negative numbers: the tallest is the largest in size.
  for (const int id : columns_[c].heightOf) {
    const int level = ColumnOf(id);
    if (level < 0) continue;
    // Asks OwnHeight, not GetItemHeight, so two columns that list each other do not recurse
    // without end. Of -30 and -45 the second is kept.
    const int candidate = OwnHeight(s, level, i);
    if (std::abs(candidate) > std::abs(height)) height = candidate;
  }
  // Still 0 when heightOf is empty or names only columns the pane lacks; the cell then goes by its
  // own height.
  return height != 0 ? height : OwnHeight(s, c, i);
}

int CModelPane::OwnHeight(int s, int c, int i) {
  // Uses model_ and the column unchecked, so callers test both first. The larger minimum wins: 1
  // from the column and 3 from the model give 3 lines.
  const int lines = std::max(columns_[c].minLines, model_->MinLines(CellAt(s, c, i)));
  return lines > 1 ? CalcItemHeight(s, c, i, lines) : CPlannerPane::GetItemHeight(s, c, i);
}

std::optional<QString> CModelPane::GetItemText(int s, int c, int i, bool forEdit) {
  if (!model_ || !IsColumn(c)) return std::nullopt;
  return CellText(model_->Text(CellAt(s, c, i), forEdit));
}

bool CModelPane::GetItemCheck(int s, int c, int i) { return model_ && IsColumn(c) && model_->Check(CellAt(s, c, i)); }

bool CModelPane::IsItemEnabled(int s, int c, int i) {
  return model_ && IsColumn(c) && model_->Enabled(CellAt(s, c, i));
}

ColorRef CModelPane::GetItemBkColor(int s, int c, int i) {
  return model_ && IsColumn(c) ? model_->Color(CellAt(s, c, i)) : kPaletteWhite;
}

// Carries out a model's answer in a fixed order: the grid is brought up to date first, then come
// the message and the sound, and the move to another screen is last. The cell is the one acted on
// and tells where a partial refresh begins.
void CModelPane::Apply(const velm::GridResult& result, const velm::GridCell& cell) {
  const int c = ColumnOf(cell.column);
  switch (result.refresh) {
    case velm::Refresh::None: break;
    case velm::Refresh::Cell: GetGrid()->Refresh(cell.s, c, cell.i); break;
    case velm::Refresh::FromCell: GetGrid()->RefreshFrom(cell.s, cell.i); break;
    case velm::Refresh::Section: GetGrid()->RefreshFrom(cell.s, 0); break;
    case velm::Refresh::All: RefreshAll(); break;
  }
  if (result.clearSelection) GetGrid()->ClearSelection();
  if (result.pageChanged) {
    // Section footers may total what changed: the whole grid is drawn again.
    GetGrid()->viewport()->update();
    OnPageChanged();
  }
  if (!result.message.empty()) velm::ScreenUi().Message(result.message, {}, velm::MessageButtons::Ok);
  if (result.sound != 0) context_.PlaySound(result.sound);
  if (result.goTo) context_.GoTo(*result.goTo);
}

void CModelPane::OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit*) {
  if (!model_ || !IsColumn(c)) return;
  const velm::GridCell cell = CellAt(s, c, i);
  Apply(model_->EndEdit(cell, text->toStdString()), cell);
}

void CModelPane::OnItemToggle(int s, int c, int i) {
  if (!model_ || !IsColumn(c)) return;
  const velm::GridCell cell = CellAt(s, c, i);
  Apply(model_->Toggle(cell), cell);
}

// Tells the caller whether the dialog changed anything. A result that only carries a message is
// still applied, but counts as kIdCancel because nothing was refreshed.
int CModelPane::OnItemDialog(int s, int c, int i, const QRect&) {
  if (!model_ || !IsColumn(c)) return kIdCancel;
  const velm::GridCell cell = CellAt(s, c, i);
  const velm::GridResult result = model_->ClickDialog(cell);
  Apply(result, cell);
  return result.refresh == velm::Refresh::None && !result.pageChanged ? kIdCancel : kIdOk;
}

int CModelPane::TrackMenu(const std::optional<velm::PopupMenu>& menu, const QRect& cell) {
  // 0 stands both for no menu and for nothing chosen, so a command with id 0 would not be run.
  return menu ? velm::ScreenMenus().TrackPopup(*menu, CentreOf(cell)) : 0;
}

int CModelPane::OnItemMenu(int s, int c, int i, const QRect& rect) {
  if (!model_ || !IsColumn(c)) return 0;
  const velm::GridCell cell = CellAt(s, c, i);
  // The model may refuse before a menu is built; a refusal counts only if it has a message, which
  // Apply then shows.
  const velm::GridResult refusal = model_->RefuseMenu(cell);
  if (!refusal.message.empty()) {
    Apply(refusal, cell);
    return 0;
  }
  const int chosen = TrackMenu(model_->CellMenu(cell), rect);
  if (chosen != 0) Apply(model_->RunCommand(cell, chosen), cell);
  return chosen;
}

void CModelPane::OnItemDoubleClick(int s, int c, int i) {
  if (!model_ || !IsColumn(c)) return;
  const velm::GridCell cell = CellAt(s, c, i);
  Apply(model_->DoubleClick(cell), cell);
}

void CModelPane::OnItemContextMenu(int s, int c, int i, const QRect& rect) {
  if (!model_ || !IsColumn(c)) return;
  const velm::GridCell cell = CellAt(s, c, i);
  // The model may be rebuilt by what the menu runs: ask it again after.
  const int chosen = TrackMenu(model_->ContextMenu(cell), rect);
  if (chosen != 0 && model_) Apply(model_->RunCommand(cell, chosen), cell);
}

void CModelPane::OnSelectionContextMenu(const std::vector<CCellSelection>& selection, const QRect& rect) {
  if (!model_) return;
  std::vector<velm::GridCell> rows;
  for (const CCellSelection& selected : selection) {
    rows.push_back(CellAt(selected.section, selected.column, selected.item));
  }
  const int chosen = TrackMenu(model_->RowsMenu(rows), rect);
  if (chosen == 0 || !model_) return;
  // The command gets all the rows, but Apply takes a single cell, so a partial refresh starts from
  // the first selected one.
  Apply(model_->RunRowsCommand(rows, chosen), rows.empty() ? velm::GridCell{} : rows.front());
}

int CModelPane::PreparePrinting(CPrintContext* ctx) {
  // A layout function, when set, takes the place of the columns' own shares.
  if (printLayout_) return PaginateColumns(ctx, printLayout_(*ctx));
  std::vector<float> shares;
  // Unprinted columns add their share too, which keeps one entry for each position in columns_.
  for (const velm::GridColumn& column : columns_) shares.push_back(column.printShare);
  return PaginateColumns(ctx, shares, LinesAtPageFoot());
}

void CModelPane::PrintPage(CPrintContext* ctx) {
  // Leaves before BeginPrinting, so that each begin is matched by the EndPrinting below.
  if (printRects().empty()) return;
  BeginPrinting(ctx);
  const int page = ctx->GetPageInSection();
  // The two lists can differ in length: 5 columns with 4 rectangles print only the first 4.
  const int columns = std::min(static_cast<int>(columns_.size()), static_cast<int>(printRects().size()));
  for (int c = 0; c < columns; ++c) {
    // Skipping leaves c unchanged for the rest, so each column still finds its own rectangle.
    if (!columns_[c].printed) continue;
    const PageRange range = GetPageEntry(c, page);
    PrintColumn(ctx, c, printRects()[c], &range);
  }
  EndPrinting(ctx);
}
