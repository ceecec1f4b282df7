/*
 * Translates between row or item numbers and the parts of a plan by adding up section sizes on
 * every call, so nothing has to be kept in step with edits. GamePlanRowCount and GamePlanRowAt
 * must describe the same layout, and the item functions build on both.
 */
#include "projects/game_plan_rows.h"

#include "projects/game_plan.h"

namespace velm {
namespace {

using Kind = GamePlanRow::Kind;

int EntryRows(GamePlanRows rows) { return rows == GamePlanRows::OnScreen ? 1 : 0; }

}  // namespace

int GamePlanRowCount(const CGamePlan& plan, GamePlanRows rows) {
  // The two are the header and closing rows; the screen adds the new-section row.
  int count = 2 + EntryRows(rows);
  for (int s = 0; s < plan.GetSectionCount(); ++s) count += 1 + plan.GetSection(s)->GetLineCount() + EntryRows(rows);
  return count;
}

// Walks the sections, skipping each by its size.
std::optional<GamePlanRow> GamePlanRowAt(const CGamePlan& plan, int row, GamePlanRows rows) {
  if (row < 0) return std::nullopt;
  if (row == 0) return GamePlanRow{Kind::Header};
  int first = 1;
  for (int s = 0; s < plan.GetSectionCount(); ++s) {
    const int lines = plan.GetSection(s)->GetLineCount();
    const int size = 1 + lines + EntryRows(rows);
    if (row < first + size) {
      const int offset = row - first;
      if (offset == 0) return GamePlanRow{Kind::Section, s};
      if (offset <= lines) return GamePlanRow{Kind::Line, s, offset - 1};
      return GamePlanRow{Kind::NewLine, s};
    }
    first += size;
  }
  if (rows == GamePlanRows::OnScreen) {
    if (row == first) return GamePlanRow{Kind::NewSection};
    ++first;
  }
  if (row == first) return GamePlanRow{Kind::Closing};
  return std::nullopt;
}

int GamePlanItemCount(const CGamePlan& plan, bool tallColumn) {
  const int rows = GamePlanRowCount(plan, GamePlanRows::OnScreen);
  // All but the header and closing rows hold two short items.
  return tallColumn ? rows : 2 * rows - 2;
}

std::optional<GamePlanRow> GamePlanItemAt(const CGamePlan& plan, int item, bool tallColumn) {
  if (tallColumn) return GamePlanRowAt(plan, item, GamePlanRows::OnScreen);
  const int rows = GamePlanRowCount(plan, GamePlanRows::OnScreen);
  // Needed because the halving below would place the first item past the end in the closing row.
  if (item < 0 || item >= GamePlanItemCount(plan, false)) return std::nullopt;
  // The header's one item, two for every row between, the closing row's one.
  if (item == 0) return GamePlanRowAt(plan, 0, GamePlanRows::OnScreen);
  // With 5 rows there are 8 items: item 0 is the header, 1 to 6 fill rows 1 to 3, and item 7 is
  // the closing row. Item 4 gives 1 + 3 / 2 = 2 with remainder 1, the lower half of row 2.
  if (item == 2 * rows - 3) return GamePlanRowAt(plan, rows - 1, GamePlanRows::OnScreen);
  std::optional<GamePlanRow> row = GamePlanRowAt(plan, 1 + (item - 1) / 2, GamePlanRows::OnScreen);
  if (row) row->lower = (item - 1) % 2 == 1;
  return row;
}

}  // namespace velm
