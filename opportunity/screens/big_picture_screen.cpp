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

struct AxisLabel {
  int zone;
  const char* text;
  // Where it stands, in quadrants' halves, units of ten steps and lines.
  int halfX, tenX, linesX, halfY, tenY;
};

}  // namespace

CQuadrantChart::CQuadrantChart(ScreenContext& context, QWidget* parent)
    : CModelPane(context, op::FixedText::ChartColumns("The Big Picture"), PaneOptions{}, parent) {
  Bind(std::make_unique<op::FixedText>(std::string(), 1));
}

void CQuadrantChart::SetView(int group, int, velm::Time) {
  if (group == group::kOpportunity) Renew();
}

void CQuadrantChart::ShowRecord(CAssessment* assessment, RecordChange) {
  assessment_ = assessment;
  Renew();
}

int CQuadrantChart::GetItemHeight(int, int, int) { return std::max(1, height() - kChartMargin); }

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
    const int ux = size.UnitX();
    const int uy = size.UnitY();
    const AxisLabel labels[] = {
        {kFrustrated, "Priceless!!", 0, 10, -3, 0, 0},   {kFrustrated, "Hatred!!", 0, 0, 0, 0, 10},
        {kFulfillment, " Priceless!!", 1, 0, 0, 0, 0},   {kFulfillment, "Ecstasy!!", 1, 10, -2, 0, 10},
        {kMad, "Hatred!!", 0, 0, 0, 1, 0},               {kMad, "Destructive!!", 0, 10, -4, 1, 10},
        {kEscape, "Ecstasy!!", 1, 10, -2, 1, 0},         {kEscape, " Destructive!!", 1, 0, 0, 1, 10},
    };
    painter.setPen(Qt::white);
    for (const AxisLabel& label : labels) {
      DrawTextOn(painter, label.halfX * (w / 2) + label.tenX * ux + label.linesX * l,
               label.halfY * (h / 2) + label.tenY * uy, QString::fromLatin1(label.text), op::LookOf(label.zone).color);
    }
    painter.setPen(Qt::black);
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
  chart_->setGeometry(cx - 3 * a, 0, cx / 2, cy - 3);
}
