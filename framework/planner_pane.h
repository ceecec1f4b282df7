#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/grid_model.h"
#include "core/popup_menu.h"
#include "framework/cell_selection.h"
#include "framework/colors.h"
#include "framework/page_flow.h"
#include "framework/win_rect.h"

class CCellGrid;
class CColumnHeaderBar;
class CPrintContext;
class CVELMDataEdit;
class QPainter;

// Which cells a click selects: none, one cell, a whole row, or several
// cells gathered with Shift.
enum class SelectionMode { None = 0, Cell = 1, Row = 2, Cells = 3 };

// How a pane is made: what a click selects, whether it scrolls up and down
// and shows its column headers.
struct PaneOptions {
  SelectionMode selection = SelectionMode::Cell;
  bool verticalScroll = true;
  bool header = true;
};

// What a menu or dialog click answers, as a message box's buttons do.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// A model's cell text as the grid takes it: none stays none.
std::optional<QString> CellText(const std::optional<std::string>& text);

// The printable grid window from which every list, grid and text pane
// derives. The pane holds no data: its grid asks it, through the virtual
// operations below, for counts, heights, texts, colours and what a click
// does; asked while printing, the same operations give the printed form in
// 1/1000 inch with y upwards (heights negative). Cells are (section, column,
// item), 0-based; -1 means none or all. A screen makes one with Create and
// its columns with AddColumn, and answers the operations it needs; a grid
// over a view model derives from CModelPane instead.
class CPlannerPane : public QWidget {
  Q_OBJECT

 public:
  explicit CPlannerPane(QWidget* parent = nullptr);
  ~CPlannerPane() override;

  bool Create(const QRect& rect, QWidget* parent, const PaneOptions& options = {});

  // A null owner gives a disabled header button.
  bool AddColumn(const QString& title, velm::ColumnWidth width, const QObject* owner, velm::CellKind cellType,
                 velm::CellClick clickAction, bool visible);
  void RefreshAll();
  void SetFont(const QFont& font);
  SelectionMode GetSelectionMode() const { return options_.selection; }
  CColumnHeaderBar* GetHeaderBar() const { return headerBar_; }
  CCellGrid* GetGrid() const { return grid_; }
  bool IsPrinting() const { return printing_; }

  // Layout questions.
  virtual bool AdvanceOnEnter() { return true; }
  virtual bool IsTableLayout() { return false; }
  virtual bool HasSectionBars() { return false; }
  // A pane of long text in a large font: the text stands from its cell's
  // top, and only the lines that stand whole in the window show, so none
  // is cut through its letters at an edge.
  bool ShowsLongText() const { return showsLongText_; }
  void SetShowsLongText(bool on) { showsLongText_ = on; }
  virtual int GetSectionBarHeight() { return printing_ ? 40 : 4; }
  virtual int GetColumnCount();
  // Records plus, in an editable list on screen, the empty last row.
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
  virtual velm::CellKind GetItemType(int s, int c, int i);
  virtual velm::CellClick GetItemAction(int s, int c, int i);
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
  // In an editable list it adds, removes or changes the record (below).
  virtual void OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit* editor);
  // The plan the pane showed is gone: nothing of it may be kept.
  virtual void OnPlanReplaced() {}

  // Editable lists keep one empty row after each column's records on screen
  // (never in print): text typed into it makes a record, and clearing a row
  // removes its record where the list allows it. Each answer says whether the
  // list changed.
  bool HasEmptyLastRow() const { return emptyLastRow_ && !printing_; }
  bool IsEmptyLastRow(int s, int c, int i) { return HasEmptyLastRow() && i == GetRecordCount(s, c); }
  virtual int GetRecordCount(int s, int c);
  virtual bool AddRecord(int s, int c, const QString& text);
  virtual bool RemoveRecord(int s, int c, int i);
  virtual bool ChangeRecord(int s, int c, int i, const QString& text);

  // Printing.
  virtual void DrawTo(CPrintContext* ctx);
  virtual void BeginPrinting(CPrintContext* ctx);
  virtual void EndPrinting(CPrintContext* ctx);
  virtual int PreparePrinting(CPrintContext* ctx);
  // The pages of the last pagination, at most the context's page limit.
  virtual int CountPages();
  // Lays every column out over the pages (one page flow for counting,
  // the page table and printing); a pane that needs more pages than the
  // context allows says so and keeps the first ones.
  virtual void Paginate(CPrintContext* ctx);
  virtual void PrintPage(CPrintContext* ctx);
  virtual void PrintColumn(CPrintContext* ctx, int c, const WinRect& rect, const PageRange* range);
  virtual void PrintColumnTitle(CPrintContext* ctx, int c, const WinRect& rect);
  virtual void PrintColumnBody(CPrintContext* ctx, int c, const WinRect& rect, const PageRange* range);

  // One print rectangle per column, set by derived panes before they paginate.
  std::vector<WinRect>& printRects() { return printRects_; }
  PageRange GetPageEntry(int c, int page) const;
  int GetPageCount(int /*c*/ = 0) const { return pageCount_; }
  // What most panes print: their columns side by side in the given
  // rectangles, paginated; the page count.
  int PaginateColumns(CPrintContext* ctx, std::vector<WinRect> rects);
  // The same with the columns side by side over the page, each the page
  // width times its fraction (truncated), down to `linesAtFoot` printed lines
  // above the page's foot.
  int PaginateColumns(CPrintContext* ctx, const std::vector<float>& fractions, int linesAtFoot = 0);
  // The width times each fraction, truncated.
  static std::vector<int> WidthFractions(int width, const std::vector<float>& fractions);
  // Rectangles side by side from the area's left edge, as high as the area.
  static std::vector<WinRect> SideBySide(const WinRect& area, const std::vector<int>& widths);
  // The page flow over a content area, laid out once per print job.
  PageFlow& PrintFlow(const WinRect& content);
  PageFlow::Source PrintSource();
  void ForgetPrintFlow() { flow_.reset(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Where a pop-up opens: the centre of a cell the grid handed over, on the screen.
  velm::MenuPoint CentreOf(const QRect& cell) const;
  void SetEmptyLastRow(bool on) { emptyLastRow_ = on; }

 private:
  void LayOutChildren();
  WinRect PaginationArea(CPrintContext& ctx) const;
  // The context of a count or pagination asked outside a print job.
  CPrintContext& FallbackContext();

  CColumnHeaderBar* headerBar_ = nullptr;  // child of the pane
  CCellGrid* grid_ = nullptr;              // child of the pane
  PaneOptions options_;
  bool printing_ = false;
  bool showsLongText_ = false;
  bool emptyLastRow_ = false;
  std::vector<WinRect> printRects_;
  std::unique_ptr<PageFlow> flow_;
  int pageCount_ = 0;
  CPrintContext* printContext_ = nullptr;
  std::unique_ptr<CPrintContext> fallbackContext_;
};
