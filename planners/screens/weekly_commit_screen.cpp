/*
 * Keeps a row of day totals in step with the weekly timeline, on screen and on paper. The screen
 * creates the labels and hands them to the grid, which writes the sums into them whenever it is
 * renewed or its page changes. Printing reads the label texts back, so the labels are the one
 * source for both. The screen alone places them, by the grid's column widths.
 */
#include "planners/screens/weekly_commit_screen.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include "core/duration_format.h"
#include "framework/column_header_bar.h"
#include "framework/print_context.h"
#include "planners/week_commit.h"

namespace {

constexpr int kLabelHeight = 14;
constexpr int kBottomGap = 17;
constexpr int kDays = velm::week_commit::kDayColumns;
constexpr int kFirstDay = velm::week_commit::kFirstDayColumn;

QLabel* TotalLabel(QWidget* parent, const QString& text, const QString& name) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setObjectName(name);
  return label;
}

}  // namespace

CWeeklyCommitGrid::CWeeklyCommitGrid(ScreenContext& context, QWidget* parent)
    : CWeekPane(
          context, velm::WeeklyCommit::Columns(), {}, {screen::kWeeklyCommit},
          [](Plan& plan, CWeekPage& week, CWeekPane& pane) {
            return std::make_unique<velm::WeeklyCommit>(plan, week, pane.services());
          },
          parent) {
  setObjectName(QStringLiteral("weeklyCommitGrid"));
}

void CWeeklyCommitGrid::SetTotalLabels(QLabel* caption, const std::vector<QLabel*>& days) {
  caption_ = caption;
  dayLabels_ = days;
}

void CWeeklyCommitGrid::Renew() {
  // The base goes first, because the totals are read from record(), which it may replace.
  CWeekPane::Renew();
  ShowTotals();
}

void CWeeklyCommitGrid::OnPageChanged() {
  ShowTotals();
  CWeekPane::OnPageChanged();
}

void CWeeklyCommitGrid::ShowTotals() {
  if (!record()) return;
  const auto totals = velm::week_commit::DayTotals(*record());
  // Bounded by both lists, so nothing is written before SetTotalLabels has supplied the labels.
  for (std::size_t d = 0; d < dayLabels_.size() && d < totals.size(); ++d) {
    dayLabels_[d]->setText(QString::fromStdString(velm::FormatDurationParts(totals[d])));
  }
}

void CWeeklyCommitGrid::PrintPage(CPrintContext* ctx) {
  CWeekPane::PrintPage(ctx);
  // The strip below prints the labels' texts, so they are brought up to date first.
  ShowTotals();
  QPainter* painter = ctx->GetPainter();
  // The strip indexes the rectangles up to the last day column, so a page with fewer columns gets
  // no totals.
  if (!painter || printRects().size() < kFirstDay + kDays || !caption_) return;
  // The line height is asked for in the printing state, so that it fits the page and not the
  // screen.
  BeginPrinting(ctx);
  const int line = GetLinesHeight(0, 0, 1);
  EndPrinting(ctx);
  // The totals take one line directly below the columns, the room LinesAtPageFoot() asks for.
  const int bottom = printRects()[0].bottom;
  painter->save();
  painter->setFont(ctx->cellFont());
  const auto strip = [&](int left, int right, const QString& text) {
    const WinRect cell{left, bottom, right, bottom + line};
    painter->drawText(cell.ToPainter(), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, text);
  };
  // The caption spans the first two columns, as it does on the screen.
  strip(printRects()[0].left, printRects()[1].right, caption_->text());
  for (std::size_t d = 0; d < dayLabels_.size(); ++d) {
    const WinRect& column = printRects()[d + kFirstDay];
    strip(column.left, column.right, dayLabels_[d]->text());
  }
  painter->restore();
}

CWeeklyCommitScreen::CWeeklyCommitScreen(ScreenContext& context, QWidget* parent)
    : CPlannerScreen(context, chooser::NavigatorMode::Week, parent),
      grid_(AddPane(new CWeeklyCommitGrid(context))),
      caption_(TotalLabel(this, QStringLiteral("Total Daily Time:"), QStringLiteral("totalDailyTime"))) {
  for (int day = 0; day < kDays; ++day) {
    dayTotals_.push_back(TotalLabel(this, QStringLiteral("0"), QStringLiteral("dayTotal%1").arg(day)));
  }
  grid_->SetTotalLabels(caption_, dayTotals_);
  // The column widths are known once the grid's header has its size.
  grid_->GetHeaderBar()->installEventFilter(this);
}

std::vector<PrintSection> CWeeklyCommitScreen::PrintedSections() {
  return {
      {screen::kWeeklyCommit, {grid_}, [this] { return std::pair(QStringLiteral("Weekly Timeline"), DateTitle()); }}};
}

// Each day's total stands under its day column.
void CWeeklyCommitScreen::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  // The grid stops 17 pixels above the bottom and the labels take the last 14, which leaves 3
  // between them. At height 400 the grid ends at 383 and the labels start at 386.
  grid_->setGeometry(0, ContentTop(), width(), height() - ContentTop() - kBottomGap);
  PlaceTotals();
}

bool CWeeklyCommitScreen::eventFilter(QObject* watched, QEvent* event) {
  // Covers header resizes that come without a resize of the screen; resizeEvent covers height
  // changes that leave the header as it was.
  if (event->type() == QEvent::Resize) PlaceTotals();
  return QWidget::eventFilter(watched, event);
}

void CWeeklyCommitScreen::PlaceTotals() {
  const int top = height() - kLabelHeight;
  // With first columns of 30 and 170 and days of 60, the caption is 200 wide and the days start at
  // 200, 260, 320 and so on.
  int x = grid_->GetColumnWidth(0) + grid_->GetColumnWidth(1);
  caption_->setGeometry(0, top, x, kLabelHeight);
  for (int day = 0; day < kDays; ++day) {
    const int width = grid_->GetColumnWidth(day + kFirstDay);
    dayTotals_[day]->setGeometry(x, top, width, kLabelHeight);
    x += width;
  }
}
