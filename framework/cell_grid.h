#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <memory>
#include <optional>
#include <vector>

#include "framework/cell_layout.h"
#include "framework/cell_selection.h"
#include "framework/text_measurer.h"
#include "framework/win_rect.h"

class CPlannerPane;
class CPrintContext;
class CVELMDataEdit;
class QPainter;
struct PageRange;

// The window inside a pane that lays out, paints and prints the pane's cells
// and turns clicks into the pane's click actions. Content coordinates are
// pixels from the top-left of the whole content; the scroll position maps
// them into the window.
class CCellGrid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, Thumb, Other };

  CCellGrid(CPlannerPane& owner, bool vScroll);
  ~CCellGrid() override;

  // Ends any edit and renews the cell, or everything for (-1, -1, -1).
  void Refresh(int s, int c, int i);
  // Ends any edit and lays out again from item i of section s on: the
  // items there changed in number or height.
  void RefreshFrom(int s, int i);
  int MeasureTextHeight(int width, const QString& text, int item);
  void SetFont(const QFont& font);
  const QFont& cellFont() const { return font_; }
  // The line heights of the grid's screen font.
  FontLines& fontLines() { return fontLines_.Get(); }
  void SetMinWidth(int width);
  WinRect GetCellRect(int s, int c, int i) const;
  // The cell where it shows in the viewport, as panes are handed it.
  QRect ShownRect(int s, int c, int i) const;

  // Selection.
  void SelectItem(int s, int c, int i);
  void ClearSelection();
  int GetSelSection() const;
  int GetSelColumn() const;
  int GetSelItem() const;
  bool IsSelected(int s, int c, int i) const;
  const std::vector<CCellSelection>& selection() const { return selection_; }

  // Scrolling.
  void ScrollTo(int x, int y);
  // Grids wider than their window (SetMinWidth) scroll sideways by a bar.
  void ShowHorizontalScrollBar();
  void EnsureObjectVisible(const void* object);
  void VScroll(ScrollCode code, int thumb = 0);
  int scrollX() const { return scrollX_; }
  int scrollY() const { return scrollY_; }
  int verticalRange() const { return vRange_; }

  // In-place editing. EndEdit hands the text to the pane, unless its cell
  // is gone; DropEdit closes the editor and hands nothing.
  void EndEdit();
  void DropEdit();
  // Every grid drops its open edit and its pane what it kept of the plan,
  // when the plan they belong to goes.
  static void DropAllEdits();
  // Ends the edit open in any grid, as taking the focus from it would.
  static void EndAllEdits();
  CVELMDataEdit* openEditor() const { return openEditor_; }
  // The editor's Enter: ends the edit and moves on down the column.
  void AdvanceEdit();
  // The editor's Tab and Shift+Tab: ends the edit and opens the next or the
  // previous cell that edits in place, in reading order.
  void MoveEdit(bool forward);
  // The open editor on its cell, as high as the cell or as its text needs.
  void FitEditor();
  // Whether a point of the window lies on the edited cell (or on no cell).
  bool IsEditedCellAt(const QPoint& windowPoint) const;

  // A left button press and release at a point of the window, wherever
  // they were received.
  void PressAt(const QPoint& windowPoint, Qt::KeyboardModifiers modifiers);
  void ReleaseAt(const QPoint& windowPoint, Qt::KeyboardModifiers modifiers);

  // Printing.
  void BeginPrint(CPrintContext* ctx);
  void EndPrint();
  void BuildPrintLayout(CPrintContext* ctx);
  void PrintRange(CPrintContext* ctx, int column, const WinRect& content, const PageRange* range);
  bool IsPrinting() const { return printing_; }

  CCellLayout& screenLayout() { return screenLayout_; }
  // The cell under a point of the window, or nothing.
  std::optional<CCellSelection> HitTest(const QPoint& windowPoint) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  friend class CVELMDataEdit;

  void AfterLayoutChange(bool relaidOut, const WinRect& cell);
  void UpdateScrollBars(bool repaint);
  void OnScrollAction(int action);
  void OnHorizontalScrollAction(int action);
  int ClampVertical(int y) const;
  void EnsureCellVisible(const WinRect& rect);
  void ReleaseAction(int s, int c, int i);
  std::optional<CCellSelection> EndEditBefore(CCellSelection clicked);
  bool EditsInPlace(int s, int c, int i);
  std::optional<CCellSelection> NextEditableCell(const WinRect& from, bool forward, bool fromRowStart);
  void OpenEditor(int s, int c, int i, bool rich);
  void PaintItem(int s, int c, int i);
  void DrawCell(QPainter& painter, const WinRect& rect, int s, int c, int i, bool selected, bool printing);
  void DrawCheckBox(QPainter& painter, const WinRect& rect, int s, int c, int i, ColorRef bk, bool selected,
                    bool printing);
  bool CoveredByEditor(const WinRect& rect) const;
  // The grid or its editor has the keyboard focus.
  bool HasFocusWithin() const;
  void DrawFocusFrame(QPainter& painter) const;
  QColor SelectionColor() const;
  QColor SelectedTextColor() const;
  void ContextMenuAt(const QPoint& windowPoint);
  // A cell's text stands this far in from its left edge.
  int TextIndent() const;
  // The width a cell's text is drawn in, in a column of this width.
  int TextWidth(int columnWidth) const;

  static constexpr int kScreenTextIndent = 5;
  static constexpr int kPrinterTextIndent = 20;

  // The last cell selected anew by a click; its rectangle is emptied by EndEdit.
  CCellSelection lastClicked_;
  WinRect lastClickedRect_;
  // The cell a press was on and where it showed then: the release acts on
  // it though ending an edit moved it.
  std::optional<CCellSelection> pressed_;
  QRect pressedRect_;
  CPlannerPane& pane_;
  std::unique_ptr<CVELMDataEdit> plainEditor_;
  std::unique_ptr<CVELMDataEdit> richEditor_;
  CVELMDataEdit* openEditor_ = nullptr;
  CCellLayout screenLayout_;
  CCellLayout printLayout_;
  TextHeightCache screenHeights_;
  TextHeightCache printerHeights_;
  QFont font_;
  FontLinesRef fontLines_;
  bool printing_ = false;
  CPrintContext* printContext_ = nullptr;
  int scrollX_ = 0;
  int scrollY_ = 0;
  int vRange_ = 0;
  int hRange_ = 0;
  // Eighths of a degree the wheel turned that have not scrolled yet.
  int wheelTurn_ = 0;
  int contentWidth_ = 0;
  std::vector<CCellSelection> selection_;
};
