#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/block_outcome.h"
#include "core/grid_model.h"
#include "core/planned_blocks.h"
#include "palm/memo_texts.h"

class CAction;
class CVELMBlock;

struct Plan;

namespace velm {

class GridServices;

// The columns a Create grid may have; each grid lists its own in order.
enum class PlanColumn { Edge, Done, P, Leverage, ByWhen, Duration, Number, Action, Outcome, Purpose };

// What the Create grids (the daily, weekly and project Master Plan) show and
// do over planned blocks: a section per block and an empty one for a new
// block; in a section the block's row, a row per action and an empty row for
// a new action. The weekly grid keeps a role outcome linked to each block in
// step, the project grid the blocks' composed titles, through the hooks below.
class MasterPlan : public GridModel {
 public:
  using Totals = ActionTotals;

  MasterPlan(Plan& plan, PlannedBlocks& page, OutcomeDisplay& display, GridServices& services)
      : plan_(plan), page_(page), display_(display), services_(services) {}

  int SectionCount(bool printing) const override;
  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Check(const GridCell& cell) const override;
  bool Enabled(const GridCell& cell) const override;
  ColorRef Color(const GridCell& cell) const override;

  GridResult EndEdit(const GridCell& cell, const std::string& text) override;
  // M or P; ticking M plays the check sound.
  GridResult Toggle(const GridCell& cell) override;
  // "Dur" and "Cmp".
  GridResult ClickDialog(const GridCell& cell) override;
  // "Pri": the block's or the action's number pop-up.
  GridResult RefuseMenu(const GridCell& cell) const override;
  std::optional<PopupMenu> CellMenu(const GridCell& cell) const override;
  // The empty section's menu offers what a new block would take; the Palm
  // entries list the memo pad's categories while a Palm user is known.
  std::optional<PopupMenu> ContextMenu(const GridCell& cell) const override;
  GridResult RunCommand(const GridCell& cell, int command) override;

  CVELMBlock* Block(int s) const;
  // The section of the block, or -1.
  int SectionOf(const CVELMBlock& block) const;
  // The action of row i (i >= 1); null on the block row and the empty row.
  CAction* Action(int s, int i) const;

  // The estimated and must time of the actions shown, and of a block's own
  // actions by their default durations (its section's footer).
  Totals PageTotals() const;
  Totals BlockTotals(int s) const;

  // The page's blocks as the memo sent to the Palm memo pad lists them.
  std::vector<std::optional<palm::MemoBlock>> MemoBlocks() const;

 protected:
  // A column of a Create grid: the same title, width and cells wherever it
  // stands; what it takes of the printed page's width is the grid's.
  static GridColumn Column(PlanColumn column, float printShare);
  Plan& plan() const { return plan_; }
  PlannedBlocks& page() const { return page_; }
  GridServices& services() const { return services_; }
  // The "Cmp" cell of a dated block or action.
  virtual std::string ByWhenText(Time date) const;
  // The outcome column's own entries, after the block and action entries.
  virtual void AddOutcomeEntries(std::vector<MenuItem>& items) const;
  // "Hide Indicators" or "Show Indicators", then the nick-name switch.
  void AddDisplayEntries(std::vector<MenuItem>& items) const;
  // "(S) " or "(C) " marks shown before linked items while indicators are on.
  virtual bool IsLinked(int /*s*/, int /*j*/) const { return false; }
  virtual const char* LinkMark() const { return "(S) "; }
  // The first entries of the menu, before "&Move VELM Block...", and the
  // commands they give; nothing when the command is not the grid's own.
  virtual void AddLeadingEntries(std::vector<MenuItem>& /*items*/, int /*i*/) const {}
  virtual std::optional<GridResult> RunOwnCommand(const GridCell& /*cell*/, int /*command*/) { return std::nullopt; }
  // Whether a right click on row i of section s opens the menu.
  virtual bool OffersMenuAt(int /*s*/, int /*i*/) const { return true; }
  // The memo the Palm send writes.
  virtual std::string MemoText() const = 0;
  // Hooks for records kept in step with the blocks.
  virtual void BlockAdded(CVELMBlock&) {}
  virtual void BlockRemoving(CVELMBlock&) {}
  // The outcome text and nick name; the purpose; the leverage, By When or
  // number of the block's row.
  virtual void BlockOutcomeChanged(CVELMBlock&) {}
  virtual void BlockLineChanged(CVELMBlock&) {}
  virtual void BlockPurposeChanged(CVELMBlock&) {}
  virtual void BlockDoneChanged(CVELMBlock&) {}
  virtual void ActionAdded(CVELMBlock&) {}
  virtual void ActionRemoved(CVELMBlock&, int /*position*/) {}
  virtual void ActionChanged(CVELMBlock&, int /*position*/) {}
  virtual void ActionNumberApplied(CVELMBlock&, int /*position*/, int /*commandId*/) {}

 private:
  // A click on a row its record is missing from: the message to show, or none.
  std::optional<std::string> Refusal(int s, int i) const;
  CVELMBlock* AddBlock();
  // The block of the section, made when the section is the empty one; the
  // commands that need a block call it, so a dismissed menu makes nothing.
  CVELMBlock& EnsureBlock(int s);
  GridResult EditAction(int s, PlanColumn column, int i, const std::string& text, bool blockMade);
  void ApplyNumber(int s, int i, int commandId);
  void AddListEntries(std::vector<MenuItem>& items, PlanColumn column) const;
  bool MoveBlock(int s);
  void DeleteBlock(int s);
  void DeleteAction(int s, int i);
  // An outcome from the list (nick name renewed), a purpose.
  void SetOutcome(int s, const std::string& text);
  void SetPurpose(int s, const std::string& text);
  GridResult RunListCommand(int s, int command);
  GridResult SendBlocksToPalm(int command) const;

  Plan& plan_;
  PlannedBlocks& page_;
  OutcomeDisplay& display_;
  GridServices& services_;
};

}  // namespace velm
