/*
 * Lays out a week as seven day columns whose rows come from the document's day plans and are
 * edited through a dialog or a context menu. SetView fixes the week, FillRows fetches the plans
 * and works out the rows, and the cell callbacks answer from those rows by column and index. The
 * columns hold plain pointers into the document, so Refill builds them again after an edit.
 * Switching to another screen empties them, and printing fills them again itself.
 */
#include "planners/weekly_schedule_grid.h"

#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "planners/calendar_commands.h"
#include "planners/schedule_event_dlg.h"
#include "shell/screen_address.h"

namespace {

constexpr int kScheduleScreen = 205;
constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

}  // namespace

CWeeklyScheduleGrid::CWeeklyScheduleGrid(QWidget* parent) : CPlannerPane(parent) {}

bool CWeeklyScheduleGrid::Create(const QRect& rect, QWidget* parent) {
  if (!CPlannerPane::Create(rect, parent)) return false;
  for (const char* day : kDays) {
    if (!AddColumn(QString::fromLatin1(day), velm::ColumnWidth::Share(14), nullptr, velm::CellKind::Text, velm::CellClick::Dialog, false)) return false;
  }
  return true;
}

void CWeeklyScheduleGrid::SetView(int group, int screen, velm::Time date) {
  // An open cell edit is ended before the rows under it are replaced or dropped.
  GetGrid()->EndEdit();
  hasWeek_ = group == group::kWeekly && CVELMDoc::GetDoc() != nullptr;
  if (hasWeek_) weekStart_ = velm::WeekKey(date);
  // hasWeek_ and weekStart_ are already set here, so printing from another weekly screen can still
  // fill the rows of the right week.
  if (!hasWeek_ || screen != kScheduleScreen) {
    // The days are the document's: kept no longer, they could outlive the plan.
    columns_ = {};
    return;
  }
  ReadPalmUserIntoView();
  Refill();
}

void CWeeklyScheduleGrid::Refill() {
  FillRows();
  RefreshAll();
}

// The days are the document's: fetched again at every refresh.
void CWeeklyScheduleGrid::FillRows() {
  CVELMDoc* doc = CVELMDoc::GetDoc();
  for (int c = 0; c < 7; ++c) {
    Column& column = columns_[c];
    if (!doc || !hasWeek_) {
      column = Column{};
      continue;
    }
    CDayPlanList& days = doc->GetDayPlanList();
    column.day = &days.IndexedDay(velm::AddDays(weekStart_, c), doc->plan());
    // A column runs past midnight into the following day, so the last one (c = 6) needs the day at
    // weekStart_ + 7, outside the week.
    column.next = &days.IndexedDay(velm::AddDays(weekStart_, c + 1), doc->plan());
    column.rows = week_schedule::ColumnRows(*column.day, *column.next);
  }
}

CDayPlan& CWeeklyScheduleGrid::PlanOf(int c, const week_schedule::Row& row) const {
  return week_schedule::PlanOf(*columns_[c].day, *columns_[c].next, row);
}

// Null for a column that is not filled or an index past its rows. The pointer goes into the
// column's vector and must not be used after the next FillRows.
const week_schedule::Row* CWeeklyScheduleGrid::RowAt(int c, int i) const {
  if (c < 0 || c >= 7 || !columns_[c].day) return nullptr;
  const auto& rows = columns_[c].rows;
  return i >= 0 && i < static_cast<int>(rows.size()) ? &rows[i] : nullptr;
}

int CWeeklyScheduleGrid::GetItemCount(int, int c) {
  return c >= 0 && c < 7 && columns_[c].day ? static_cast<int>(columns_[c].rows.size()) : 0;
}

std::optional<QString> CWeeklyScheduleGrid::GetItemText(int, int c, int i, bool) {
  const week_schedule::Row* row = RowAt(c, i);
  if (!row) return std::nullopt;
  return QString::fromStdString(week_schedule::CellText(*columns_[c].day, *columns_[c].next, *row));
}

int CWeeklyScheduleGrid::GetItemHeight(int s, int c, int i) {
  const week_schedule::Row* row = RowAt(c, i);
  return CalcItemHeight(s, c, i, row ? day_calendar::MinimumLines(PlanOf(c, *row), *row) : 1);
}

int CWeeklyScheduleGrid::OnItemDialog(int, int c, int i, const QRect&) {
  const week_schedule::Row* row = RowAt(c, i);
  if (!row || !day_calendar::EditRow(PlanOf(c, *row), *row, ScheduleEventDialogs())) return kIdCancel;
  GetGrid()->ClearSelection();
  Refill();
  return kIdOk;
}

void CWeeklyScheduleGrid::OnItemContextMenu(int, int c, int i, const QRect& cell) {
  const week_schedule::Row* row = RowAt(c, i);
  if (!row) return;
  // The cell is remembered because OnCommand is given only the command id.
  menuColumn_ = c;
  menuRow_ = i;
  if (const int chosen = TrackEventMenu(!row->IsFree(), CentreOf(cell))) OnCommand(chosen);
}

void CWeeklyScheduleGrid::OnCommand(int commandId) {
  if (commandId == kDeleteEventCommand) {
    const week_schedule::Row* row = RowAt(menuColumn_, menuRow_);
    // The row's event must be deleted before Refill, which replaces the vector that row points
    // into.
    if (!row || row->IsFree()) return;
    PlanOf(menuColumn_, *row).DeleteEvent(row->event);
    GetGrid()->ClearSelection();
    Refill();
  } else if (commandId == kSyncWithPalmCommand && hasWeek_) {
    if (SyncScheduleWithPalm(weekStart_)) Refill();
  }
}

// Printed from any weekly screen: the rows of the week printed, not of the last one shown here.
int CWeeklyScheduleGrid::PreparePrinting(CPrintContext* ctx) {
  FillRows();
  constexpr float kDay = 0.14285f;
  // Seven shares of 0.14285 add up to 0.99995, just under one.
  return PaginateColumns(ctx, {kDay, kDay, kDay, kDay, kDay, kDay, kDay});
}
