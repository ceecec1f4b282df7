/*
 * Shows the time committed to blocks and actions per day in a planner pane, reading cells through
 * the week_commit functions. SetView picks the week page from the document, and the pane's getters
 * answer from it. An edited duration refreshes its cell and then the day totals, which are written
 * into labels the owner supplies through SetTotalLabels. Printing reads the totals back from those
 * labels.
 */
#include "planners/weekly_commit_grid.h"

#include <QLabel>
#include <QPainter>

#include "core/duration_format.h"
#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "framework/duration_dlg.h"
#include "framework/print_context.h"
#include "framework/screen_services.h"
#include "planners/week_commit.h"
#include "shell/screen_address.h"

namespace {

constexpr int kCommitScreen = 204;
constexpr const char* kDayTitles[] = {"Sun.", "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat."};

}  // namespace

CWeeklyCommitGrid::CWeeklyCommitGrid(QWidget* parent) : CPlannerPane(parent) {
  setObjectName(QStringLiteral("weeklyCommitGrid"));
}

bool CWeeklyCommitGrid::Create(const QRect& rect, QWidget* parent) {
  if (!CPlannerPane::Create(rect, parent)) return false;
  // The order of the columns must match the numbering in week_commit: two text columns, then
  // Sunday at 2. Once one column fails, the && chain adds no more.
  bool created = AddColumn(QStringLiteral("Pri"), velm::ColumnWidth::Fixed(30), nullptr, velm::CellKind::Text, velm::CellClick::Select, false) &&
                 AddColumn(QStringLiteral("Outcome * Actions"), velm::ColumnWidth::Share(100), nullptr, velm::CellKind::Text, velm::CellClick::Select,
                           false);
  for (const char* day : kDayTitles) {
    created = created && AddColumn(QString::fromLatin1(day), velm::ColumnWidth::Fixed(40), nullptr, velm::CellKind::Text, velm::CellClick::Dialog, false);
  }
  return created;
}

void CWeeklyCommitGrid::SetTotalLabels(QLabel* caption, const std::vector<QLabel*>& days) {
  caption_ = caption;
  dayLabels_ = days;
}

void CWeeklyCommitGrid::SetView(int group, int screen, velm::Time date) {
  // An open edit is ended while week_ still points to the week it belongs to.
  GetGrid()->EndEdit();
  if (group != group::kWeekly) {
    // With no week the grid has no sections, and the getters below fall back to empty or white.
    week_ = nullptr;
    return;
  }
  CVELMDoc* doc = CVELMDoc::GetDoc();
  // The page belongs to the document's week list; the grid just keeps a pointer to it.
  week_ = doc ? &doc->GetWeekList().IndexedWeek(date, doc->plan()) : nullptr;
  // Other weekly screens change the week but skip the redraw and the totals, which are made up for
  // when the Commit screen is addressed.
  if (screen != kCommitScreen) return;
  RefreshAll();
  OnContentChanged();
}

int CWeeklyCommitGrid::GetSectionCount() { return week_ ? week_->GetBlockCount() : 0; }

int CWeeklyCommitGrid::GetItemCount(int s, int) { return week_ ? week_->GetActionCount(s) + 1 : 0; }

// A row is as high as its outcome or action text.
int CWeeklyCommitGrid::GetItemHeight(int s, int, int i) { return CPlannerPane::GetItemHeight(s, 1, i); }

std::optional<QString> CWeeklyCommitGrid::GetItemText(int s, int c, int i, bool) {
  if (!week_ || !week_->GetBlock(s) || (i >= 1 && !week_commit::ActionOf(*week_, s, i))) return std::nullopt;
  return QString::fromStdString(week_commit::CellText(*week_, s, c, i));
}

ColorRef CWeeklyCommitGrid::GetItemBkColor(int s, int c, int i) {
  return week_ ? week_commit::CellColor(*week_, s, c, i) : kPaletteWhite;
}

