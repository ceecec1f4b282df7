/*
 * Keeps the section's current assessment and passes it on to the screens that work on one.
 */
#include "opportunity/screens/wop_screen.h"

#include "opportunity/screens/assessment_screens.h"
#include "shell/screen_table.h"

CWOPScreen::CWOPScreen(ScreenContext& context, QWidget* parent)
    : CSectionFrameWnd(group::kOpportunity, ScreensOf(group::kOpportunity), SectionPrintingOf(group::kOpportunity),
                       context, parent) {}

void CWOPScreen::SetAssessment(CAssessment* assessment) {
  assessment_ = assessment;
  for (const ScreenEntry& entry : ScreensOf(group::kOpportunity)) {
    // The cast yields null for a screen of another type, which is then passed over.
    if (auto* screen = dynamic_cast<AssessmentScreen*>(screenWindow(entry.screen))) screen->SetAssessment(assessment);
  }
}

// Without an assessment nothing is drawn, which leaves the page blank.
void CWOPScreen::PrintPage(CPrintContext& context) {
  if (assessment_) CSectionFrameWnd::PrintPage(context);
}
