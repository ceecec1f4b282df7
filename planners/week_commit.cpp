/*
 * Turns a week page into the cells of a timeline grid, where a section is a block, row 0 the block
 * itself and the later rows its actions. The free functions work out text, colours and totals from
 * the page alone. WeeklyCommit wraps them as a grid model and adds the editing of durations and
 * the jump to a day's capture. Both sides share the same column numbering, so a day column is
 * turned into a day index by subtracting kFirstDayColumn.
 */
#include "planners/week_commit.h"

#include "core/action.h"
#include "core/command_ids.h"
#include "core/grid_services.h"
#include "core/planned_item.h"
#include "core/velm_block.h"

namespace velm::week_commit {
namespace {

constexpr ColorRef kBlockScheduledOntoWeek = kPaletteLightBlue;

}  // namespace

// Row numbers run one ahead of action indexes: row 3 is action 2. Row 0 gives null, so callers
// must handle the block row themselves.
CAction* ActionOf(const CWeekPage& week, int s, int i) { return i >= 1 ? week.GetAction(s, i - 1) : nullptr; }

std::string CellText(const CWeekPage& week, int s, int c, int i) {
  const CVELMBlock* block = week.GetBlock(s);
  if (!block) return {};
  const CAction* action = ActionOf(week, s, i);
  // From here on a row past the first has an action, which the lines below dereference without
  // asking again.
  if (i >= 1 && !action) return {};
  if (c == 0) return i == 0 ? week.FormatBlockNumber(s) : week.FormatActionNumber(s, i - 1);
  if (c == 1) return i == 0 ? block->outcome : action->text;
  if (!IsDayColumn(c)) return {};
  // Column 4 gives day 2, Tuesday.
  const int day = c - kFirstDayColumn;
  return i == 0 ? block->FormatWeekdayDuration(day, week.GetDate())
                : action->FormatWeekdayDuration(day, week.GetDate());
}

ColorRef CellColor(const CWeekPage& week, int s, int c, int i) {
  const CVELMBlock* block = week.GetBlock(s);
  // The day cells are settled first and take one colour for the whole section; done and
  // accomplished do not affect them.
  if (IsDayColumn(c)) return block && week.IsScheduledBlock(s) ? kBlockScheduledOntoWeek : kPaletteWhite;
  if (!block) return kPaletteWhite;
  if (i == 0) return block->accomplished ? kPaletteGrey : kPalettePaleYellow;
  const CAction* action = ActionOf(week, s, i);
  // An accomplished block greys the rows of its actions too, even those not done themselves.
  return action && (action->done || block->accomplished) ? kPaletteGrey : kPaletteWhite;
}

std::array<TimeSpan, kDayColumns> DayTotals(const CWeekPage& week) {
  std::array<TimeSpan, kDayColumns> totals{};
  for (int s = 0; s < week.GetBlockCount(); ++s) {
    const CVELMBlock& block = *week.GetBlock(s);
    for (int d = 0; d < kDayColumns; ++d) {
      const Time day = DayDate(week, d);
      // Block and action times add up: a block with 1:00 on Monday and actions with 0:30 and 0:15
      // that day brings 1:45 to totals[1].
      totals[d] += block.GetDayDuration(day);
      for (int a = 0; a < week.GetActionCount(s); ++a) {
        if (const CAction* action = week.GetAction(s, a)) totals[d] += action->GetDayDuration(day);
      }
    }
  }
  return totals;
}

Time DayDate(const CWeekPage& week, int d) { return WeekdayOf(d, week.GetDate()); }

}  // namespace velm::week_commit

namespace velm {

using week_commit::IsDayColumn;

const std::vector<GridColumn>& WeeklyCommit::Columns() {
  static const std::vector<GridColumn> columns = [] {
    constexpr const char* kDays[] = {"Sun.", "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat."};
    constexpr int kText = 1;
    std::vector<GridColumn> list{
        {0, "Pri", ColumnWidth::Fixed(30), CellKind::Text, CellClick::Select, "", 0.05f},
        {kText, "Outcome * Actions", ColumnWidth::Share(100), CellKind::Text, CellClick::Select, "", 0.25f}};
    for (const char* day : kDays) {
      // The column's id is the list's size before the push, so Sunday gets 2, which has to equal
      // kFirstDayColumn. The closing fractions 0.05, 0.25 and seven times 0.10 add up to 1.
      list.push_back(
          {static_cast<int>(list.size()), day, ColumnWidth::Fixed(40), CellKind::Text, CellClick::Dialog, "", 0.10f});
    }
    for (GridColumn& column : list) column.heightOf = {kText};
    return list;
  }();
  return columns;
}

std::optional<std::string> WeeklyCommit::Text(const GridCell& cell, bool) const {
  const auto [s, c, i] = cell;
  // A missing block or action is reported as no text at all, whereas CellText alone would return
  // an empty string.
  if (!week_.GetBlock(s) || (i >= 1 && !week_commit::ActionOf(week_, s, i))) return std::nullopt;
  return week_commit::CellText(week_, s, c, i);
}

ColorRef WeeklyCommit::Color(const GridCell& cell) const {
  return week_commit::CellColor(week_, cell.s, cell.column, cell.i);
}

GridResult WeeklyCommit::ClickDialog(const GridCell& cell) {
  const auto [s, c, i] = cell;
  if (!IsDayColumn(c)) return {};
  const int day = c - week_commit::kFirstDayColumn;
  bool edited = false;
  if (i == 0) {
    if (CVELMBlock* block = week_.GetBlock(s)) {
      edited = block->EditWeekdayDuration(plan_, services_.Duration(), day, week_.GetDate());
    }
  } else if (CAction* action = week_commit::ActionOf(week_, s, i)) {
    edited = action->EditWeekdayDuration(plan_, services_.Duration(), day, week_.GetDate());
  }
  // The edit tells whether anything was changed; without a change the grid is asked for nothing.
  return edited ? GridResult::Redraw(Refresh::Cell) : GridResult{};
}

std::optional<PopupMenu> WeeklyCommit::ContextMenu(const GridCell& cell) const {
  if (!IsDayColumn(cell.column)) return std::nullopt;
  return PopupMenu{{MenuItem::Command("Go to Daily Capture", command::kGoToDailyCapture)}};
}

GridResult WeeklyCommit::RunCommand(const GridCell& cell, int command) {
  // The column is checked again because the command arrives with its own cell, apart from the menu
  // that offered it.
  if (command != command::kGoToDailyCapture || !IsDayColumn(cell.column)) return {};
  // Column 8 gives index 6, the Saturday of the shown week.
  const Time day = week_commit::DayDate(week_, cell.column - week_commit::kFirstDayColumn);
  return GridResult::GoTo({group::kDaily, screen::kDailyCapture, day});
}

}  // namespace velm