int CWeeklyCommitGrid::OnItemDialog(int s, int c, int i, const QRect&) {
  CVELMDoc* doc = CVELMDoc::GetDoc();
  // Cells outside the day columns have no duration to edit and count as cancelled.
  if (!week_ || !doc || !week_commit::IsDayColumn(c)) return kIdCancel;
  const int day = c - week_commit::kFirstDayColumn;
  bool edited = false;
  if (i == 0) {
    if (CVELMBlock* block = week_->GetBlock(s)) {
      edited = block->EditWeekdayDuration(doc->plan(), DurationDialogs(), day, week_->GetDate());
    }
  } else if (CAction* action = week_commit::ActionOf(*week_, s, i)) {
    edited = action->EditWeekdayDuration(doc->plan(), DurationDialogs(), day, week_->GetDate());
  }
  // Cancel is also the answer when the dialog changed nothing, so neither the cell nor the totals
  // are touched.
  if (!edited) return kIdCancel;
  GetGrid()->Refresh(s, c, i);
  OnContentChanged();
  return kIdOk;
}

void CWeeklyCommitGrid::OnItemContextMenu(int, int c, int, const QRect& cell) {
  // OnCommand receives just an id, so the column is kept here. It is stored before the check:
  // after a click on a text column, OnCommand finds a column that is no day and refuses.
  menuColumn_ = c;
  if (!week_commit::IsDayColumn(c)) return;
  const velm::PopupMenu menu{{velm::MenuItem::Command("Go to Daily Capture", kGoToDailyCapture)}};
  // Zero means that nothing was chosen.
  if (const int chosen = velm::ScreenMenus().TrackPopup(menu, CentreOf(cell))) OnCommand(chosen);
}

void CWeeklyCommitGrid::OnCommand(int commandId) {
  if (commandId != kGoToDailyCapture || !week_ || !week_commit::IsDayColumn(menuColumn_)) return;
  // With menuColumn_ at 5 the index is 3, so the daily screen opens on the Wednesday of this week.
  const velm::Time day = week_commit::DayDate(*week_, menuColumn_ - week_commit::kFirstDayColumn);
  if (velm::Navigator* navigator = velm::GetNavigator()) navigator->GoTo(group::kDaily, 101, day);
}

void CWeeklyCommitGrid::OnContentChanged() {
  if (!week_) return;
  const auto totals = week_commit::DayTotals(*week_);
  // Bounded by both lists: before SetTotalLabels there are no labels, and the loop does nothing.
  for (std::size_t d = 0; d < dayLabels_.size() && d < totals.size(); ++d) {
    dayLabels_[d]->setText(QString::fromStdString(velm::FormatDurationParts(totals[d])));
  }
}

// The totals take the page's last line.
int CWeeklyCommitGrid::PreparePrinting(CPrintContext* ctx) {
  // One fraction per column in grid order: 0.05 + 0.25 + 7 * 0.10 fill the whole width.
  return PaginateColumns(ctx, {0.05f, 0.25f, 0.10f, 0.10f, 0.10f, 0.10f, 0.10f, 0.10f, 0.10f}, 1);
}

void CWeeklyCommitGrid::PrintPage(CPrintContext* ctx) {
  CPlannerPane::PrintPage(ctx);
  // The labels are brought up to date first, since their text is what gets printed below.
  OnContentChanged();
  QPainter* painter = ctx->GetPainter();
  // Nine rectangles are needed, two for the text columns and seven for the days, as the code below
  // reaches up to index 8.
  if (!painter || printRects().size() < 9 || !caption_) return;
  BeginPrinting(ctx);
  // The line is measured between BeginPrinting and EndPrinting so that its height suits the
  // printed page instead of the screen.
  const int line = GetLinesHeight(0, 0, 1);
  EndPrinting(ctx);
  const int bottom = printRects()[0].bottom;
  // The cell font is set on the shared painter, so its state is saved here and restored at the
  // end.
  painter->save();
  painter->setFont(ctx->cellFont());
  const auto strip = [&](int left, int right, const QString& text) {
    const WinRect cell{left, bottom, right, bottom + line};
    painter->drawText(cell.ToPainter(), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, text);
  };
  // The caption spans both text columns, as it does on the screen.
  strip(printRects()[0].left, printRects()[1].right, caption_->text());
  for (std::size_t d = 0; d < dayLabels_.size(); ++d) {
    // Label 0, Sunday, goes under rectangle 2 and label 6 under rectangle 8.
    const WinRect& column = printRects()[d + 2];
    strip(column.left, column.right, dayLabels_[d]->text());
  }
  painter->restore();
}
