/*
 * Keeps a pane's cells laid out, measured, selected and current on the screen. Refresh and
 * RefreshFrom first end the open edit, so the pane takes its text before the layout is rebuilt,
 * then both finish in AfterLayoutChange, which repaints and marks the document modified. Measuring
 * branches on the printing state: the screen and the printer each have their own fonts, height
 * caches and line arithmetic. The front entry of the selection doubles as the address of the cell
 * being edited, so an edit must end before that entry changes.
 */
#include "framework/cell_grid.h"

#include <QPainter>
#include <QScrollBar>

#include "core/velm_doc.h"
#include "framework/planner_pane.h"
#include "framework/print_context.h"
#include "framework/text_measurer.h"
#include "framework/velm_data_edit.h"

namespace {

// Wide enough that the two-letter sample "Ay" stays on one line when a line height is measured.
constexpr int kWideMeasure = 9999;

// The constructor adds each grid and the destructor removes it, so the static sweeps below reach
// grids of all panes. Nothing called from such a sweep may create or destroy a grid, as that would
// invalidate the loop's iterator.
std::vector<CCellGrid*>& LiveGrids() {
  static std::vector<CCellGrid*> grids;
  return grids;
}

}  // namespace

CCellGrid::CCellGrid(CPlannerPane& owner, bool vScroll)
    : QAbstractScrollArea(&owner),
      pane_(owner),
      screenLayout_(owner),
      printLayout_(owner),
      font_(owner.font()),
      fontLines_(font_) {
  setObjectName(QStringLiteral("cellGrid"));
  setFrameShape(QFrame::NoFrame);
  // A list takes the keyboard focus when clicked or tabbed to, as desktop lists do.
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(vScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // Qt no longer erases the viewport before painting, so paintEvent has to cover every pixel it is
  // asked for.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &CCellGrid::OnScrollAction);
  LiveGrids().push_back(this);
}

// The editors go before the layouts they would ask about.
CCellGrid::~CCellGrid() {
  std::erase(LiveGrids(), this);
  // This pointer only borrows one of the two editors freed next.
  openEditor_ = nullptr;
  plainEditor_.reset();
  richEditor_.reset();
  selection_.clear();
}

void CCellGrid::DropAllEdits() {
  for (CCellGrid* grid : LiveGrids()) {
    grid->DropEdit();
    grid->pane_.OnPlanReplaced();
  }
}

void CCellGrid::EndAllEdits() {
  for (CCellGrid* grid : LiveGrids()) grid->EndEdit();
}

void CCellGrid::Refresh(int s, int c, int i) {
  EndEdit();
  const bool whole = s == -1 && c == -1 && i == -1;
  // Only a full refresh starts a new round in the height cache; renewing one cell leaves the round
  // running.
  if (whole) screenHeights_.NewRound();
  AfterLayoutChange(screenLayout_.UpdateCell(s, c, i), GetCellRect(s, c, i));
}

void CCellGrid::RefreshFrom(int s, int i) {
  EndEdit();
  screenLayout_.LayOut(s, i);
  AfterLayoutChange(true, {});
}

void CCellGrid::AfterLayoutChange(bool relaidOut, const WinRect& cell) {
  pane_.ForgetPrintFlow();
  if (relaidOut) {
    UpdateScrollBars(true);
  } else {
    viewport()->update(cell.ToScreen().adjusted(-1, -1, 1, 1).translated(-scrollX_, -scrollY_));
  }
  if (CVELMDoc* doc = CVELMDoc::GetDoc()) doc->SetModifiedFlag(true);
}

int CCellGrid::TextIndent() const { return printing_ && printContext_ ? kPrinterTextIndent : kScreenTextIndent; }

// A printed column draws inside the frame of its print rectangle.
int CCellGrid::TextWidth(int columnWidth) const {
  if (!printing_ || !printContext_) return CCellLayout::CellWidth(columnWidth) - kScreenTextIndent;
  WinRect content;
  printContext_->GetContentRect(&content, WinRect{0, 0, columnWidth, 0});
  return content.Width() - kPrinterTextIndent;
}

// Measured heights follow the old line arithmetic: on screen one pixel per
// line break more; on the printer 10 units less per line, heights negative.
// The text is measured at the width it is drawn with.
int CCellGrid::MeasureTextHeight(int width, const QString& text, int item) {
  if (text.isEmpty()) return 0;
  // While a cell is edited its editor's height counts, so the row follows the editor and not the
  // stored text.
  if (item >= 0 && item == GetSelItem() && openEditor_) return openEditor_->height();
  const TextMeasurer& measurer = GetTextMeasurer();
  LineHeightCache& lines = LineHeights();
  if (!printing_ || !printContext_) {
    const int height = screenHeights_.Height(width, text, [&] {
      return measurer.TextHeight(font_, PlainCellText(text), TextWidth(width));
    });
    int& line = fontLines_.Get().grid;
    // Zero means not measured yet; the minimum of 1 keeps the division below valid.
    if (line == 0) line = std::max(1, measurer.TextHeight(font_, QStringLiteral("Ay"), kWideMeasure));
    // With a 16 pixel line, one line stays 16 + 1 - 1 = 16 and three lines give 48 + 3 - 1 = 50.
    return height + height / line - 1;
  }
  const QFont& font = printContext_->cellFont();
  const int height = -printerHeights_.Height(width, text, [&] {
    return measurer.TextHeight(font, PlainCellText(text), TextWidth(width));
  }) - kPrinterTextIndent;
  if (lines.gridPrinterLine == 0) lines.gridPrinterLine = -measurer.TextHeight(font, QStringLiteral("Ay"), kWideMeasure) - 10;
  if (lines.gridPrinterLine == 0) return height - 1;
  // A text measured at 300 with a sample line of 90 gives height -320 and line -100, so the result
  // is -320 - 32 - 1 = -353.
  return static_cast<int>(height + (static_cast<double>(height) / lines.gridPrinterLine) * -10.0 - 1.0);
}

void CCellGrid::SetFont(const QFont& font) {
  font_ = font;
  fontLines_.Resolve(font_);
  // Cached heights belong to the old font. Cells keep their old rectangles until the next refresh.
  screenHeights_.Clear();
}

void CCellGrid::SetMinWidth(int width) {
  contentWidth_ = width;
  UpdateScrollBars(false);
}

WinRect CCellGrid::GetCellRect(int s, int c, int i) const { return screenLayout_.GetItemRect(s, c, i); }

QRect CCellGrid::ShownRect(int s, int c, int i) const {
  return GetCellRect(s, c, i).ToScreen().translated(-scrollX_, -scrollY_);
}

void CCellGrid::SelectItem(int s, int c, int i) {
  selection_.clear();
  // The entry's order is section, item, column, unlike the parameters. Repainting is left to the
  // caller.
  selection_.push_back({s, i, c});
}

void CCellGrid::ClearSelection() { selection_.clear(); }

int CCellGrid::GetSelSection() const { return selection_.empty() ? -1 : selection_.front().section; }
int CCellGrid::GetSelColumn() const { return selection_.empty() ? -1 : selection_.front().column; }
int CCellGrid::GetSelItem() const { return selection_.empty() ? -1 : selection_.front().item; }

bool CCellGrid::IsSelected(int s, int c, int i) const {
  const SelectionMode mode = pane_.GetSelectionMode();
  if (mode == SelectionMode::None) return false;
  return std::any_of(selection_.begin(), selection_.end(), [&](const CCellSelection& entry) {
    // In row mode the column is ignored: an entry for item 3, column 1 also selects item 3 in
    // column 2.
    return entry.section == s && entry.item == i && (mode == SelectionMode::Row || entry.column == c);
  });
}

void CCellGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  EndEdit();
  UpdateScrollBars(false);
  // A hidden grid is not laid out again here.
  if (isVisible()) Refresh(-1, -1, -1);
}
