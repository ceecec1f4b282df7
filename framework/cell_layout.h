#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "framework/colors.h"
#include "framework/win_rect.h"

class CPlannerPane;

// One laid-out cell, in content coordinates (pixels on screen, 1/1000 inch
// with y upwards in the printer layout).
struct CLayoutCell {
  WinRect rect;
  ColorRef bkColor = kPaletteWhite;
  std::optional<QString> text;
};

// The cells of a pane as its answers place them: sections of columns of
// items, with the content's total height. One serves the screen and one the
// printer; the pane's printing flag decides which answers they get.
class CCellLayout {
 public:
  explicit CCellLayout(CPlannerPane& pane) : pane_(pane) {}

  // A column's cells are a unit narrower than the column: the grid's line
  // between columns.
  static int CellWidth(int columnWidth) { return columnWidth - 1; }

  void Relayout() { LayOut(0, 0); }
  // Lays out again from item i of section s on, keeping the cells before;
  // for a change in the number or height of items that leaves the columns'
  // widths as they were.
  void LayOut(int fromSection, int fromItem);
  // Renews a cell in place when its height is unchanged; otherwise lays out
  // again from it and returns true.
  bool UpdateCell(int s, int c, int i);
  void Clear();

  const CLayoutCell* GetCell(int s, int c, int i) const;
  int GetSectionCount() const { return static_cast<int>(sections_.size()); }
  int GetColumnCount() const;
  int GetItemCount(int s, int c) const;
  WinRect GetItemRect(int s, int c, int i) const;
  int GetItemHeight(int s, int c, int i) const;
  const QString* GetItemText(int s, int c, int i) const;
  ColorRef GetItemBkColor(int s, int c, int i) const;
  int GetColumnWidth(int c) const;
  int GetItemsHeight(int s, int c, int first, int end, bool printing) const;
  int GetTotalHeight() const { return totalHeight_; }
  // The first item of the column whose bottom reaches y (screen layout),
  // or the item count when none does.
  int FirstItemReaching(int s, int c, int y) const;
  // The x range of each column, from the first section's walk.
  const std::vector<std::pair<int, int>>& columnSpans() const { return columnSpans_; }

 private:
  using Column = std::vector<CLayoutCell>;
  struct Section {
    std::vector<Column> columns;
    int start = 0;     // where the section's bar begins
    int itemsTop = 0;  // below its bar and header
  };

  CLayoutCell* MutableCell(int s, int c, int i);
  CLayoutCell MakeCell(int s, int c, int i, const WinRect& rect) const;
  void RenewCell(CLayoutCell& cell, int s, int c, int i) const;

  CPlannerPane& pane_;
  std::vector<Section> sections_;
  std::vector<std::pair<int, int>> columnSpans_;
  int totalHeight_ = 0;
};
