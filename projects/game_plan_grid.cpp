/*
 * Turns typing and check box clicks in the section grid into changes of the shown week. An edit is
 * resolved to a row, sent on by column and then handled by the kind of row, which decides whether
 * it renames, removes, adds, stores a value or is refused. New day values also refresh a line's
 * computed totals where those apply. An accepted change redraws the whole grid, since it can add,
 * remove or renumber rows or alter totals, while an empty result asks for nothing.
 */
#include "projects/game_plan_grid.h"

namespace gp = velm::game_plan;
using Kind = velm::GamePlanRow::Kind;
using velm::GamePlanRow;
using velm::GridResult;

namespace {

constexpr const char* kActionFirst = "Please enter an Action first.";

GridResult RedrawAll() { return GridResult::Redraw(velm::Refresh::All); }

// Which rows take typed text in a column; the header row takes none.
bool EnabledIn(const GamePlanRow& row, int column, bool weekendShown) {
  if (row.kind == Kind::Header) return false;
  switch (column) {
    case gp::kOutline:
    case gp::kNotes: return row.kind != Kind::Closing;
    case gp::kTotal:
    // The new-line row is open here and in the day columns, which lets EndTotalEdit and EndDayEdit
    // receive the text and answer that an action must come first.
    case gp::kTracking: return row.kind == Kind::Line || row.kind == Kind::NewLine;
    default: break;
  }
  if (!gp::IsDay(column)) return false;
  // The closing row has a text for all seven days, so the full-week flag does not matter to it.
  if (row.kind == Kind::Closing) return true;
  if (row.kind != Kind::Line && row.kind != Kind::NewLine) return false;
  return !gp::IsWeekend(column) || weekendShown;
}

void EnterActual(CGamePlanLine& line, int column, const std::string& text) {
  if (gp::IsWeekend(column)) {
    line.SetWeekendActual(gp::WeekendDayOf(column), text);
  } else {
    line.SetActual(gp::DayOf(column), text);
  }
  if (line.tracking) line.UpdateTotals();
}

// A Monday goal fills the empty days; a goal that differs from the others
// makes a tracked line's goal their sum.
void EnterGoal(CGamePlanLine& line, int column, const std::string& text) {
  if (gp::IsWeekend(column)) {
    line.SetWeekendGoal(gp::WeekendDayOf(column), text);
  } else {
    line.SetGoal(gp::DayOf(column), text);
  }
  if (column == gp::kMonday) line.FillGoals(text);
  // Comes after FillGoals, so that the total takes in the days just filled.
  if (line.goalIsSum) line.UpdateGoalTotal();
  // With 5 on every day, a 3 typed on Wednesday no longer matches the others, so the goal becomes
  // a sum. Nothing here turns goalIsSum off again, even when the goals are equal once more.
  if (line.tracking && !line.AllGoalsEqual(text)) {
    line.goalIsSum = true;
    line.UpdateGoalTotal();
  }
}

}  // namespace

std::optional<GamePlanRow> GamePlanGrid::RowOf(const velm::GridCell& cell) const {
  const CGamePlan* plan = Plan();
  if (!plan || cell.s != 0) return std::nullopt;
  // The same cell.i can mean different rows in different columns, because short columns count two
  // items for a line, so the lookup must know which sort of column this is.
  return velm::GamePlanItemAt(*plan, cell.i, gp::IsTall(cell.column));
}

CGamePlanSection* GamePlanGrid::SectionOf(const GamePlanRow& row) const {
  CGamePlan* plan = Plan();
  return plan ? plan->GetSection(row.section) : nullptr;
}

CGamePlanLine* GamePlanGrid::LineOf(const GamePlanRow& row) const {
  CGamePlanSection* section = SectionOf(row);
  // Only line rows have a line; the new-line row gives null, and Toggle relies on that to ignore
  // it.
  return section && row.kind == Kind::Line ? section->GetLine(row.line) : nullptr;
}

int GamePlanGrid::ItemCount(int s, int column, bool) const {
  const CGamePlan* plan = Plan();
  return plan && s == 0 ? velm::GamePlanItemCount(*plan, gp::IsTall(column)) : 0;
}

