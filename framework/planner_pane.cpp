/*
 * Supplies the base pane: it makes a header bar and a grid, keeps them laid out, and gives default
 * answers to the questions the grid asks. Create must come before columns are added or the grid
 * refreshed, since it makes both children. Cell type and click action default to those of the
 * column. printing_ switches widths and heights to print units, where heights are negative and the
 * taller of two is the smaller number.
 */
#include "framework/planner_pane.h"

#include <QResizeEvent>
#include <QStyle>

#include "framework/cell_grid.h"
#include "framework/column_header_bar.h"
#include "framework/print_context.h"
#include "framework/screen_services.h"
#include "framework/text_measurer.h"

namespace {

// Wide enough for the sample "Ay" to stay on one line, so its measured height is that of a single
// line.
constexpr int kWideMeasure = 9999;

int MessageResult(velm::Answer answer) { return answer == velm::Answer::Ok ? kIdOk : kIdCancel; }

}  // namespace

std::optional<QString> CellText(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return QString::fromStdString(*text);
}

CPlannerPane::CPlannerPane(QWidget* parent) : QWidget(parent) {}

CPlannerPane::~CPlannerPane() {
  // Deleted here, while the pane's own members still exist, rather than later by QWidget's
  // destructor; a deleted child leaves its parent's list, so nothing is freed twice.
  delete grid_;
  delete headerBar_;
}

bool CPlannerPane::Create(const QRect& rect, QWidget* parent, const PaneOptions& options) {
  options_ = options;
  setParent(parent);
  setGeometry(rect);
  headerBar_ = new CColumnHeaderBar(this);
  headerBar_->setObjectName(QStringLiteral("columnHeaderBar"));
  headerBar_->setVisible(options.header);
  grid_ = new CCellGrid(*this, options.verticalScroll);
  grid_->show();
  LayOutChildren();
  return true;
}

bool CPlannerPane::AddColumn(const QString& title, velm::ColumnWidth width, const QObject* owner,
                             velm::CellKind cellType, velm::CellClick clickAction, bool visible) {
  if (!headerBar_->AddColumn(title, width, owner, cellType, clickAction, visible, options_.header)) return false;
  LayOutChildren();
  return true;
}

void CPlannerPane::RefreshAll() { grid_->Refresh(-1, -1, -1); }

void CPlannerPane::SetFont(const QFont& font) {
  grid_->SetFont(font);
}

void CPlannerPane::resizeEvent(QResizeEvent*) { LayOutChildren(); }

void CPlannerPane::LayOutChildren() {
  // A resize can arrive before Create has made the children.
  if (!headerBar_ || !grid_) return;
  const int scrollBar = options_.verticalScroll ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
  const int header = options_.header ? CColumnHeaderBar::kHeight : 0;
  // The header stops short of the scroll bar at the side of the full-width grid: in a pane of 400
  // with a bar of 16 it is 384 wide.
  headerBar_->setGeometry(0, 0, width() - scrollBar, header);
  grid_->setGeometry(0, header, width(), height() - header);
}

int CPlannerPane::GetColumnCount() { return headerBar_ ? headerBar_->GetColumnCount() : 0; }
int CPlannerPane::GetItemCount(int s, int c) { return GetRecordCount(s, c) + (HasEmptyLastRow() ? 1 : 0); }
int CPlannerPane::GetRecordCount(int, int) { return 0; }

int CPlannerPane::GetColumnWidth(int c) {
  // In print the widths come from printRects_, which needs a rectangle per column; a column
  // without one has width 0.
  if (printing_) return c >= 0 && c < static_cast<int>(printRects_.size()) ? printRects_[c].Width() : 0;
  return headerBar_ ? headerBar_->GetColumnWidth(c) : 0;
}

int CPlannerPane::GetLinesHeight(int, int, int n) {
  LineHeightCache& lines = LineHeights();
  if (printing_) {
    // 0 stands for not measured yet; the height is then kept for later calls.
    if (lines.panePrinterLine == 0) lines.panePrinterLine = grid_->MeasureTextHeight(kWideMeasure, QStringLiteral("Ay"), -1);
    // The n lines plus a gap of -10 between neighbours: three lines of -150 give -450 - 30 + 10 =
    // -470.
    return n * lines.panePrinterLine - 10 * n + 10;
  }
  int& line = grid_->fontLines().pane;
  if (line == 0) line = grid_->MeasureTextHeight(kWideMeasure, QStringLiteral("Ay"), -1);
  // On screen the gap is 1: three lines of 16 give 48 + 2 = 50.
  return n * line + n - 1;
}

int CPlannerPane::GetItemHeight(int s, int c, int i) {
  if (IsTableLayout()) return GetRowHeight(s, i);
  const std::optional<QString> text = GetItemText(s, c, i, false);
  const int measured = text && !text->isEmpty() ? grid_->MeasureTextHeight(GetColumnWidth(c), *text, i) : 0;
  const int one = GetLinesHeight(s, c, 1);
  // Both forms keep the taller height, at least one line: in print -300 is taller than -150, so
  // min picks it.
  return printing_ ? std::min(measured, one) : std::max(measured, one);
}

