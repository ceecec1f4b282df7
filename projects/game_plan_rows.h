#pragma once

#include <optional>

class CGamePlan;

// The rows the Game Plan grid shows for a week, from the top: the header
// row; per section its section row, a row per line and, on screen, a
// new-line row; on screen the new-section row; the closing row.
//
// Tall columns (priority, outline, "%", notes) hold one item per row.
// Short columns hold two per row, the actual value over the goal, except
// in the header and closing rows, which have one.
namespace velm {

struct GamePlanRow {
  enum class Kind { Header, Section, Line, NewLine, NewSection, Closing };
  Kind kind = Kind::Header;
  // The section of a section, line or new-line row.
  int section = -1;
  // The line of a line row.
  int line = -1;
  // The goal item of a short column's two.
  bool lower = false;

  bool IsTwoItems() const { return kind != Kind::Header && kind != Kind::Closing; }
  friend bool operator==(const GamePlanRow&, const GamePlanRow&) = default;
};

// Where rows come from: the screen keeps entry rows for new lines and
// sections, paper does not.
enum class GamePlanRows { OnScreen, Printed };

int GamePlanRowCount(const CGamePlan& plan, GamePlanRows rows);
// Row `row` from the top; none past the last.
std::optional<GamePlanRow> GamePlanRowAt(const CGamePlan& plan, int row, GamePlanRows rows);

// Items of a column on screen, and the row an item stands in.
int GamePlanItemCount(const CGamePlan& plan, bool tallColumn);
std::optional<GamePlanRow> GamePlanItemAt(const CGamePlan& plan, int item, bool tallColumn);

}  // namespace velm
