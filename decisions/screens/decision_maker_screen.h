#pragma once

#include "framework/section_frame_wnd.h"

class CDecision;

// The decision maker's content window: the six steps, the current decision
// handed to each, and their pages printed under the decision's name.
class CDecisionMakerScreen : public CSectionFrameWnd {
  Q_OBJECT

 public:
  CDecisionMakerScreen(ScreenContext& context, QWidget* parent);

  void SetDecision(CDecision* decision);
  CDecision* decision() const { return decision_; }
  // Without a current decision the counted pages stay blank.
  void PrintPage(CPrintContext& context) override;

 private:
  CDecision* decision_ = nullptr;
};
