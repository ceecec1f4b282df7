/*
 * Builds the rows and week columns that show key results against the time scheduled for them.
 * KeyResultRows flattens the plan into project rows followed by their key result rows, and the
 * list and the grid each build their rows from it, so the same section number means the same row
 * in both while the plan is unchanged. KeyResultWeekRange sets the span that the columns, the
 * total width and the grid's bounds check all work from.
 */
#include "categories/key_results_tracking.h"

#include <algorithm>

#include "core/plan.h"
#include "platform/date_format.h"
#include "projects/project.h"

namespace velm {
namespace {

constexpr int kHeaderSlack = 150;

GridColumn FixedColumn(int id, std::string title, int width) {
  GridColumn column;
  column.id = id;
  column.title = std::move(title);
  column.width = ColumnWidth::Fixed(width);
  column.click = CellClick::None;
  return column;
}

// Whole calendar days from `from` to `to`: the last day whose clock time
// is not past `to`.
int WholeDaysBetween(Time from, Time to) {
  if (to < from) return 0;
  const LocalTime a = ToLocal(from);
  const LocalTime b = ToLocal(to);
  // Noon to noon gives the calendar distance, and the added half day rounds off an hour gained or
  // lost by a clock change: one day of 23 hours gives (23 + 12) / 24 = 1.
  int days = static_cast<int>((MakeLocalTime(b.year, b.month, b.day, 12) - MakeLocalTime(a.year, a.month, a.day, 12) +
                               kSecondsPerDay / 2) /
                              kSecondsPerDay);
  // The last day counts only once the starting clock time is reached. Monday 15:00 to Wednesday
  // 10:00 is two calendar days, but two days on is Wednesday 15:00, so the result is 1.
  if (AddDays(from, days) > to) --days;
  return std::max(days, 0);
}

}  // namespace

std::vector<KeyResultRow> KeyResultRows(const Plan& plan) {
  std::vector<KeyResultRow> rows;
  for (int p = 0; p < plan.projects.GetCount(); ++p) {
    const CVELMProject* project = plan.projects.GetAt(p);
    // A project without key results gets no row at all, not even its own.
    if (!project || project->GetKeyResultCount(plan.blocks) <= 0) continue;
    rows.push_back({project, nullptr});
    for (int b = 0; b < project->GetBlockCount(plan.blocks, true); ++b) {
      const CVELMBlock* block = project->GetBlock(plan.blocks, b, true);
      if (block && block->keyResult) rows.push_back({project, block});
    }
  }
  return rows;
}

std::string KeyResultWeeks::Title(int week) const {
  // The end is the seventh day of the week, so week 1 runs from day 7 to day 13 after the first.
  return FormatLocalTime(WeekStart(week), "%#m/%#d - ") + FormatLocalTime(AddDays(first, 7 * week + 6), "%#m/%#d");
}

KeyResultWeeks KeyResultWeekRange(const Plan& plan, Time now) {
  std::optional<Time> first;
  std::optional<Time> lastEnd;
  for (int p = 0; p < plan.projects.GetCount(); ++p) {
    const CVELMProject* project = plan.projects.GetAt(p);
    if (!project || project->GetKeyResultCount(plan.blocks) <= 0) continue;
    // A negative number of weeks counts as zero, so the end never falls before the start.
    const Time end = AddDays(project->start, 7 * std::max(0, static_cast<int>(project->weeks)));
    if (!first || project->start < *first) first = project->start;
    if (!lastEnd || end > *lastEnd) lastEnd = end;
  }
  // Both optionals are set in the same pass, so testing one is enough before both are read.
  if (!first) return {};
  // The division drops a part week: 20 whole days give 2 columns.
  return {*first, WholeDaysBetween(*first, std::max(now, *lastEnd)) / 7};
}

std::vector<GridColumn> KeyResultWeekColumns(const KeyResultWeeks& weeks, bool header) {
  std::vector<GridColumn> columns;
  for (int k = 0; k < weeks.count; ++k) {
    columns.push_back(FixedColumn(k, weeks.Title(k), kKeyResultWeekWidth));
    columns.back().widest = columns.back().title;
  }
  // The extra column takes the next free id, one past the last week's.
  if (header) columns.push_back(FixedColumn(weeks.count, "", kKeyResultWeekWidth));
  return columns;
}

int KeyResultWeeksWidth(const KeyResultWeeks& weeks) { return weeks.count * kKeyResultWeekWidth + kHeaderSlack; }

std::vector<GridColumn> KeyResultList::Columns() {
  GridColumn keyResult = FixedColumn(kKeyResult, "Key Result", 0);
  keyResult.width = ColumnWidth::Share(100);
  return {FixedColumn(kNumber, "Pri", 30), keyResult};
}

std::optional<std::string> KeyResultList::Text(const GridCell& cell, bool) const {
  if (cell.s < 0 || cell.s >= static_cast<int>(rows_.size())) return std::nullopt;
  const KeyResultRow& row = rows_[cell.s];
  // A project's own row shows its name under "Key Result" and leaves the number empty.
  if (!row.block) return cell.column == kKeyResult ? std::optional(row.project->name) : std::nullopt;
  return cell.column == kNumber ? row.block->FormatNumber() : row.block->numberedNickLabel;
}

ColorRef KeyResultList::Color(const GridCell& cell) const {
  if (cell.s < 0 || cell.s >= static_cast<int>(rows_.size())) return kPaletteWhite;
  const KeyResultRow& row = rows_[cell.s];
  if (!row.block) return kPaletteLightBlue;
  return row.block->accomplished ? kPaletteGrey : kPalettePaleYellow;
}

std::optional<std::string> KeyResultWeekGrid::Text(const GridCell& cell, bool) const {
  if (cell.s < 0 || cell.s >= static_cast<int>(rows_.size()) || cell.column < 0 || cell.column >= weeks_.count) {
    return std::nullopt;
  }
  const CVELMBlock* block = rows_[cell.s].block;
  // Project rows carry no time of their own, so their week cells stay empty.
  if (!block) return std::nullopt;
  return block->FormatDayDuration(weeks_.WeekStart(cell.column), true);
}

}  // namespace velm
