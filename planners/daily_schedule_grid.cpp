/*
 * Shows one day's events in two pairs of columns, a time and an event column for each half of the
 * day. SetView fetches the day, FillRows caches a row list for each half, and the cell methods
 * find their row through RowAt. The cached rows refer to events by index, so after a change to the
 * events Refill has to run before cells are read again.
 */
#include "planners/daily_schedule_grid.h"

#include <algorithm>

#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "planners/calendar_commands.h"
#include "planners/schedule_event_dlg.h"
#include "shell/screen_address.h"

namespace {

constexpr int kScheduleScreen = 103;

// Columns 0 and 1 are the morning pair, 2 and 3 the later pair; the even column of each holds the
// times.
bool IsMorning(int c) { return c == 0 || c == 1; }
bool IsTimeColumn(int c) { return c == 0 || c == 2; }

}  // namespace

CDailyScheduleGrid::CDailyScheduleGrid(QWidget* parent) : CPlannerPane(parent) {
  setObjectName(QStringLiteral("dailyScheduleGrid"));
}

bool CDailyScheduleGrid::Create(const QRect& rect, QWidget* parent) {
  if (!CPlannerPane::Create(rect, parent)) return false;
  const auto time = velm::ColumnWidth::Fixed(60);
  const auto event = velm::ColumnWidth::Share(50);
  for (const auto& [title, width] : {std::pair{"Time", time}, {"Event", event}, {"Time", time}, {"Event", event}}) {
    if (!AddColumn(QString::fromLatin1(title), width, nullptr, velm::CellKind::Text, velm::CellClick::Dialog, false)) {
      return false;
    }
  }
  return true;
}

void CDailyScheduleGrid::SetView(int group, int screen, velm::Time date) {
  // Ends an open edit before day_ is replaced.
  GetGrid()->EndEdit();
  // The day is the document's, and fetched again on every address: kept no
  // longer, it could outlive the plan it belongs to.
  CVELMDoc* doc = CVELMDoc::GetDoc();
  day_ = group == group::kDaily && doc ? &doc->GetDayPlanList().FindOrCreateDay(date) : nullptr;
  // On other screens the day changes but the rows do not, so rows_ may lag behind day_ until this
  // screen is shown or PreparePrinting fills them.
  if (screen != kScheduleScreen) return;
  ReadPalmUserIntoView();
  Refill();
}

void CDailyScheduleGrid::Refill() {
  FillRows();
  RefreshAll();
}

void CDailyScheduleGrid::FillRows() {
  // Without a day both lists are emptied, so no row of an earlier day remains.
  rows_[0] = day_ ? day_calendar::Rows(*day_, day_calendar::Half::Morning) : std::vector<day_calendar::Row>{};
  rows_[1] = day_ ? day_calendar::Rows(*day_, day_calendar::Half::Afternoon) : std::vector<day_calendar::Row>{};
}

const std::vector<day_calendar::Row>& CDailyScheduleGrid::RowsOf(int c) const { return rows_[IsMorning(c) ? 0 : 1]; }

// Null stands for no day, a column outside 0 to 3 or a row past the list. RowsOf accepts any
// column, since all but 0 and 1 map to the second list, so the range check can come after it.
const day_calendar::Row* CDailyScheduleGrid::RowAt(int c, int i) const {
  const auto& rows = RowsOf(c);
  return day_ && c >= 0 && c < 4 && i >= 0 && i < static_cast<int>(rows.size()) ? &rows[i] : nullptr;
}

int CDailyScheduleGrid::GetItemCount(int, int c) {
  return day_ && c >= 0 && c < 4 ? static_cast<int>(RowsOf(c).size()) : 0;
}

std::optional<QString> CDailyScheduleGrid::GetItemText(int, int c, int i, bool) {
  const day_calendar::Row* row = RowAt(c, i);
  if (!row) return std::nullopt;
  return QString::fromStdString(IsTimeColumn(c) ? day_calendar::TimeText(*day_, *row)
                                                : day_calendar::EventText(*day_, *row));
}

// Both cells of a row are as high as its event's text, its times and one
// line for each hour it lasts.
int CDailyScheduleGrid::GetItemHeight(int s, int c, int i) {
  const day_calendar::Row* row = RowAt(c, i);
  // Lines follow the clock hours, not the exact length: an event from 9:30 to 11:15 asks for 11 -
  // 9 = 2 lines.
  const int lines = row ? day_calendar::MinimumLines(*day_, *row) : 1;
  const int timeColumn = IsMorning(c) ? 0 : 2;
  const int time = CalcItemHeight(s, timeColumn, i, lines);
  const int event = CalcItemHeight(s, timeColumn + 1, i, lines);
  return IsPrinting() ? std::min(time, event) : std::max(time, event);
}

int CDailyScheduleGrid::OnItemDialog(int, int c, int i, const QRect&) {
  const day_calendar::Row* row = RowAt(c, i);
  // EditRow adds an event on a free row and edits the one on an event row. If it changes nothing,
  // the rows and the selection stay as they are.
  if (!row || !day_calendar::EditRow(*day_, *row, ScheduleEventDialogs())) return kIdCancel;
  GetGrid()->ClearSelection();
  Refill();
  return kIdOk;
}

void CDailyScheduleGrid::OnItemContextMenu(int, int c, int i, const QRect& cell) {
  const day_calendar::Row* row = RowAt(c, i);
  // Kept because OnCommand receives only the command id and finds the row again from these two.
  menuColumn_ = c;
  menuRow_ = i;
  if (const int chosen = TrackEventMenu(row && !row->IsFree(), CentreOf(cell))) OnCommand(chosen);
}

void CDailyScheduleGrid::OnCommand(int commandId) {
  if (commandId == kDeleteEventCommand) {
    // Before the first context menu both values are -1, for which RowAt returns null.
    const day_calendar::Row* row = RowAt(menuColumn_, menuRow_);
    if (!row || row->IsFree()) return;
    // The row points into rows_, which Refill replaces, so it must not be used after that call.
    day_->DeleteEvent(row->event);
    GetGrid()->ClearSelection();
    Refill();
  } else if (commandId == kSyncWithPalmCommand && day_) {
    // The shown day and the 27 after it.
    if (SyncScheduleWithPalm(day_->GetDate())) Refill();
  }
}

// Printed with the whole section from another screen, the calendar shows
// the day printed, not the one it last showed.
int CDailyScheduleGrid::PreparePrinting(CPrintContext* ctx) {
  FillRows();
  // Each half of the day gets half the page width, a fifth of it for the times.
  return PaginateColumns(ctx, {0.1f, 0.4f, 0.1f, 0.4f});
}
