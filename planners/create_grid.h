#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/planner_pane.h"
#include "palm/memo_pad.h"
#include "planners/master_plan.h"
#include "platform/dates.h"

class QLabel;

// A Create grid, daily or weekly: the pane over a MasterPlan. Each grid gives
// its columns, its model over the page shown and its own commands; cells,
// edits, check boxes, dialogs, numbers, the context menu and the totals
// under the grid are the same for both.
class CCreateGrid : public CPlannerPane {
  Q_OBJECT

 public:
  bool Create(const QRect& rect, QWidget* parent);
  void SetTotalLabels(QLabel* estimated, QLabel* must);
  // Ends an open edit, takes the page of the address and, on the grid's own
  // screen, shows it afresh.
  virtual void SetView(int group, int screen, velm::Time date) = 0;
  // A command of the context menu or a number chosen from a "Pri" pop-up.
  void OnCommand(int commandId);

  bool HasSectionBars() override { return true; }
  int GetSectionCount() override;
  int GetItemCount(int s, int c) override;
  int GetItemHeight(int s, int c, int i) override;
  int GetSectionHeaderHeight(int) override { return 0; }
  int GetSectionFooterHeight(int s) override { return GetLinesHeight(s, 0, 1); }
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  bool GetItemCheck(int s, int c, int i) override;
  bool IsItemEnabled(int s, int c, int i) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;
  void OnItemToggle(int s, int c, int i) override;
  int OnItemDialog(int s, int c, int i, const QRect& cell) override;
  int OnItemMenu(int s, int c, int i, const QRect& cell) override;
  void OnItemContextMenu(int s, int c, int i, const QRect& cell) override;
  void OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit* editor) override;
  void OnContentChanged() override;
  void DrawSectionFooter(int s, QPainter& painter, const QRectF& rect) override;
  void PrintPage(CPrintContext* ctx) override;

 protected:
  // The columns in order; each has the same title, width and cell wherever it stands.
  CCreateGrid(std::vector<PlanColumn> columns, QWidget* parent);
  // The model over the page shown; null without one.
  virtual std::unique_ptr<MasterPlan> Model() const = 0;
  // The grid's own commands; true when it took the command.
  virtual bool OnGridCommand(MasterPlan& /*model*/, int /*commandId*/, int /*s*/, int /*i*/) { return false; }
  // Whether a right click on row i of section s opens a menu.
  virtual bool OffersMenuAt(const MasterPlan& /*model*/, int /*s*/, int /*i*/) const { return true; }
  // The memo the Palm send writes, and whether the totals strip under the
  // printed columns is shaded.
  virtual std::string MemoText(const MasterPlan& model) const = 0;
  virtual bool ShadedTotalsStrip() const { return false; }
  // How many columns print, from the left.
  virtual int PrintedColumns() const { return static_cast<int>(columns_.size()); }
  MasterPlan::Display Display() const;
  PlanColumn RoleOf(int c) const;
  int ColumnOf(PlanColumn role) const;
  // The Palm user read again, every cell and the totals.
  void ShowPage();
  void SendBlocksToPalm(const MasterPlan& model, int commandId);

 private:
  bool Refuse(MasterPlan::Refusal refusal) const;
  void RunListCommand(MasterPlan& model, int commandId, int s);

  std::vector<PlanColumn> columns_;
  bool indicators_ = true;
  int menuSection_ = -1;
  int menuItem_ = -1;
  std::vector<velm::palm::MemoCategory> palmCategories_;
  QLabel* estimated_ = nullptr;
  QLabel* must_ = nullptr;
};
