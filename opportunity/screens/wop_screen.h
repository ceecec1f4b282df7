#pragma once

#include "framework/section_frame_wnd.h"

class CAssessment;

// The Windows of Opportunity's content window: its screens, the current
// assessment handed to each, and the zones' pages, blank without one.
class CWOPScreen : public CSectionFrameWnd {
  Q_OBJECT

 public:
  CWOPScreen(ScreenContext& context, QWidget* parent);

  void SetAssessment(CAssessment* assessment);
  CAssessment* assessment() const { return assessment_; }
  void PrintPage(CPrintContext& context) override;

 private:
  CAssessment* assessment_ = nullptr;
};
