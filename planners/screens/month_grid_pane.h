#pragma once

#include <array>

#include "framework/planner_pane.h"
#include "planners/month_grid_cells.h"

class ScreenContext;

// Six weeks of days, Sunday to Saturday, around the shown month: each day's
// number, journal mark and event times (printed with their texts), the days
// of other months grey. The rows share the grid's height.
class CMonthGridBase : public CPlannerPane {
  Q_OBJECT

 public:
  bool Create(const QRect& rect, QWidget* parent);
  // Only an address of the monthly group moves the grid.
  void SetView(int group, int screen, velm::Time date);
  velm::Time CellDate(int c, int i) const;

  int GetItemCount(int s, int c) override;
  int GetItemHeight(int s, int c, int i) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;
  void BeginPrinting(CPrintContext* ctx) override;

 protected:
  CMonthGridBase(ScreenContext& context, QWidget* parent);
  ScreenContext& context() const { return context_; }
  // Columns first..last side by side, each a quarter of the page from its
  // left edge; the days' text wants the room.
  static std::vector<WinRect> QuarterColumns(const WinRect& page, int count);
  // Columns first..last in their print rectangles, on the first page only.
  void PrintColumns(CPrintContext* ctx, int first, int last);
  velm::Time shownDate() const { return date_; }
  static bool HasCell(int c, int i);

 private:
  ScreenContext& context_;
  velm::Time date_ = 0;
  std::array<velm::Time, velm::month_grid::kCells> cells_{};
  CPrintContext* printContext_ = nullptr;
};

// The grid on screen: a double click goes to the day, the context menu to
// its Daily Calendar or journal entry. It prints Sunday to Wednesday.
class CMonthGridPane : public CMonthGridBase {
  Q_OBJECT

 public:
  explicit CMonthGridPane(ScreenContext& context, QWidget* parent = nullptr);

  void OnItemDoubleClick(int s, int c, int i) override;
  void OnItemContextMenu(int s, int c, int i, const QRect& cell) override;
  int PreparePrinting(CPrintContext* ctx) override;
  void PrintPage(CPrintContext* ctx) override;
};

// The grid only printed: Thursday to Saturday beside the month's lists.
class CMonthPrintGridPane : public CMonthGridBase {
  Q_OBJECT

 public:
  explicit CMonthPrintGridPane(ScreenContext& context, QWidget* parent = nullptr);

  int PreparePrinting(CPrintContext* ctx) override;
  void PrintPage(CPrintContext* ctx) override;
};
