/*
 * Turns a pane's answers about its sections, columns and items into stored rectangles, colours and
 * texts, which painting and printing then read. LayOut walks the sections downwards, starting each
 * below the longest column of the one before, and either rebuilds everything or keeps the cells
 * ahead of a given item. UpdateCell renews a single cell and falls back on LayOut when heights no
 * longer match. Lookups check their indices, so a cell outside the layout reads as an empty value.
 */
#include "framework/cell_layout.h"

#include <algorithm>

#include "framework/planner_pane.h"
#include "framework/wait_cursor.h"

CLayoutCell CCellLayout::MakeCell(int s, int c, int i, const WinRect& rect) const {
  CLayoutCell cell;
  cell.rect = rect;
  RenewCell(cell, s, c, i);
  return cell;
}

// Only text cells keep their text; type 5 draws what a text cell kept.
void CCellLayout::RenewCell(CLayoutCell& cell, int s, int c, int i) const {
  cell.bkColor = pane_.GetItemBkColor(s, c, i);
  if (pane_.GetItemType(s, c, i) == velm::CellKind::Text) {
    // When the pane gives no text, a cell being renewed keeps the text it had.
    if (std::optional<QString> text = pane_.GetItemText(s, c, i, false)) cell.text = std::move(text);
  }
}

void CCellLayout::LayOut(int fromSection, int fromItem) {
  WaitCursor wait;
  const bool table = pane_.IsTableLayout();
  // Printer heights grow downwards as negative numbers.
  const int gap = pane_.IsPrinting() ? -1 : 1;
  const int sectionCount = pane_.GetSectionCount();
  const int columnCount = pane_.GetColumnCount();
  // Resuming needs a section that is both laid out already and still in the pane, and an unchanged
  // column count, because the column spans are filled in by a full pass only. Anything else starts
  // from nothing.
  const bool partial = (fromSection > 0 || fromItem > 0) && fromSection < GetSectionCount() &&
                       fromSection < sectionCount && columnCount == GetColumnCount();
  if (!partial) {
    Clear();
    fromSection = 0;
    fromItem = 0;
  }
  // Drops the sections after the resumed one, which itself stays with its start and itemsTop, so
  // its bar and header are not added a second time.
  sections_.resize(partial ? fromSection + 1 : 0);
  int y = partial ? sections_.back().start : 0;
  for (int s = fromSection; s < sectionCount; ++s) {
    const int bar = !table && pane_.HasSectionBars() ? pane_.GetSectionBarHeight() : 0;
    const bool resumed = partial && s == fromSection;
    if (!resumed) {
      Section section;
      section.start = y;
      y += bar;
      if (const int header = pane_.GetSectionHeaderHeight(s); header != 0) y += header + 3 * gap;
      section.itemsTop = y;
      section.columns.resize(columnCount);
      sections_.push_back(std::move(section));
    }
    Section& section = sections_[s];
    // In a table the first column sets the number of rows: longer columns are cut to it, and
    // shared row heights keep the cells of a row level.
    const int rows = table ? pane_.GetItemCount(s, 0) : 0;
    int x = 0;
    int sectionHeight = 0;
    for (int c = 0; c < columnCount; ++c) {
      const int width = pane_.GetColumnWidth(c);
      // Both ends are inclusive: a column 100 wide at 0 spans 0 to 99 and the next begins at 100.
      if (!partial && s == 0) columnSpans_.emplace_back(x, x + width - 1);
      int count = pane_.GetItemCount(s, c);
      if (table) count = std::min(count, rows);
      Column& column = section.columns[c];
      // Each column of a resumed section keeps at most fromItem cells, and fewer if it had or now
      // has fewer. With fromItem 4, six cells laid out and three items left, three stay.
      column.resize(resumed ? std::min({fromItem, count, static_cast<int>(column.size())}) : 0);
      column.reserve(static_cast<std::size_t>(std::max(count, 0)));
      int top = column.empty() ? section.itemsTop : column.back().rect.bottom + gap;
      for (int i = static_cast<int>(column.size()); i < count; ++i) {
        const int height = table ? pane_.GetRowHeight(s, i) : pane_.GetItemHeight(s, c, i);
        column.push_back(MakeCell(s, c, i, WinRect{x, top, x + CellWidth(width), top + height}));
        top += height + gap;
      }
      const int columnHeight = top - section.itemsTop;
      // Printed columns have negative heights, so the longest one is the minimum.
      sectionHeight = gap > 0 ? std::max(sectionHeight, columnHeight) : std::min(sectionHeight, columnHeight);
      x += width;
    }
    // The column height already ends with a gap, and one more follows here: two screen items of 20
    // give 42, and y moves on to itemsTop + 43.
    y = section.itemsTop + sectionHeight + gap;
    if (!table) y += pane_.GetSectionFooterHeight(s) + bar;
  }
  totalHeight_ = y;
}

