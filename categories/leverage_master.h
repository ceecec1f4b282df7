#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/grid_model.h"

class CAction;
class CVELMBlock;
class CVELMProject;
struct Plan;

namespace velm {

// A block whose leverage, or one of whose actions' leverages, is the
// searched text: the block with its project and the matching actions in
// the block's order.
struct LeverageHit {
  const CVELMProject* project = nullptr;
  const CVELMBlock* block = nullptr;
  std::vector<const CAction*> actions;
};

// Every project's blocks in list and project order whose leverage as plain
// text equals the initials exactly (case and blanks count), or that hold
// an action whose leverage does. An empty search finds nothing.
std::vector<LeverageHit> FindLeverage(const Plan& plan, const std::string& initials);

// "Leverage Search": the initials typed (at most six), none on Cancel.
class LeverageSearchDialog {
 public:
  virtual ~LeverageSearchDialog() = default;
  virtual std::optional<std::string> AskInitials() = 0;
};

// Screen 903: the blocks and actions found by leverage, a section per
// block, with the block's outcome, purpose and project beside them. It is
// read only; its pop-up starts a new search and switches nick names.
class LeverageMaster : public GridModel {
 public:
  enum Column { kLeftEdge, kLeverage, kCompleted, kDuration, kNumber, kAction, kOutcome, kPurpose, kProject, kRightEdge };

  LeverageMaster(const Plan& plan, std::int32_t& nickNames, LeverageSearchDialog& dialog)
      : plan_(plan), display_{nickNames}, dialog_(dialog) {}
  static std::vector<GridColumn> Columns();

  const std::string& search() const { return search_; }

  int SectionCount(bool printing) const override;
  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Enabled(const GridCell&) const override { return false; }
  ColorRef Color(const GridCell& cell) const override;
  std::optional<PopupMenu> ContextMenu(const GridCell& cell) const override;
  GridResult RunCommand(const GridCell& cell, int command) override;

 private:
  const LeverageHit* Hit(int s) const;
  // The action on a section's line (from 1), null on the block line.
  const CAction* ActionOn(int s, int i) const;

  const Plan& plan_;
  OutcomeDisplay display_;
  LeverageSearchDialog& dialog_;
  std::string search_;
  std::vector<LeverageHit> hits_;
};

}  // namespace velm
