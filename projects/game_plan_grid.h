#pragma once

#include <optional>
#include <string>

#include "projects/game_plan_cells.h"

// The Game Plan screen's section grid: the shown week of the current
// project, section by section, line by line, with an actual over a goal
// per day, the totals, the totals check boxes and notes. Text typed into a
// section's new-line row or the new-section row adds a line or a section;
// clearing a name removes it. A right click on the outline column offers
// deleting, the work-week and full-week switches and, on a section, the
// copies to later weeks.
class GamePlanGrid : public GamePlanCellModel {
 public:
  explicit GamePlanGrid(CProjectList& projects) : GamePlanCellModel(projects, velm::GamePlanRows::OnScreen) {}

  int ItemCount(int s, int column, bool printing) const override;
  bool Enabled(const velm::GridCell& cell) const override;

  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;
  velm::GridResult Toggle(const velm::GridCell& cell) override;

  std::optional<velm::PopupMenu> ContextMenu(const velm::GridCell& cell) const override;
  velm::GridResult RunCommand(const velm::GridCell& cell, int command) override;

 protected:
  std::optional<velm::GamePlanRow> RowOf(const velm::GridCell& cell) const override;

 private:
  CGamePlanSection* SectionOf(const velm::GamePlanRow& row) const;
  CGamePlanLine* LineOf(const velm::GamePlanRow& row) const;

  velm::GridResult EndOutlineEdit(const velm::GamePlanRow& row, int column, const std::string& text);
  velm::GridResult EndDayEdit(const velm::GamePlanRow& row, int column, const std::string& text);
  velm::GridResult EndTotalEdit(const velm::GamePlanRow& row, const std::string& text);
  velm::PopupMenu SectionMenu(const CGamePlanSection& section) const;
  velm::PopupMenu LineMenu(const CGamePlanSection& section, const CGamePlanLine& line) const;
  void RunCopy(const velm::GamePlanRow& row, int command);
};
