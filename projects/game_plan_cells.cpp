/*
 * Works out what a game plan cell shows, its text, colour, check mark and height, from the kind of
 * row, the column and whether the grid is on screen or printed. The model's methods first ask
 * RowOf for the cell's row and then hand it to the free functions. Plan() is dereferenced only
 * once a row is found, since RowOf must give none without a week. For a line's day values and
 * totals, row.lower picks the goal, otherwise the actual is shown.
 */
#include "projects/game_plan_cells.h"

#include "platform/date_format.h"
#include "platform/rtf_to_plain.h"
#include "projects/game_plan.h"

namespace velm::game_plan {
namespace {

using Kind = GamePlanRow::Kind;

std::string Number(int n) { return std::to_string(n); }

// Weekend values are kept apart from the weekday ones and have their own index: kSaturday gives 0
// there, while kFriday gives day 4 in the weekday calls.
std::string DayValue(const CGamePlanLine& line, int column, bool goal) {
  if (IsWeekend(column)) {
    return goal ? line.GetWeekendGoal(WeekendDayOf(column)) : line.GetWeekendActual(WeekendDayOf(column));
  }
  return goal ? line.GetGoal(DayOf(column)) : line.GetActual(DayOf(column));
}

// While tracking the computed totals show, otherwise the typed texts.
std::string TotalText(const CGamePlanLine& line, bool goal) {
  if (!line.tracking) return goal ? line.goalTotalText : line.actualTotalText;
  // Only the computed goal goes through RtfToPlainText; the computed actual and both typed texts
  // are shown as stored.
  return goal ? RtfToPlainText(line.goalTotal) : line.actualTotal;
}

std::string HeaderText(const CGamePlan& plan, int column, GamePlanRows where) {
  // The day of the month in two digits, counted from the Monday in weekDate: in a week that starts
  // on the 30th of a 31-day month, Tuesday shows 31 and Wednesday 01.
  if (IsDay(column)) return FormatLocalTime(AddDays(plan.weekDate, DayOf(column)), "%d");
  if (column == kOutline && where == GamePlanRows::Printed) return "Week ending " + plan.FormatWeekEnd();
  return {};
}

std::string ClosingText(const CGamePlan& plan, int column, GamePlanRows where) {
  if (IsDay(column)) return plan.GetDayText(DayOf(column));
  if (column != kOutline) return {};
  return where == GamePlanRows::Printed ? "I AM ON TRACK:" : "AS OF TODAY, I AM ON TRACK TO REACH MY GOALS.";
}

std::string LineText(const CGamePlanLine& line, const GamePlanRow& row, int column) {
  switch (column) {
    case kPriority: return Number(row.line + 1);
    case kOutline: return line.text;
    case kTotal: return TotalText(line, row.lower);
    case kPercent: return line.tracking ? " " + Number(line.percent) + " " : std::string();
    case kNotes: return line.notes;
    default: return IsDay(column) ? DayValue(line, column, row.lower) : std::string();
  }
}

// The colour of a short column's item in a row of actuals over goals.
ColorRef ActualOverGoal(const GamePlanRow& row) { return row.lower ? kPaletteLightGreen : kPaletteWhite; }

ColorRef ClosingColor(int column, GamePlanRows where) {
  if (where == GamePlanRows::Printed) return kPaletteGrey;
  // On screen the closing row is white only under its words and the day texts. kGap never gets
  // here, as CellColor answers it first.
  const bool dark = column == kPriority || column == kNotes || column == kPercent || column == kTotal ||
                    column == kTracking;
  return dark ? kPaletteDarkGrey : kPaletteWhite;
}

}  // namespace

bool IsTall(int column) {
  return column == kPriority || column == kOutline || column == kPercent || column == kNotes;
}
bool IsDay(int column) { return column >= kMonday && column <= kSunday; }
bool IsWeekend(int column) { return column == kSaturday || column == kSunday; }

std::string CellText(const CGamePlan& plan, const GamePlanRow& row, int column, GamePlanRows where) {
  switch (row.kind) {
    case Kind::Header: return HeaderText(plan, column, where);
    case Kind::Closing: return ClosingText(plan, column, where);
    // The entry row is numbered one past the present sections: with three, it shows 4. Header,
    // closing and new-section rows return before the section lookup, so their row.section is not
    // read.
    case Kind::NewSection: return column == kPriority ? Number(plan.GetSectionCount() + 1) : std::string();
    default: break;
  }
  const CGamePlanSection* section = plan.GetSection(row.section);
  if (!section) return {};
  if (row.kind == Kind::NewLine) return column == kPriority ? Number(section->GetLineCount() + 1) : std::string();
  if (row.kind == Kind::Section) {
    switch (column) {
      case kPriority: return Number(row.section + 1);
      case kOutline: return section->name;
      case kNotes: return section->notes;
      default: return {};
    }
  }
  const CGamePlanLine* line = section->GetLine(row.line);
  return line ? LineText(*line, row, column) : std::string();
}

ColorRef CellColor(const CGamePlan& plan, const GamePlanRow& row, int column, GamePlanRows where) {
  if (column == kGap) return kPaletteDarkGrey;
  if (row.kind == Kind::Header) return kPaletteGrey;
  if (row.kind == Kind::Closing) return ClosingColor(column, where);
  // Which full-week flag decides whether the weekend shows in this row.
  bool weekendShown = plan.fullWeek;
  const CGamePlanSection* section = plan.GetSection(row.section);
  if (row.kind != Kind::NewSection) {
    // Section and new-line rows go by the section's flag, and line rows by their own; the plan's
    // flag is left to the new-section row. A section or line that is not found counts as a hidden
    // weekend.
    weekendShown = section && section->fullWeek;
    if (row.kind == Kind::Line) {
      const CGamePlanLine* line = section ? section->GetLine(row.line) : nullptr;
      weekendShown = line && line->fullWeek;
    }
  }
  // Tested before the row colours, so a hidden weekend is dark even in a yellow section row.
  if (IsWeekend(column) && !weekendShown) return kPaletteDarkGrey;
  if (row.kind == Kind::Section || row.kind == Kind::NewSection) return kPalettePaleYellow;
  return IsTall(column) ? kPaletteWhite : ActualOverGoal(row);
}

bool CellCheck(const CGamePlan& plan, const GamePlanRow& row, int column) {
  if (column != kTracking || row.kind != Kind::Line) return false;
  const CGamePlanSection* section = plan.GetSection(row.section);
  const CGamePlanLine* line = section ? section->GetLine(row.line) : nullptr;
  if (!line) return false;
  return row.lower ? line->goalIsSum : line->tracking;
}

int CellLines(const GamePlanRow& row, int column) { return IsTall(column) && row.IsTwoItems() ? 2 : 1; }

bool RowFitsItsLabel(const GamePlanRow& row, GamePlanRows where) {
  return row.kind == Kind::Closing || (where == GamePlanRows::Printed && row.kind == Kind::Header);
}

}  // namespace velm::game_plan

