#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/grid_model.h"
#include "framework/planner_pane.h"

class ScreenContext;

// A pane over a view model: the model answers what the cells show and does
// what edits, clicks and menu commands ask; the pane only maps its columns
// onto the model's and carries out the model's answers (refresh, message,
// sound, going elsewhere). How a screen is made with it: give the model's
// columns and the pane's options, bind a model on every address (null when
// there is none), Renew the pane when its screen shows, and override only
// what is truly the pane's own.
class CModelPane : public CPlannerPane {
  Q_OBJECT

 public:
  // Where the columns print when not side by side over the whole page by
  // their shares (a pane printed beside another, say).
  using PrintLayout = std::function<std::vector<WinRect>(CPrintContext& ctx)>;

  bool Create(const QRect& rect, QWidget* parent);
  void SetPrintLayout(PrintLayout layout) { printLayout_ = std::move(layout); }
  velm::GridModel* model() const { return model_.get(); }
  const std::vector<velm::GridColumn>& columns() const { return columns_; }
  // Columns that follow what the pane shows (a project's weeks, a page's dates).
  void SetColumns(std::vector<velm::GridColumn> columns);
  // The column standing for a model's column id, -1 when the pane has none.
  int ColumnOf(int id) const;
  velm::GridCell CellAt(int s, int c, int i) const;

  int GetSectionCount() override;
  int GetItemCount(int s, int c) override;
  int GetItemHeight(int s, int c, int i) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  bool GetItemCheck(int s, int c, int i) override;
  bool IsItemEnabled(int s, int c, int i) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;
  void OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit* editor) override;
  void OnItemToggle(int s, int c, int i) override;
  int OnItemDialog(int s, int c, int i, const QRect& cell) override;
  int OnItemMenu(int s, int c, int i, const QRect& cell) override;
  void OnItemDoubleClick(int s, int c, int i) override;
  void OnItemContextMenu(int s, int c, int i, const QRect& cell) override;
  void OnSelectionContextMenu(const std::vector<CCellSelection>& selection, const QRect& cell) override;
  void OnPlanReplaced() override;
  // Every address the pane's screen is told: a pane binds its model here.
  virtual void SetView(int /*group*/, int /*screen*/, velm::Time /*date*/) {}
  // Shows the bound model afresh.
  virtual void Renew() { RefreshAll(); }
  // The printed columns side by side by their shares of the page.
  int PreparePrinting(CPrintContext* ctx) override;
  void PrintPage(CPrintContext* ctx) override;

 protected:
  CModelPane(ScreenContext& context, std::vector<velm::GridColumn> columns, PaneOptions options, QWidget* parent);
  ScreenContext& context() const { return context_; }
  // A column's width in this pane's font: fixed widths grow to fit their widest text.
  velm::ColumnWidth FittedWidth(const velm::GridColumn& column) const;
  // Ends an open edit, which belongs to the model shown until now, and
  // takes the model (or none); Renew shows it.
  void Bind(std::unique_ptr<velm::GridModel> model);
  // A cell's own height, whatever its column's rule: measured, at least its lines.
  int OwnHeight(int s, int c, int i);
  // Carries out a model's answer for a cell.
  void Apply(const velm::GridResult& result, const velm::GridCell& cell);
  // After an answer that changed the page: the totals around the grid and
  // the other panes over the page.
  virtual void OnPageChanged() {}
  // Printed lines kept free at the foot of each page (for totals).
  virtual int LinesAtPageFoot() const { return 0; }

  // c is one of the pane's columns (the scroll bar asks with none).
  bool IsColumn(int c) const { return c >= 0 && c < static_cast<int>(columns_.size()); }

 private:
  bool AddModelColumns();
  int TrackMenu(const std::optional<velm::PopupMenu>& menu, const QRect& cell);

  ScreenContext& context_;
  std::vector<velm::GridColumn> columns_;
  PaneOptions options_;
  PrintLayout printLayout_;
  std::unique_ptr<velm::GridModel> model_;
};