int CPlannerPane::CalcItemHeight(int s, int c, int i, int minLines) {
  const std::optional<QString> text = GetItemText(s, c, i, false);
  const int measured = text ? grid_->MeasureTextHeight(GetColumnWidth(c), *text, -1) : 0;
  const int lines = GetLinesHeight(s, c, minLines);
  return printing_ ? std::min(measured, lines) : std::max(measured, lines);
}

int CPlannerPane::GetRowHeight(int s, int) { return GetLinesHeight(s, 0, 1); }

int CPlannerPane::GetSectionHeaderHeight(int s) {
  // The first section has no header; a 0 also keeps PageFlow from adding its header gap.
  if (s == 0) return 0;
  const int line = GetLinesHeight(s, 0, 1);
  return printing_ ? line / 2 : line;
}

int CPlannerPane::GetSectionFooterHeight(int) { return 0; }

int CPlannerPane::GetItemsHeight(int s, int c, int first, int end) {
  int height = 0;
  // Each item brings its gap, the last one too, and the print gap matches kItemGap in
  // page_flow.cpp.
  for (int i = first; i < end; ++i) height += GetItemHeight(s, c, i) + (printing_ ? -10 : 1);
  return height;
}

bool CPlannerPane::IsItemEnabled(int, int, int) { return true; }
velm::CellKind CPlannerPane::GetItemType(int, int c, int) {
  return headerBar_ ? headerBar_->GetColumnType(c) : velm::CellKind::None;
}

velm::CellClick CPlannerPane::GetItemAction(int, int c, int) {
  return headerBar_ ? headerBar_->GetColumnAction(c) : velm::CellClick::None;
}
std::optional<QString> CPlannerPane::GetItemText(int, int, int, bool) { return std::nullopt; }
ColorRef CPlannerPane::GetItemColor(int, int, int) { return 0; }
bool CPlannerPane::GetItemCheck(int, int, int) { return false; }
ColorRef CPlannerPane::GetItemBkColor(int, int, int) { return kPaletteWhite; }

velm::MenuPoint CPlannerPane::CentreOf(const QRect& cell) const {
  // The cell is in viewport coordinates, so the mapping goes through the grid's viewport, not the
  // pane.
  const QPoint centre = GetGrid()->viewport()->mapToGlobal(cell.center());
  return {centre.x(), centre.y()};
}

void CPlannerPane::OnItemMouseDown(int, int, int) {}

int CPlannerPane::OnItemMenu(int, int, int, const QRect&) {
  return MessageResult(velm::ScreenUi().Message("Menu", {}, velm::MessageButtons::Ok));
}

int CPlannerPane::OnItemDialog(int, int, int, const QRect&) {
  return MessageResult(velm::ScreenUi().Message("Dialog", {}, velm::MessageButtons::Ok));
}

void CPlannerPane::OnItemToggle(int, int, int) {}
void CPlannerPane::OnItemDoubleClick(int, int, int) {}
void CPlannerPane::OnItemContextMenu(int, int, int, const QRect&) {}
void CPlannerPane::OnSelectionContextMenu(const std::vector<CCellSelection>&, const QRect&) {}
void CPlannerPane::DrawSectionFooter(int, QPainter&, const QRectF&) {}
void CPlannerPane::DrawItem(QPainter&, const QRectF&, int, int, int, ColorRef, bool) {}
int CPlannerPane::OnItemCustomAction(int, int, int) { return 0; }
void CPlannerPane::OnContentChanged() {}
void CPlannerPane::OnHorzScrolled(int) {}
void CPlannerPane::OnVertScrolled(int) {}
void CPlannerPane::FindItem(int*, int*, int*, const void*) {}
bool CPlannerPane::AddRecord(int, int, const QString&) { return false; }
bool CPlannerPane::RemoveRecord(int, int, int) { return false; }
bool CPlannerPane::ChangeRecord(int, int, int, const QString&) { return false; }

void CPlannerPane::OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit*) {
  if (!emptyLastRow_) return;
  // Asked before AddRecord, which is to raise the record count: with 3 records the empty row is
  // item 3, and after adding it is item 4.
  if (IsEmptyLastRow(s, c, i)) {
    if (!text->isEmpty() && AddRecord(s, c, *text)) grid_->RefreshFrom(s, i);
    return;
  }
  // A list that refuses the removal falls through to ChangeRecord with the empty text.
  if (text->isEmpty() && RemoveRecord(s, c, i)) {
    grid_->RefreshFrom(s, i);
  } else if (ChangeRecord(s, c, i, *text)) {
    grid_->Refresh(s, c, i);
  }
}
