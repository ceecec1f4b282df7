/*
 * Paints the chart of enjoyment against value and places it between four lists, one for each zone.
 * The chart is a grid pane with a single cell: its height is stretched to the pane and its
 * painting is replaced entirely. Quadrants and captions are drawn even without an assessment; axis
 * names and item marks need one. The mark positions come from QuadrantMarks, which gets the same
 * chart size as the painting, so both halve the chart at the same pixel.
 */
#include "opportunity/screens/big_picture_screen.h"

#include <QPainter>
#include <algorithm>

#include "framework/colors.h"
#include "opportunity/assessment.h"
#include "opportunity/assessment_rows.h"
#include "opportunity/quadrant_marks.h"

namespace op = velm::opportunity;

namespace {

// Rows under the chart's cell that the pane's header and frame take.
constexpr int kChartMargin = 23;

CAssessmentPane* ZoneList(ScreenContext& context, int zone, const char* title, QWidget* parent) {
  using L = op::ZonePictureList;
  return new CAssessmentPane(context, L::Columns(title), screen::kBigPicture, CAssessmentPane::Over<L>(zone), parent);
}

// `right` and `bottom` pick the half of the chart. They must agree with the sides QuadrantMarks
// uses for the same zone, or marks would land in another zone's colour.
struct Quadrant {
  int zone;
  bool right;
  bool bottom;
  const char* caption[4];
};

constexpr Quadrant kQuadrants[] = {
    {kFrustrated, false, false, {"The Frustrated Zone", "      Class II:", "Feels Bad But is", " Good For You"}},
    {kFulfillment, true, false, {"The Fulfilment Zone", "      Class I:", "Feels Good And is", " Good For You"}},
    {kEscape, true, true, {"The Escape Zone", "      Class III:", "Feels Good But is", "  Bad For You"}},
    {kMad, false, true, {"The Mad Zone", "      Class IV:", "Feels Bad And is", "  Bad For You"}},
};

}  // namespace

// The empty text bound here only supplies the one cell; what shows in it comes from DrawItem.
CQuadrantChart::CQuadrantChart(ScreenContext& context, QWidget* parent)
    : CModelPane(context, op::FixedText::ChartColumns("The Big Picture"), PaneOptions{}, parent) {
  Bind(std::make_unique<op::FixedText>(std::string(), 1));
}

void CQuadrantChart::SetView(int group, int, velm::Time) {
  if (group == group::kOpportunity) Renew();
}

// Keeps a plain pointer without owning it. Null is allowed and leaves the quadrants without axis
// names and marks.
void CQuadrantChart::ShowRecord(CAssessment* assessment, RecordChange) {
  assessment_ = assessment;
  Renew();
}

// The cell follows the pane's height, and the lower bound of 1 keeps it positive while the pane is
// shorter than the margin, as before its first layout.
int CQuadrantChart::GetItemHeight(int, int, int) { return std::max(1, height() - kChartMargin); }

// Moves the origin to the cell's corner so that the chart can be computed from 0, 0, and clips to
// the cell because unclamped scores may fall outside it. The save and restore pair keeps the
// origin, clip and pen from reaching later painting. Selection and the cell's background colour
// are ignored.
void CQuadrantChart::DrawItem(QPainter& painter, const QRectF& rect, int, int, int, ColorRef, bool) {
  painter.save();
  painter.translate(rect.topLeft());
  painter.setClipRect(QRectF(QPointF(0, 0), rect.size()));
  const op::ChartSize size{static_cast<int>(rect.width()), static_cast<int>(rect.height()), GetLinesHeight(0, 0, 1)};
  const int w = size.width;
  const int h = size.height;
  const int l = size.lineHeight;
  for (const Quadrant& quadrant : kQuadrants) {
    const int left = quadrant.right ? w / 2 : 0;
    const int top = quadrant.bottom ? h / 2 : 0;
    // The right and bottom quadrants take the odd pixel: a width of 401 splits into 200 and 201,
    // so no strip stays unpainted.
    const int width = quadrant.right ? w - w / 2 : w / 2;
    const int height = quadrant.bottom ? h - h / 2 : h / 2;
    const ColorRef color = op::LookOf(quadrant.zone).color;
    painter.fillRect(QRect(left, top, width, height), ToQColor(color));
    painter.setPen(ToQColor(0x808080));
    for (int line = 0; line < 4; ++line) {
      DrawTextOn(painter, left + width / 4, top + height / 4 + line * l, QString::fromLatin1(quadrant.caption[line]),
               color);
    }
  }
  if (const CAssessment* shown = assessment_) {
    // Each axis end is named once, where its axis meets the chart's edge,
    // across the centre line the two quadrants beside it share.
    const int bottomLine = h / 2 + 10 * size.UnitY();
    const QRect middleLine(0, h / 2 - l / 2, w, l);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, w, l), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Priceless!!"));
    painter.drawText(QRect(0, bottomLine, w, l), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Destructive!!"));
    painter.drawText(middleLine, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Hatred!!"));
    painter.drawText(middleLine, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Ecstasy!!"));
    painter.setPen(Qt::black);
    // Marks come last, so they cover captions and axis names where they meet, each on its own
    // zone's colour.
    for (const op::QuadrantMark& mark : op::QuadrantMarks(*shown, size)) {
      DrawTextOn(painter, mark.x, mark.y, QString::fromStdString(mark.text), op::LookOf(mark.zone).color);
    }
  }
  painter.restore();
}

CBigPictureScreen::CBigPictureScreen(ScreenContext& context, QWidget* parent) : CAssessmentScreen(parent) {
  fulfillment_ = AddPane(ZoneList(context, kFulfillment, "Fulfillment", this), "fulfillmentPictureList");
  frustrated_ = AddPane(ZoneList(context, kFrustrated, "Frustrated", this), "frustratedPictureList");
  mad_ = AddPane(ZoneList(context, kMad, "Mad", this), "madPictureList");
  escape_ = AddPane(ZoneList(context, kEscape, "Escape", this), "escapePictureList");
  chart_ = static_cast<CQuadrantChart*>(AddPane(new CQuadrantChart(context, this), "quadrantChart"));
}

void CBigPictureScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  const int a = cx / 4;
  const int b = cy - cy / 2 - 3;
  fulfillment_->setGeometry(cx - a, 0, a, b);
  frustrated_->setGeometry(0, 0, a, b);
  mad_->setGeometry(0, cy / 2 - 3, a, b);
  escape_->setGeometry(cx - a, cy / 2 - 3, a, b);
  // The chart fills the room between the lists: half the width would reach
  // a column into the right-hand lists when the width leaves a remainder.
  chart_->setGeometry(cx - 3 * a, 0, 2 * a, cy - 3);
}
