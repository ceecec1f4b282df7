/*
 * Shows the week's hours as a bar chart between the zones' activity lists and the calculator's
 * reports. The constructor creates the panes once and resizeEvent places them, so a new pane needs
 * a line in both. The chart pane takes part in the grid through a single cell, whose height
 * GetItemHeight sets and whose content DrawItem paints. Both measure with the same one-line
 * height, which keeps the cell and the bars in step.
 */
#include "opportunity/screens/zone_summary_screen.h"

#include <QPainter>

#include "framework/colors.h"
#include "opportunity/hours_chart.h"
#include "opportunity/screens/more_time_calculator_dlg.h"
#include "opportunity/zone_summary_rows.h"

namespace op = velm::opportunity;

namespace {

// Rows under the chart's cell that the pane's header and frame take.
constexpr int kChartMargin = 23;
constexpr int kGap = CAssessmentScreen::kPaneGap;

CAssessmentPane* SummaryList(ScreenContext& context, int zone, const char* title, QWidget* parent) {
  using L = op::ZoneSummaryList;
  return new CAssessmentPane(context, L::Columns(title), screen::kZoneSummary, CAssessmentPane::Over<L>(zone), parent);
}

CAssessmentPane* ReportList(ScreenContext& context, QWidget* parent) {
  using R = op::MoreTimeReportList;
  return new CAssessmentPane(
      context, R::Columns(), screen::kZoneSummary,
      [](Plan&, CAssessment& assessment, CRecordPane<CAssessment>&) {
        // The list holds only a reference to the calculator, so the object returned here must
        // outlive the list.
        return std::make_unique<R>(assessment, MoreTimeCalculatorDialogs());
      },
      parent);
}

}  // namespace

// The fixed text only provides the cell to draw in; the chart itself comes from DrawItem.
CZoneHoursChart::CZoneHoursChart(ScreenContext& context, QWidget* parent)
    : CAssessmentPane(
          context, op::FixedText::ChartColumns(""), screen::kZoneSummary,
          [](Plan&, CAssessment&, CRecordPane&) { return std::make_unique<op::FixedText>(std::string(), 1); }, parent) {
}

// With no assessment the cell is just the visible height: a pane 623 high gives 600.
int CZoneHoursChart::GetItemHeight(int, int, int) {
  const CAssessment* shown = record();
  const int visible = height() - kChartMargin;
  return shown ? op::ChartHeight(*shown, GetLinesHeight(0, 0, 1), visible) : visible;
}

void CZoneHoursChart::DrawItem(QPainter& painter, const QRectF& rect, int, int, int, ColorRef, bool) {
  const CAssessment* shown = record();
  if (!shown) return;
  const QRect cell = rect.toRect();
  const int line = GetLinesHeight(0, 0, 1);
  const int e = cell.width() / 8;
  // bottom() is the last pixel inside the cell, hence the + 1. Four text lines are kept free below
  // the base; the title, hours and share use three of them.
  const int base = cell.bottom() + 1 - 4 * line;
  const std::array<op::BarStack, op::kChartBarCount> stacks = op::StacksOf(*shown, line);
  const std::array<std::string, op::kChartBarCount> shares = op::ShareTexts(stacks);
  painter.save();
  // Clipping keeps bars and text inside the cell, and restore() lifts the clip again for later
  // drawing.
  painter.setClipRect(rect);
  painter.setPen(Qt::black);
  // Bars are an eighth of the cell wide with a quarter bar between them. In a cell 400 wide e is
  // 50 and the step 62, so bars start 50, 112 and 174 from the left edge.
  int x = cell.left() + e;
  for (int b = 0; b < op::kChartBarCount; ++b, x += e + e / 4) {
    const auto bar = static_cast<op::ChartBar>(b);
    const op::BarStack& stack = stacks[static_cast<std::size_t>(b)];
    const int textX = x + op::LookOf(bar).textOffset;
    const ColorRef color = op::ColorOf(bar);
    DrawTextOn(painter, textX, base + 2, QString::fromLatin1(op::LookOf(bar).title), kPaletteWhite);
    painter.fillRect(QRect(x, base - stack.height, e, stack.height), ToQColor(color));
    DrawTextOn(painter, textX, base + line + 2, QString::fromStdString(op::BarHoursText(stack)), kPaletteWhite);
    DrawTextOn(painter, textX, base + 2 * line + 2, QString::fromStdString(shares[static_cast<std::size_t>(b)]),
               kPaletteWhite);
    // Marks are drawn after the fill so that their numbers and lines stay visible on it.
    for (const op::BarStack::Mark& mark : stack.marks) {
      const int y = base - mark.top;
      // A mark at height 0 lies on the base line, where the bar has no room for its number, so it
      // gets the line alone.
      if (y != base) DrawTextOn(painter, x + e / 2 - 3, y, QString::number(mark.number), color);
      painter.drawLine(x, y, x + e, y);
    }
  }
  painter.restore();
}

CZoneSummaryScreen::CZoneSummaryScreen(ScreenContext& context, QWidget* parent) : CAssessmentScreen(parent) {
  // The cast relies on AddPane handing back the very pane it was given.
  chart_ = static_cast<CZoneHoursChart*>(AddPane(new CZoneHoursChart(context, this), "zoneHoursChart"));
  frustrated_ = AddPane(SummaryList(context, kFrustrated, "Frustrated", this), "frustratedSummaryList");
  fulfillment_ = AddPane(SummaryList(context, kFulfillment, "Fulfillment", this), "fulfillmentSummaryList");
  mad_ = AddPane(SummaryList(context, kMad, "Mad", this), "madSummaryList");
  escape_ = AddPane(SummaryList(context, kEscape, "Escape", this), "escapeSummaryList");
  reports_ = AddPane(ReportList(context, this), "moreTimeReportList");
}

void CZoneSummaryScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  const int a = cx / 4;
  const int b = cy / 3 - kGap;
  frustrated_->setGeometry(cx - a, 0, a, b);
  fulfillment_->setGeometry(0, 0, a, cy / 2 - kGap);
  // The lower list takes the odd pixel: a height of 601 is divided into 300 and 301 before the
  // gaps.
  mad_->setGeometry(0, cy / 2 - kGap, a, cy - cy / 2 - kGap);
  escape_->setGeometry(cx - a, b, a, b);
  reports_->setGeometry(cx - a, cy * 2 / 3 - kGap, a, b);
  // Between the lists, never a column into the right-hand ones.
  chart_->setGeometry(cx - 3 * a, 0, 2 * a, cy - kGap);
}
