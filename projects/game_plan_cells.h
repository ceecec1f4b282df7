#pragma once

#include <optional>
#include <string>

#include "core/grid_model.h"
#include "core/palette_colors.h"
#include "projects/game_plan_rows.h"
#include "projects/shown_game_plan.h"

// What the cells of the Game Plan grid show, on screen and on paper alike:
// texts, colours and the totals check boxes, by row and column.
namespace velm::game_plan {

// The fourteen columns; Monday to Sunday are days 0 to 6.
enum Column {
  kPriority,
  kOutline,
  kMonday,
  kTuesday,
  kWednesday,
  kThursday,
  kFriday,
  kSaturday,
  kSunday,
  kGap,
  kTotal,
  kPercent,
  kTracking,
  kNotes,
  kColumnCount
};

// Tall columns hold one item per row, the others an actual over a goal.
bool IsTall(int column);
bool IsDay(int column);
bool IsWeekend(int column);
// 0 = Monday .. 6 = Sunday.
inline int DayOf(int column) { return column - kMonday; }
// A weekend column's value index, 0 = Saturday.
inline int WeekendDayOf(int column) { return column - kSaturday; }

std::string CellText(const CGamePlan& plan, const GamePlanRow& row, int column, GamePlanRows where);
ColorRef CellColor(const CGamePlan& plan, const GamePlanRow& row, int column, GamePlanRows where);
// The tracking flag over the goal-is-sum flag of a line.
bool CellCheck(const CGamePlan& plan, const GamePlanRow& row, int column);
// Section, line and entry rows are two lines high in the tall columns.
int CellLines(const GamePlanRow& row, int column);
// The rows whose outline holds a label, the week's end on paper and the
// closing words, are as high as that label needs, so it is read whole
// however wide the font.
bool RowFitsItsLabel(const GamePlanRow& row, GamePlanRows where);

}  // namespace velm::game_plan

// What the screen's grid and its printed form answer alike for the shown
// week; each finds a cell's row its own way.
class GamePlanCellModel : public velm::GridModel {
 public:
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  bool Check(const velm::GridCell& cell) const override;
  ColorRef Color(const velm::GridCell& cell) const override;
  int MinLines(const velm::GridCell& cell) const override;
  // The cell whose text sets this cell's height, if any; every other cell
  // is exactly its lines high, its text cut to them.
  std::optional<velm::GridCell> HeightSetBy(const velm::GridCell& cell) const;

 protected:
  GamePlanCellModel(CProjectList& projects, velm::GamePlanRows where) : shown_(projects), where_(where) {}
  // None without a week or past its rows.
  virtual std::optional<velm::GamePlanRow> RowOf(const velm::GridCell& cell) const = 0;
  CVELMProject* Project() const { return shown_.Project(); }
  CGamePlan* Plan() const { return shown_.Plan(); }

 private:
  ShownGamePlan shown_;
  velm::GamePlanRows where_;
};