bool GamePlanGrid::Enabled(const velm::GridCell& cell) const {
  const std::optional<GamePlanRow> row = RowOf(cell);
  if (!row) return true;
  // A line shows the weekend by its own flag, the new-line row by its section's.
  bool weekendShown = false;
  if (const CGamePlanLine* line = LineOf(*row)) {
    weekendShown = line->fullWeek;
  } else if (const CGamePlanSection* section = SectionOf(*row)) {
    weekendShown = section->fullWeek;
  }
  return EnabledIn(*row, cell.column, weekendShown);
}

GridResult GamePlanGrid::EndEdit(const velm::GridCell& cell, const std::string& text) {
  const std::optional<GamePlanRow> row = RowOf(cell);
  if (!row) return {};
  if (cell.column == gp::kOutline || cell.column == gp::kNotes) return EndOutlineEdit(*row, cell.column, text);
  if (gp::IsDay(cell.column)) return EndDayEdit(*row, cell.column, text);
  if (cell.column == gp::kTotal) return EndTotalEdit(*row, text);
  return {};
}

// The outline names sections and lines and an empty name removes them; the
// notes column never removes. Either makes a line or a section from its
// entry row.
GridResult GamePlanGrid::EndOutlineEdit(const GamePlanRow& row, int column, const std::string& text) {
  // Needs a row fresh from RowOf: the plan, the section and the line are dereferenced below
  // without a check.
  CGamePlan& plan = *Plan();
  const bool outline = column == gp::kOutline;
  CGamePlanSection* section = SectionOf(row);
  switch (row.kind) {
    case Kind::Section:
      if (outline && text.empty()) {
        // This destroys the section, so the section pointer must not be used after it.
        plan.RemoveSection(row.section);
      } else {
        (outline ? section->name : section->notes) = text;
      }
      break;
    case Kind::Line:
      if (outline && text.empty()) {
        section->RemoveLine(row.line);
      } else {
        CGamePlanLine& line = *section->GetLine(row.line);
        (outline ? line.text : line.notes) = text;
      }
      break;
    case Kind::NewLine:
      if (!text.empty()) {
        // Text typed in the notes column makes a line too, one whose own text is not yet filled
        // in.
        CGamePlanLine& line = *section->AddLine();
        (outline ? line.text : line.notes) = text;
        if (!section->fullWeek) line.fullWeek = false;
      }
      break;
    case Kind::NewSection:
      if (!text.empty()) {
        CGamePlanSection& added = *plan.AddSection();
        (outline ? added.name : added.notes) = text;
        // AddSection does not copy the plan's setting. A new section starts with fullWeek true, so
        // only false has to be carried over.
        if (!plan.fullWeek) added.fullWeek = false;
      }
      break;
    default: return {};
  }
  return RedrawAll();
}

GridResult GamePlanGrid::EndDayEdit(const GamePlanRow& row, int column, const std::string& text) {
  switch (row.kind) {
    case Kind::Closing: Plan()->SetDayText(gp::DayOf(column), text); return RedrawAll();
    case Kind::NewLine:
      // Only an empty actual passes without the message; a goal is refused even when empty.
      if (row.lower || !text.empty()) return GridResult::Refused(kActionFirst);
      return {};
    case Kind::Line: break;
    default: return {};
  }
  CGamePlanLine& line = *LineOf(row);
  if (row.lower) {
    EnterGoal(line, column, text);
  } else {
    EnterActual(line, column, text);
  }
  return RedrawAll();
}

// While tracking the totals are computed; otherwise they are free texts.
GridResult GamePlanGrid::EndTotalEdit(const GamePlanRow& row, const std::string& text) {
  if (row.kind == Kind::NewLine) return GridResult::Refused(kActionFirst);
  CGamePlanLine* line = LineOf(row);
  // Typed totals have fields of their own, apart from the computed ones, and are left alone while
  // tracking.
  if (!line || line->tracking) return {};
  (row.lower ? line->goalTotalText : line->actualTotalText) = text;
  return RedrawAll();
}

GridResult GamePlanGrid::Toggle(const velm::GridCell& cell) {
  const std::optional<GamePlanRow> row = RowOf(cell);
  CGamePlanLine* line = row && cell.column == gp::kTracking ? LineOf(*row) : nullptr;
  if (!line) return {};
  // The upper box switches tracking, the lower one goalIsSum; when ToggleGoalIsSum returns false,
  // no redraw is asked for.
  if (!row->lower) {
    line->ToggleTracking();
  } else if (!line->ToggleGoalIsSum()) {
    return {};
  }
  return RedrawAll();
}
