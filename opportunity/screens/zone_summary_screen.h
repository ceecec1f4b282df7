#pragma once

#include "opportunity/screens/assessment_screens.h"

// The hours chart: a bar of stacked activities for each zone, Fulfillment
// split into its NET and other activities, with totals and shares under
// the bars.
class CZoneHoursChart : public CAssessmentPane {
  Q_OBJECT

 public:
  CZoneHoursChart(ScreenContext& context, QWidget* parent);

  // The one cell fills the pane and grows with the tallest bar.
  int GetItemHeight(int s, int c, int i) override;
  void DrawItem(QPainter& painter, const QRectF& rect, int s, int c, int i, ColorRef bk, bool selected) override;
};

// 1110: the chart, each zone's activities under their numbers on it, and
// the More Time Calculator's reports.
class CZoneSummaryScreen : public CAssessmentScreen {
  Q_OBJECT

 public:
  CZoneSummaryScreen(ScreenContext& context, QWidget* parent);
  CZoneHoursChart* chart() const { return chart_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CZoneHoursChart* chart_;
  CAssessmentPane* frustrated_;
  CAssessmentPane* fulfillment_;
  CAssessmentPane* mad_;
  CAssessmentPane* escape_;
  CAssessmentPane* reports_;
};