// A cell without a row gives no text at all, which is distinct from the empty string of a row that
// has nothing to show in this column.
std::optional<std::string> GamePlanCellModel::Text(const velm::GridCell& cell, bool) const {
  const std::optional<velm::GamePlanRow> row = RowOf(cell);
  if (!row) return std::nullopt;
  return velm::game_plan::CellText(*Plan(), *row, cell.column, where_);
}

bool GamePlanCellModel::Check(const velm::GridCell& cell) const {
  const std::optional<velm::GamePlanRow> row = RowOf(cell);
  return row && velm::game_plan::CellCheck(*Plan(), *row, cell.column);
}

ColorRef GamePlanCellModel::Color(const velm::GridCell& cell) const {
  const std::optional<velm::GamePlanRow> row = RowOf(cell);
  return row ? velm::game_plan::CellColor(*Plan(), *row, cell.column, where_) : kPaletteWhite;
}

int GamePlanCellModel::MinLines(const velm::GridCell& cell) const {
  const std::optional<velm::GamePlanRow> row = RowOf(cell);
  return row ? velm::game_plan::CellLines(*row, cell.column) : 1;
}

std::optional<velm::GridCell> GamePlanCellModel::HeightSetBy(const velm::GridCell& cell) const {
  const std::optional<velm::GamePlanRow> row = RowOf(cell);
  if (!row || !velm::game_plan::RowFitsItsLabel(*row, where_)) return std::nullopt;
  // The header row comes first in its section, the closing row last.
  const int outline = velm::game_plan::kOutline;
  const bool closing = row->kind == velm::GamePlanRow::Kind::Closing;
  // The index counts items of the outline column, where a line row is one item; in a day column
  // the same row is two, so cell.i cannot be reused. With ten outline items the closing row is
  // item 9, while the header is item 0.
  return velm::GridCell{cell.s, outline, closing ? ItemCount(cell.s, outline, false) - 1 : 0};
}
