/*
 * Hosts the decision maker's step screens and passes the current decision to them. It keeps its
 * own pointer, without owning the decision, to decide whether pages get printed.
 */
#include "decisions/screens/decision_maker_screen.h"

#include "decisions/screens/decision_step_screens.h"
#include "shell/screen_table.h"

CDecisionMakerScreen::CDecisionMakerScreen(ScreenContext& context, QWidget* parent)
    : CSectionFrameWnd(group::kDecisionMaker, ScreensOf(group::kDecisionMaker),
                       SectionPrintingOf(group::kDecisionMaker), context, parent) {}

void CDecisionMakerScreen::SetDecision(CDecision* decision) {
  decision_ = decision;
  for (const int screen : {screen::kDecisionOutcomes, screen::kDecisionOptions, screen::kDecisionConsequences,
                           screen::kDecisionEvaluate, screen::kDecisionMitigate, screen::kDecisionResolve}) {
    // The cast gives null for a missing window or one that is not a DecisionStep, and that screen
    // is skipped. A null decision is passed on too, so the steps let go of the old one.
    if (auto* step = dynamic_cast<DecisionStep*>(screenWindow(screen))) step->SetDecision(decision);
  }
}

void CDecisionMakerScreen::PrintPage(CPrintContext& context) {
  if (decision_) CSectionFrameWnd::PrintPage(context);
}
