#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/grid_model.h"

class CVELMBlock;
class CVELMProject;
struct Plan;

namespace velm {

class GridServices;

// The project's ultimate outcome and purpose side by side, edited in place.
class ProjectOutcomeHeader : public GridModel {
 public:
  enum Column { kOutcome, kPurpose };

  explicit ProjectOutcomeHeader(CVELMProject& project) : project_(project) {}
  static const std::vector<GridColumn>& Columns();

  int ItemCount(int, int, bool) const override { return 1; }
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  ColorRef Color(const GridCell& cell) const override;
  GridResult EndEdit(const GridCell& cell, const std::string& text) override;

 private:
  CVELMProject& project_;
};

// The project's blocks read as its outcomes, one row each in project
// order, then on screen an empty row where a typed outcome makes a new
// must-outcome block. A key result's outcome carries its mark while
// indicators show; the composed titles are renewed whenever what they are
// made of changes here.
class ProjectMustOutcomes : public GridModel {
 public:
  enum Column { kDone, kLeverage, kByWhen, kDuration, kNumber, kOutcome };

  ProjectMustOutcomes(Plan& plan, CVELMProject& project, OutcomeDisplay& display, GridServices& services)
      : plan_(plan), project_(project), display_(display), services_(services) {}
  static const std::vector<GridColumn>& Columns();

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Check(const GridCell& cell) const override;
  bool Enabled(const GridCell& cell) const override;
  ColorRef Color(const GridCell& cell) const override;

  GridResult EndEdit(const GridCell& cell, const std::string& text) override;
  // "M"; ticking it plays the check sound.
  GridResult Toggle(const GridCell& cell) override;
  // "Cmp" and "Dur".
  GridResult ClickDialog(const GridCell& cell) override;
  // "Pri": the project's block-number pop-up.
  GridResult RefuseMenu(const GridCell& cell) const override;
  std::optional<PopupMenu> CellMenu(const GridCell& cell) const override;
  // The empty row's menu offers what a new block would take; the commands
  // that need a block make it.
  std::optional<PopupMenu> ContextMenu(const GridCell& cell) const override;
  GridResult RunCommand(const GridCell& cell, int command) override;

  // "Total Time: " and the default durations of the project's blocks.
  std::string TotalText() const;

 private:
  CVELMBlock* Block(int i) const;
  CVELMBlock& EnsureBlock(int i);
  GridResult RunListCommand(int i, int command);

  Plan& plan_;
  CVELMProject& project_;
  OutcomeDisplay& display_;
  GridServices& services_;
};

}  // namespace velm
