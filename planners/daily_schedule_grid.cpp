#include "planners/daily_schedule_grid.h"

#include <algorithm>

#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "framework/print_context.h"
#include "framework/screen_services.h"
#include "planners/calendar_commands.h"
#include "planners/schedule_event_dlg.h"
#include "shell/velm_view.h"

namespace {

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

bool IsMorning(int c) { return c == 0 || c == 1; }
bool IsTimeColumn(int c) { return c == 0 || c == 2; }

}  // namespace

CDailyScheduleGrid::CDailyScheduleGrid(QWidget* parent) : CPlannerPane(parent) {
  setObjectName(QStringLiteral("dailyScheduleGrid"));
}

bool CDailyScheduleGrid::Create(const QRect& rect, QWidget* parent) {
  if (!CPlannerPane::Create(rect, parent, 1, true, true)) return false;
  for (const auto& [title, width] : {std::pair{"Time", -60}, {"Event", 50}, {"Time", -60}, {"Event", 50}}) {
    if (!AddColumn(QString::fromLatin1(title), width, nullptr, cell_type::kText, click_action::kDialog, false)) {
      return false;
    }
  }
  return true;
}

void CDailyScheduleGrid::SetView(int group, int screen, velm::Time date) {
  group_ = group;
  screen_ = screen;
  date_ = date;
  GetGrid()->EndEdit();
  // The day is the document's, and fetched again on every address: kept no
  // longer, it could outlive the plan it belongs to.
  CVELMDoc* doc = CVELMDoc::GetDoc();
  day_ = group == 1 && doc ? doc->GetDayPlanList().FindOrCreateDay(date, true) : nullptr;
  if (screen != 103) return;
  ReadPalmUserIntoView();
  Refill();
}

void CDailyScheduleGrid::Refill() {
  FillRows();
  RefreshAll();
}

void CDailyScheduleGrid::FillRows() {
  rows_[0] = day_ ? day_calendar::Rows(*day_, day_calendar::Half::Morning) : std::vector<day_calendar::Row>{};
  rows_[1] = day_ ? day_calendar::Rows(*day_, day_calendar::Half::Afternoon) : std::vector<day_calendar::Row>{};
}

const std::vector<day_calendar::Row>& CDailyScheduleGrid::RowsOf(int c) const { return rows_[IsMorning(c) ? 0 : 1]; }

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
  if (!row) return GetLinesHeight(s, c, 1);
  const int timeColumn = IsMorning(c) ? 0 : 2;
  const auto measure = [&](int column, const std::string& text) {
    return text.empty() ? 0
                        : GetGrid()->MeasureTextHeight(GetColumnWidth(column), QString::fromStdString(text), -1);
  };
  const int heights[] = {measure(timeColumn + 1, day_calendar::EventText(*day_, *row)),
                         measure(timeColumn, day_calendar::TimeText(*day_, *row)),
                         GetLinesHeight(s, c, day_calendar::MinimumLines(*day_, *row))};
  return IsPrinting() ? *std::min_element(std::begin(heights), std::end(heights))
                      : *std::max_element(std::begin(heights), std::end(heights));
}

int CDailyScheduleGrid::OnItemDialog(int, int c, int i, const QRect&) {
  const day_calendar::Row* row = RowAt(c, i);
  if (!row) return kIdCancel;
  if (row->IsFree()) {
    const velm::Time start = day_calendar::RowStart(*day_, *row);
    if (!day_->AddEvent(start, start, "", &ScheduleEventDialogs())) return kIdCancel;
  } else {
    CDayEvent& event = *day_->GetEvent(row->event);
    const std::optional<CDayEvent> chosen = ScheduleEventDialogs().AskEvent(event, *day_, &event);
    if (!chosen) return kIdCancel;
    event = *chosen;
    day_->SortEvents(-1);
  }
  GetGrid()->ClearSelection();
  Refill();
  return kIdOk;
}

void CDailyScheduleGrid::OnItemContextMenu(int, int c, int i, const QRect& cell) {
  const day_calendar::Row* row = RowAt(c, i);
  menuColumn_ = c;
  menuRow_ = i;
  if (const int chosen = TrackEventMenu(row && !row->IsFree(), *GetGrid(), cell)) OnCommand(chosen);
}

void CDailyScheduleGrid::OnCommand(int commandId) {
  if (commandId == kDeleteEventCommand) {
    const day_calendar::Row* row = RowAt(menuColumn_, menuRow_);
    if (!row || row->IsFree()) return;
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
  return PaginateColumns(ctx, {0.1f, 0.4f, 0.1f, 0.4f});
}
