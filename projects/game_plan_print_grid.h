#pragma once

#include "projects/game_plan_cells.h"

// The Game Plan grid made for paper: the shown week without entry rows,
// each row a section of its own so that its cells stand level across the
// columns; the header row names the week's end and the closing row reads
// "I AM ON TRACK:". Nothing in it is edited.
class GamePlanPrintGrid : public GamePlanCellModel {
 public:
  explicit GamePlanPrintGrid(CProjectList& projects) : GamePlanCellModel(projects, velm::GamePlanRows::Printed) {}

  int SectionCount(bool printing) const override;
  int ItemCount(int s, int column, bool printing) const override;
  bool Enabled(const velm::GridCell&) const override { return false; }

 protected:
  std::optional<velm::GamePlanRow> RowOf(const velm::GridCell& cell) const override;
};
