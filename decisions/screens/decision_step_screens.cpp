/*
 * Provides the common base of the decision step screens and the screens for outcomes, options and
 * consequences. A screen's constructor passes its panes through AddPane, which registers them so
 * that SetView can reach them later. The panes start with an empty rectangle and get their place
 * in resizeEvent. Section ties a pane to a print marker and a heading that is worked out when
 * asked for.
 */
#include "decisions/screens/decision_step_screens.h"

#include "core/screen_ids.h"
#include "core/velm_doc.h"
#include "decisions/options_step.h"
#include "decisions/outcomes_step.h"
#include "framework/outcome_dlg.h"

namespace {
constexpr int kGap = CDecisionStepScreen::kPaneGap;
}  // namespace

// The pane is tied to a single screen number; two panes on one screen pass the same number and
// differ in their columns and model.
CDecisionStepPane::CDecisionStepPane(ScreenContext& context, std::vector<velm::GridColumn> columns, int screen,
                                     MakeModel make, bool sectionBars, QWidget* parent)
    : CRecordPane(context, std::move(columns), PaneOptions{}, {screen}, std::move(make), parent),
      sectionBars_(sectionBars) {}

// Panes get the view in the order they were added; one that did not go through AddPane would never
// be told of a change.
void CDecisionStepScreen::SetView(int group, int screen, velm::Time date) {
  for (CDecisionStepPane* pane : panes_) pane->SetView(group, screen, date);
}

// Returns the same pointer so that the constructor can keep it for layout and printing. The list
// holds plain pointers and deletes nothing.
CDecisionStepPane* CDecisionStepScreen::AddPane(CDecisionStepPane* pane, const char* name) {
  pane->Create(QRect(), this);
  pane->setObjectName(QString::fromLatin1(name));
  panes_.push_back(pane);
  return pane;
}

// The title is kept as a bare pointer until the heading is built, so it must outlive the section;
// string literals do.
PrintSection CDecisionStepScreen::Section(int marker, CDecisionStepPane* pane, const char* title) {
  PrintSection section{
      marker, {pane}, [pane, title] {
        // The record is read when the heading is asked for, not when the section is made, so the
        // name belongs to the decision current at that time. With no decision the name is empty.
        const CDecision* decision = pane->record();
        return std::pair{QString::fromLatin1(title), decision ? QString::fromStdString(decision->name) : QString()};
      }};
  section.shortenHeader = true;
  return section;
}

CDecisionOutcomesScreen::CDecisionOutcomesScreen(ScreenContext& context, QWidget* parent)
    : CDecisionStepScreen(parent) {
  outcomes_ = AddPane(new CDecisionStepPane(context, DecisionOutcomes::Columns(), screen::kDecisionOutcomes,
                                            CDecisionStepPane::Maker<DecisionOutcomes>(), false, this),
                      "decisionOutcomesPane");
  solver_ = AddPane(new CDecisionStepPane(context, ProblemSolver::Columns(), screen::kDecisionOutcomes,
                                          CDecisionStepPane::Maker<ProblemSolver>(), false, this),
                    "problemSolverPane");
}

std::vector<PrintSection> CDecisionOutcomesScreen::PrintedSections() {
  return {Section(28, outcomes_, "Decision Maker - 1. Outcomes"), Section(34, solver_, "Decision Maker - 1. Outcomes")};
}

void CDecisionOutcomesScreen::resizeEvent(QResizeEvent*) {
  const double h = height();
  // The lower pane takes 35 percent of the height. At 601 the exact split is 390.65, cut to 390;
  // the upper pane is 387 high, which leaves the gap of 3, and the lower one is 207 high and ends
  // at 597.
  const int top = static_cast<int>(h - 0.35 * h);
  outcomes_->setGeometry(0, 0, width(), static_cast<int>(h - 0.35 * h - kGap));
  solver_->setGeometry(0, top, width(), static_cast<int>(0.35 * h - kGap));
}

CDecisionOptionsScreen::CDecisionOptionsScreen(ScreenContext& context, QWidget* parent) : CDecisionStepScreen(parent) {
  // DecisionOptions takes the outcome dialogs as a third argument, so Maker does not fit; they are
  // fetched anew for each model made.
  options_ = AddPane(new CDecisionStepPane(
                         context, DecisionOptions::Columns(), screen::kDecisionOptions,
                         [](Plan&, CDecision& decision, CRecordPane<CDecision>& pane) {
                           return std::make_unique<DecisionOptions>(pane.Document(), decision, OutcomeDialogs());
                         },
                         false, this),
                     "decisionOptionsPane");
  ranks_ = AddPane(new CDecisionStepPane(context, OutcomeRanks::Columns(), screen::kDecisionOptions,
                                         CDecisionStepPane::Maker<OutcomeRanks>(), false, this),
                   "outcomePrioritiesPane");
}

std::vector<PrintSection> CDecisionOptionsScreen::PrintedSections() {
  return {Section(29, options_, "Decision Maker - 2. Options"), Section(35, ranks_, "Decision Maker - 2. Options")};
}

void CDecisionOptionsScreen::resizeEvent(QResizeEvent*) {
  const int w = width();
  const int h = height();
  // Halves are rounded down: at a width of 801 the panes span 0 to 397 and 400 to 797, and the odd
  // pixel is left at the right edge.
  options_->setGeometry(0, 0, w / 2 - kGap, h - kGap);
  ranks_->setGeometry(w / 2, 0, w / 2 - kGap, h - kGap);
}

CConsequencesScreen::CConsequencesScreen(ScreenContext& context, QWidget* parent) : CDecisionStepScreen(parent) {
  // Unlike the other panes built here, this one has section bars.
  consequences_ = AddPane(new CDecisionStepPane(context, Consequences::Columns(), screen::kDecisionConsequences,
                                                CDecisionStepPane::Maker<Consequences>(), true, this),
                          "consequencesPane");
}

std::vector<PrintSection> CConsequencesScreen::PrintedSections() {
  return {Section(30, consequences_, "Decision Maker - 3. Consequences")};
}

void CConsequencesScreen::resizeEvent(QResizeEvent*) { consequences_->setGeometry(0, 0, width(), height() - kGap); }
