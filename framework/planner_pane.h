#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "framework/cell_selection.h"
#include "framework/colors.h"
#include "framework/win_rect.h"

class CCellGrid;
class CColumnHeaderBar;
class CPrintContext;
class CVELMDataEdit;
class QPainter;

// Cell types and click actions that panes give their columns.
namespace cell_type {
inline constexpr int kText = 1;
inline constexpr int kColorSwatch = 2;
inline constexpr int kCheckBox = 3;
inline constexpr int kOwnerDrawn = 4;
inline constexpr int kLaidOutText = 5;
}  // namespace cell_type
namespace click_action {
inline constexpr int kSelect = 1;
inline constexpr int kEdit = 2;
inline constexpr int kMenu = 3;
inline constexpr int kDialog = 4;
inline constexpr int kRichEdit = 5;
inline constexpr int kToggle = 6;
inline constexpr int kCustom = 7;
}  // namespace click_action

// One page of one column in the page table: where it begins and ends, and
// the printer height it uses (0 or negative).
struct PageRange {
  int firstSection = 0;
  int firstItem = 0;
  int lastSection = 0;
  int lastItem = 0;
  int usedHeight = 0;
};

// The printable grid window from which every list, grid and text pane
// derives. The pane holds no data: its grid asks it, through the virtual
// operations below, for counts, heights, texts, colours and what a click
// does; asked while printing, the same operations give the printed form in
// 1/1000 inch with y upwards (heights negative). Cells are (section, column,
// item), 0-based; -1 means none or all.
class CPlannerPane : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMaxPrintColumns = 15;
  static constexpr int kPageSlots = 20;  // pages 1..19; slot 0 unused
  static constexpr int kMaxPages = 19;

  explicit CPlannerPane(QWidget* parent = nullptr);
  ~CPlannerPane() override;

  virtual bool Create(const QRect& rect, QWidget* parent, int selectionMode, bool vScroll, bool showHeader);

  // width > 0: percentage of the free width; < 0: fixed -width pixels.
  // A null owner gives a disabled header button.
  bool AddColumn(const QString& title, int width, const QObject* owner, int cellType, int clickAction,
                 bool visible);
  void RefreshAll();
  void SetFont(const QFont& font);
  int GetSelectionMode() const { return selectionMode_; }
  CColumnHeaderBar* GetHeaderBar() const { return headerBar_; }
  CCellGrid* GetGrid() const { return grid_; }
  bool IsPrinting() const { return printing_; }

  // Layout questions.
  virtual bool AdvanceOnEnter() { return true; }
  virtual bool IsTableLayout() { return false; }
  virtual bool HasSectionBars() { return false; }
  virtual int GetSectionBarHeight() { return printing_ ? 40 : 4; }
  virtual int GetColumnCount();
  virtual int GetItemCount(int s, int c);
  virtual int GetSectionCount() { return 1; }
  virtual int GetColumnWidth(int c);
  virtual int CalcItemHeight(int s, int c, int i, int minLines);
  virtual int GetItemHeight(int s, int c, int i);
  virtual int GetRowHeight(int s, int row);
  virtual int GetSectionHeaderHeight(int s);
  virtual int GetSectionFooterHeight(int s);
  virtual int GetLinesHeight(int s, int c, int n);
  virtual int GetItemsHeight(int s, int c, int first, int end);

  // Cell contents.
  virtual bool IsItemEnabled(int s, int c, int i);
  virtual int GetItemType(int s, int c, int i);
  virtual int GetItemAction(int s, int c, int i);
  // forEdit: the text fills the in-place editor.
  virtual std::optional<QString> GetItemText(int s, int c, int i, bool forEdit);
  virtual ColorRef GetItemColor(int s, int c, int i);
  virtual bool GetItemCheck(int s, int c, int i);
  virtual ColorRef GetItemBkColor(int s, int c, int i);

  // What clicks do.
  virtual void OnItemMouseDown(int s, int c, int i);
  virtual int OnItemMenu(int s, int c, int i, const QRect& cell);
  virtual int OnItemDialog(int s, int c, int i, const QRect& cell);
  virtual void OnItemToggle(int s, int c, int i);
  virtual void OnItemDoubleClick(int s, int c, int i);
  virtual void OnItemContextMenu(int s, int c, int i, const QRect& cell);
  virtual void OnSelectionContextMenu(const std::vector<CCellSelection>& selection, const QRect& cell);
  virtual void DrawSectionFooter(int s, QPainter& painter, const QRectF& rect);
  virtual void DrawItem(QPainter& painter, const QRectF& rect, int s, int c, int i, ColorRef bk, bool selected);
  virtual int OnItemCustomAction(int s, int c, int i);
  virtual void OnContentChanged();
  virtual void OnHorzScrolled(int x);
  virtual void OnVertScrolled(int y);
  virtual void FindItem(int* s, int* c, int* i, const void* object);
  // editor is null for the plain editor, the rich editor itself for the rich one.
  virtual void OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit* editor);

  // Printing.
  virtual void DrawTo(CPrintContext* ctx);
  virtual void BeginPrinting(CPrintContext* ctx);
  virtual void EndPrinting(CPrintContext* ctx);
  virtual int PreparePrinting(CPrintContext* ctx);
  virtual int CountPages();
  virtual void Paginate(CPrintContext* ctx, int columns, bool continuation);
  virtual void PrintPage(CPrintContext* ctx);
  virtual void PrintColumn(CPrintContext* ctx, int c, const WinRect& rect, const PageRange* range);
  virtual void PrintColumnTitle(CPrintContext* ctx, int c, const WinRect& rect);
  virtual void PrintColumnBody(CPrintContext* ctx, int c, const WinRect& rect, const PageRange* range);

  // One print rectangle per column, set by derived panes before they paginate.
  std::vector<WinRect>& printRects() { return printRects_; }
  const PageRange& GetPageEntry(int c, int page) const { return pageTable_[c][page]; }
  int GetPageCount(int c) const { return pageCounts_[c]; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayOutChildren();
  void ClosePage(int page, const PageRange& entry);

  CColumnHeaderBar* headerBar_ = nullptr;  // child of the pane
  CCellGrid* grid_ = nullptr;              // child of the pane
  int selectionMode_ = 0;
  bool vScroll_ = false;
  bool showHeader_ = false;
  bool printing_ = false;
  std::vector<WinRect> printRects_;
  std::array<std::array<PageRange, kPageSlots>, kMaxPrintColumns> pageTable_{};
  std::array<int, kMaxPrintColumns> pageCounts_{};
  CPrintContext* printContext_ = nullptr;
};
