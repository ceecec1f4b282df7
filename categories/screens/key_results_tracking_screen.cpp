/*
 * Shows key results beside a grid of weeks, built from four panes of one class that differ by
 * their Role. SetView counts the weeks once and passes them to each pane, which then sets its
 * columns where needed and binds its own model. The week grid leads the scrolling: it moves the
 * header sideways and the list up and down. Row heights go the other way, from the list to the
 * grid.
 */
#include "categories/screens/key_results_tracking_screen.h"

#include <QPainter>

#include "categories/key_results_tracking.h"
#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "framework/column_header_bar.h"
#include "framework/screen_context.h"
#include "platform/clock.h"
#include "projects/commit_timeline.h"

namespace {

using Role = CKeyResultPane::Role;

constexpr int kListWidth = 180;
constexpr int kHeaderHeight = 36;

PaneOptions OptionsOf(Role role) {
  return {SelectionMode::Cell, role == Role::WeekGrid, role == Role::Corner || role == Role::WeekHeader};
}

std::vector<velm::GridColumn> FirstColumns(Role role) {
  // The week panes start without columns; ShowWeekColumns supplies them once the range of weeks is
  // known.
  return role == Role::Corner || role == Role::List ? velm::KeyResultList::Columns() : std::vector<velm::GridColumn>{};
}

// The corner's and the header's one grey row under their titles.
std::unique_ptr<velm::GridModel> GreyRow() {
  return std::make_unique<velm::CommitHeader>(nullptr, velm::CommitScale::Weeks);
}

const char* NameOf(Role role) {
  switch (role) {
    case Role::Corner: return "keyResultCorner";
    case Role::WeekHeader: return "keyResultWeekHeader";
    case Role::List: return "keyResultList";
    case Role::WeekGrid: break;
  }
  return "keyResultWeekGrid";
}

}  // namespace

CKeyResultPane::CKeyResultPane(ScreenContext& context, Role role, QWidget* parent)
    : CModelPane(context, FirstColumns(role), OptionsOf(role), parent), role_(role) {
  Create(QRect(), parent);
  setObjectName(QString::fromLatin1(NameOf(role)));
  // Only the grid gets this scroll bar, as the header merely follows it through OnHorzScrolled.
  if (role == Role::WeekGrid) GetGrid()->ShowHorizontalScrollBar();
}

// Called for the week grid alone. The other panes keep null pointers here, which is why the scroll
// and height methods test them.
void CKeyResultPane::Couple(CKeyResultPane* header, CKeyResultPane* list) {
  header_ = header;
  list_ = list;
}

void CKeyResultPane::Show(const velm::KeyResultWeeks& weeks) {
  const Plan& plan = context().Document().plan();
  switch (role_) {
    case Role::Corner: Bind(GreyRow()); break;
    case Role::WeekHeader:
      ShowWeekColumns(weeks);
      Bind(GreyRow());
      break;
    case Role::List: Bind(std::make_unique<velm::KeyResultList>(plan)); break;
    case Role::WeekGrid:
      ShowWeekColumns(weeks);
      Bind(std::make_unique<velm::KeyResultWeekGrid>(plan, weeks));
      break;
  }
  Renew();
}

void CKeyResultPane::ShowWeekColumns(const velm::KeyResultWeeks& weeks) {
  SetColumns(velm::KeyResultWeekColumns(weeks, role_ == Role::WeekHeader));
  // Both scroll over the same width, so that the titles stay over their weeks.
  const int minWidth = std::max(velm::KeyResultWeeksWidth(weeks), GetHeaderBar()->GetFixedWidth() + 150);
  GetHeaderBar()->SetMinWidth(minWidth);
  GetGrid()->SetMinWidth(minWidth);
}

int CKeyResultPane::KeyResultHeight(int s) {
  const int line = GetLinesHeight(s, 0, 1);
  const int c = ColumnOf(velm::KeyResultList::kKeyResult);
  // Without a model or a "Key Result" column there is no text to measure, so one line's height is
  // used.
  if (!model() || c < 0) return line;
  return std::max(line, CalcItemHeight(s, c, 0, 1));
}

int CKeyResultPane::GetRowHeight(int s, int row) {
  if (role_ == Role::List) return KeyResultHeight(s);
  // The grid asks the list to measure the row, because the wrapped text is in the list's column.
  // Measuring in the grid would let the rows drift apart. The corner and the header use the base
  // class's height.
  if (role_ == Role::WeekGrid && list_) return list_->KeyResultHeight(s);
  return CModelPane::GetRowHeight(s, row);
}

// Without any project the weeks take no room.
int CKeyResultPane::GetColumnWidth(int c) {
  // Printing is exempt and keeps the normal widths.
  if ((role_ == Role::WeekHeader || role_ == Role::WeekGrid) && !IsPrinting() &&
      context().Document().GetProjectList().GetCount() == 0) {
    return 0;
  }
  return CModelPane::GetColumnWidth(c);
}

void CKeyResultPane::OnHorzScrolled(int x) {
  if (role_ != Role::WeekGrid || !header_) return;
  header_->GetHeaderBar()->SetScrollOffset(x);
  // The titles and the grey row beneath them are scrolled separately, so both need the offset.
  header_->GetGrid()->ScrollTo(x, 0);
}

void CKeyResultPane::OnVertScrolled(int y) {
  // Passes on the vertical position only; the list stays at its left edge.
  if (role_ == Role::WeekGrid && list_) list_->GetGrid()->ScrollTo(0, y);
}

CKeyResultsTrackingScreen::CKeyResultsTrackingScreen(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      corner_(new CKeyResultPane(context, Role::Corner, this)),
      header_(new CKeyResultPane(context, Role::WeekHeader, this)),
      list_(new CKeyResultPane(context, Role::List, this)),
      grid_(new CKeyResultPane(context, Role::WeekGrid, this)) {
  grid_->Couple(header_, list_);
}

CKeyResultPane* CKeyResultsTrackingScreen::pane(Role role) const {
  switch (role) {
    case Role::Corner: return corner_;
    case Role::WeekHeader: return header_;
    case Role::List: return list_;
    case Role::WeekGrid: break;
  }
  return grid_;
}

void CKeyResultsTrackingScreen::SetView(int group, int screen, velm::Time) {
  const bool shown = group == group::kEnterprise && screen == screen::kKeyResultsTracking;
  // The weeks are counted once for the header and the grid, so both show the same.
  const velm::KeyResultWeeks weeks =
      shown ? velm::KeyResultWeekRange(context_.Document().plan(), velm::Now()) : velm::KeyResultWeeks{};
  for (CKeyResultPane* each : {corner_, header_, list_, grid_}) {
    if (shown) {
      each->Show(weeks);
    } else {
      each->Hide();
    }
  }
}

void CKeyResultsTrackingScreen::SetScreenFont(const QFont& font) {
  for (CKeyResultPane* each : {corner_, header_, list_, grid_}) each->SetFont(font);
}

void CKeyResultsTrackingScreen::resizeEvent(QResizeEvent*) {
  const int w = width();
  const int h = height();
  // The corner's size fixes the other three: in a window of 900 by 636 the week grid gets 720 by
  // 600, the header 720 by 36 and the list 180 by 600.
  corner_->setGeometry(0, 0, kListWidth, kHeaderHeight);
  header_->setGeometry(kListWidth, 0, w - kListWidth, kHeaderHeight);
  list_->setGeometry(0, kHeaderHeight, kListWidth, h - kHeaderHeight);
  grid_->setGeometry(kListWidth, kHeaderHeight, w - kListWidth, h - kHeaderHeight);
}

void CKeyResultsTrackingScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
}