// Returns true when positions may have moved. An index of -1, or a cell not in the layout, leads
// to a full layout.
bool CCellLayout::UpdateCell(int s, int c, int i) {
  if (s != -1 && c != -1 && i != -1) {
    if (CLayoutCell* cell = MutableCell(s, c, i)) {
      const int height = pane_.IsTableLayout() ? pane_.GetRowHeight(s, i) : pane_.GetItemHeight(s, c, i);
      if (height == cell->rect.Height()) {
        RenewCell(*cell, s, c, i);
        return false;
      }
      LayOut(s, i);
      return true;
    }
  }
  Relayout();
  return true;
}

void CCellLayout::Clear() {
  sections_.clear();
  columnSpans_.clear();
  totalHeight_ = 0;
}

const CLayoutCell* CCellLayout::GetCell(int s, int c, int i) const {
  // GetItemCount is 0 for a bad section or column, so this one test covers all three indices.
  if (i < 0 || i >= GetItemCount(s, c)) return nullptr;
  return &sections_[s].columns[c][i];
}

CLayoutCell* CCellLayout::MutableCell(int s, int c, int i) {
  if (i < 0 || i >= GetItemCount(s, c)) return nullptr;
  return &sections_[s].columns[c][i];
}

int CCellLayout::GetColumnCount() const {
  return sections_.empty() ? 0 : static_cast<int>(sections_.front().columns.size());
}

int CCellLayout::GetItemCount(int s, int c) const {
  if (s < 0 || s >= GetSectionCount() || c < 0 || c >= static_cast<int>(sections_[s].columns.size())) return 0;
  return static_cast<int>(sections_[s].columns[c].size());
}

WinRect CCellLayout::GetItemRect(int s, int c, int i) const {
  const CLayoutCell* cell = GetCell(s, c, i);
  return cell ? cell->rect : WinRect{};
}

int CCellLayout::GetItemHeight(int s, int c, int i) const {
  const CLayoutCell* cell = GetCell(s, c, i);
  return cell ? cell->rect.Height() : 0;
}

// Points into the stored cell, so it must not be kept across a layout or a renewal; null means the
// cell has no text.
const QString* CCellLayout::GetItemText(int s, int c, int i) const {
  const CLayoutCell* cell = GetCell(s, c, i);
  return cell && cell->text ? &*cell->text : nullptr;
}

ColorRef CCellLayout::GetItemBkColor(int s, int c, int i) const {
  const CLayoutCell* cell = GetCell(s, c, i);
  return cell ? cell->bkColor : 0;
}

// The width of a cell, one unit less than the pane's column width.
int CCellLayout::GetColumnWidth(int c) const {
  const CLayoutCell* cell = GetCell(0, c, 0);
  return cell ? cell->rect.Width() : 0;
}

int CCellLayout::GetItemsHeight(int s, int c, int first, int end, bool printing) const {
  const int last = std::min(end, GetItemCount(s, c));
  int height = 0;
  for (int i = first; i < last; ++i) height += GetItemHeight(s, c, i) + (printing ? -10 : 1);
  return height;
}

int CCellLayout::FirstItemReaching(int s, int c, int y) const {
  // Also keeps a bad section or column from being used as an index below.
  if (GetItemCount(s, c) == 0) return 0;
  const Column& column = sections_[s].columns[c];
  // The binary search relies on bottoms growing down the column. With bottoms 20, 41 and 62, y =
  // 41 finds item 1 and y = 70 gives 3, the count.
  const auto found =
      std::partition_point(column.begin(), column.end(), [y](const CLayoutCell& cell) { return cell.rect.bottom < y; });
  return static_cast<int>(found - column.begin());
}
