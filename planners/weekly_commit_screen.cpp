/*
 * Hosts the commit grid and, below it, a row of labels with the total time of each day. The work
 * on the labels is shared: the grid writes their text, while this screen places them from the
 * grid's column widths. They are placed again whenever the screen or the grid's header is resized.
 */
#include "planners/weekly_commit_screen.h"

#include <QEvent>
#include <QLabel>

#include "framework/column_header_bar.h"
#include "planners/weekly_commit_grid.h"

namespace {

constexpr int kLabelHeight = 14;

QLabel* TotalLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

CWeeklyCommitScreen::CWeeklyCommitScreen(QWidget* parent)
    : CPlannerScreen(1, parent),
      grid_(new CWeeklyCommitGrid(this)),
      caption_(TotalLabel(this, QStringLiteral("Total Daily Time:"))) {
  setObjectName(QStringLiteral("weeklyCommitScreen"));
  // Created with an empty rectangle; resizeEvent gives the grid its real size.
  grid_->Create(QRect(), this);
  caption_->setObjectName(QStringLiteral("totalDailyTime"));
  for (int day = 0; day < 7; ++day) {
    dayTotals_.push_back(TotalLabel(this, QStringLiteral("0")));
    dayTotals_.back()->setObjectName(QStringLiteral("dayTotal%1").arg(day));
  }
  // The labels must exist by now and stay in order from Sunday, because the grid fills them by
  // index.
  grid_->SetTotalLabels(caption_, dayTotals_);
  // The column widths are known once the grid's header has its size.
  grid_->GetHeaderBar()->installEventFilter(this);
}

void CWeeklyCommitScreen::SetView(int group, int screen, velm::Time date) {
  CPlannerScreen::SetView(group, screen, date);
  grid_->SetView(group, screen, date);
}

void CWeeklyCommitScreen::SetScreenFont(const QFont& font) { grid_->SetFont(font); }

// Each day's total stands under its day column.
void CWeeklyCommitScreen::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  // The 17 pixels hold the 14 of the labels and a gap of 3 above them.
  grid_->setGeometry(0, ContentTop(), width(), height() - ContentTop() - 17);
  PlaceTotals();
}

bool CWeeklyCommitScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) PlaceTotals();
  // The event is passed on, so the header still handles its own resize.
  return QWidget::eventFilter(watched, event);
}

void CWeeklyCommitScreen::PlaceTotals() {
  const int top = height() - kLabelHeight;
  // With widths 30, 290 and 40 the caption is 320 wide, Sunday starts at 320 and Monday at 360.
  int x = grid_->GetColumnWidth(0) + grid_->GetColumnWidth(1);
  caption_->setGeometry(0, top, x, kLabelHeight);
  for (int day = 0; day < 7; ++day) {
    const int width = grid_->GetColumnWidth(day + 2);
    dayTotals_[day]->setGeometry(x, top, width, kLabelHeight);
    x += width;
  }
}
