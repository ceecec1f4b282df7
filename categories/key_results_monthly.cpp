/*
 * Shows one project's dated blocks in twelve month columns that begin with the current month. Fill
 * does the work: it looks the project up by id, turns each block's date into a column and stores
 * finished text and colour in the matrix. The grid methods then only read those cells, so whatever
 * alters the text, such as the nick name switch, has to fill the matrix again.
 */
#include "categories/key_results_monthly.h"

#include "core/command_ids.h"
#include "core/plan.h"
#include "planners/capture_lists.h"
#include "platform/clock.h"
#include "projects/project.h"

namespace velm {

// Compares local calendar months and ignores the day. With today in October 2024, December 2024
// gives 12 - 10 = 2 and February 2025 gives 2 + 12 - 10 = 4, while September 2024 and October 2025
// give none.
std::optional<int> MonthColumnOf(Time byWhen, Time today) {
  const LocalTime now = ToLocal(today);
  const LocalTime due = ToLocal(byWhen);
  if (due.year == now.year && due.month >= now.month) return due.month - now.month;
  if (due.year == now.year + 1 && due.month < now.month) return due.month + 12 - now.month;
  return std::nullopt;
}

KeyResultsMonthly::KeyResultsMonthly(const Plan& plan, std::int32_t projectId, std::int32_t& nickNames)
    : plan_(plan), projectId_(projectId), display_{nickNames} {
  Fill();
}

const CVELMProject* KeyResultsMonthly::project() const { return plan_.projects.FindById(projectId_); }

void KeyResultsMonthly::Fill() {
  matrix_.RemoveAll();
  const Time today = Now();
  // Taken before the project is looked up, so the first month is right even when no project is
  // shown.
  firstMonth_ = ToLocal(today).month;
  const CVELMProject* shown = project();
  if (!shown) return;
  for (int b = 0; b < shown->GetBlockCount(plan_.blocks, false); ++b) {
    const CVELMBlock* block = shown->GetBlock(plan_.blocks, b, false);
    if (!block || !block->hasDate) continue;
    const std::optional<int> column = MonthColumnOf(block->byWhen, today);
    if (!column) continue;
    CMatrixCell* cell = matrix_.AddCell(*column, block->accomplished ? kPaletteGrey : kPalettePaleYellow);
    cell->text = ShownOutcome(*block, display_.ShowNickNames());
  }
}

int KeyResultsMonthly::ItemCount(int, int column, bool) const { return matrix_.GetCount(column); }

std::optional<std::string> KeyResultsMonthly::Text(const GridCell& cell, bool) const {
  const CMatrixCell* shown = matrix_.GetCell(cell.i, cell.column);
  return shown ? std::optional(shown->text) : std::nullopt;
}

ColorRef KeyResultsMonthly::Color(const GridCell& cell) const {
  const CMatrixCell* shown = matrix_.GetCell(cell.i, cell.column);
  return shown ? shown->colour : kPaletteWhite;
}

std::optional<PopupMenu> KeyResultsMonthly::RowsMenu(const std::vector<GridCell>&) const {
  return PopupMenu{{NickNamesMenuItem(display_.ShowNickNames())}};
}

GridResult KeyResultsMonthly::RunRowsCommand(const std::vector<GridCell>&, int command) {
  if (command != command::kNickNames) return GridResult::Nothing();
  display_.ToggleNickNames();
  // The names are part of the stored cell text, so a switch needs a refill. When the project is
  // not found the cells stay as they are.
  if (project()) Fill();
  return GridResult::Redraw(Refresh::All);
}

}  // namespace velm
