#pragma once

#include "opportunity/screens/assessment_screens.h"

// The chart of enjoyment against value: a coloured quadrant for each zone
// with its caption and, with an assessment, each activity's number at its point.
class CQuadrantChart : public CModelPane, public RecordView<CAssessment> {
  Q_OBJECT

 public:
  CQuadrantChart(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void ShowRecord(CAssessment* assessment, RecordChange change) override;
  // The one cell fills the pane.
  int GetItemHeight(int s, int c, int i) override;
  void DrawItem(QPainter& painter, const QRectF& rect, int s, int c, int i, ColorRef bk, bool selected) override;

 private:
  CAssessment* assessment_ = nullptr;
};

// 1107: the chart, and around it each zone's activities under their numbers.
class CBigPictureScreen : public CAssessmentScreen {
  Q_OBJECT

 public:
  CBigPictureScreen(ScreenContext& context, QWidget* parent);
  CQuadrantChart* chart() const { return chart_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CAssessmentPane* fulfillment_;
  CAssessmentPane* frustrated_;
  CAssessmentPane* mad_;
  CAssessmentPane* escape_;
  CQuadrantChart* chart_;
};
