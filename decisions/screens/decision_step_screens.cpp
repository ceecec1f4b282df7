#include "decisions/screens/decision_step_screens.h"

#include "core/screen_ids.h"
#include "core/velm_doc.h"
#include "decisions/decision.h"
#include "decisions/options_step.h"
#include "decisions/outcomes_step.h"
#include "decisions/screens/step_columns.h"
#include "framework/outcome_dlg.h"
#include "framework/screen_context.h"

using velm::step_columns::Rank;
using velm::step_columns::Text;

namespace {
constexpr int kGap = CDecisionStepScreen::kPaneGap;
}  // namespace

CDecisionStepPane::CDecisionStepPane(ScreenContext& context, std::vector<velm::GridColumn> columns,
                                     std::vector<std::vector<int>> heightFrom, ModelMaker make, bool sectionBars,
                                     QWidget* parent)
    : CModelPane(context, std::move(columns), PaneOptions{}, parent),
      heightFrom_(std::move(heightFrom)),
      make_(std::move(make)),
      sectionBars_(sectionBars) {}

void CDecisionStepPane::Rebind() { Bind(decision_ ? make_(context().Document(), *decision_) : nullptr); }

void CDecisionStepPane::SetView(int group, int, velm::Time) {
  if (group == group::kDecisionMaker) Rebind();
}

void CDecisionStepPane::SetDecision(CDecision* decision) {
  decision_ = decision;
  Rebind();
}

void CDecisionStepPane::OnPlanReplaced() {
  decision_ = nullptr;
  CModelPane::OnPlanReplaced();
}

int CDecisionStepPane::GetItemHeight(int s, int c, int i) {
  if (c < 0 || c >= static_cast<int>(heightFrom_.size()) || heightFrom_[c].empty()) {
    return CModelPane::GetItemHeight(s, c, i);
  }
  return TallestOf(s, heightFrom_[c], i);
}

void CDecisionStepScreen::SetView(int group, int screen, velm::Time date) {
  for (CDecisionStepPane* pane : panes_) pane->SetView(group, screen, date);
}

void CDecisionStepScreen::SetDecision(CDecision* decision) {
  decision_ = decision;
  for (CDecisionStepPane* pane : panes_) pane->SetDecision(decision);
}

CDecisionStepPane* CDecisionStepScreen::AddPane(CDecisionStepPane* pane, const char* name) {
  pane->Create(QRect(), this);
  pane->setObjectName(QString::fromLatin1(name));
  panes_.push_back(pane);
  return pane;
}

PrintSection CDecisionStepScreen::Section(int marker, CDecisionStepPane* pane, const char* title) {
  PrintSection section{marker, {pane}, [this, title] {
                         return std::pair{QString::fromLatin1(title),
                                          decision_ ? QString::fromStdString(decision_->name) : QString()};
                       }};
  section.shortenHeader = true;
  return section;
}

CDecisionOutcomesScreen::CDecisionOutcomesScreen(ScreenContext& context, QWidget* parent)
    : CDecisionStepScreen(parent) {
  const std::vector<int> texts{DecisionOutcomes::kOutcome, DecisionOutcomes::kPurpose, DecisionOutcomes::kEvidence};
  outcomes_ = AddPane(new CDecisionStepPane(context,
                                            {Rank(DecisionOutcomes::kRank, 0.05f),
                                             Text(DecisionOutcomes::kOutcome, "Outcomes", 31, 0.3167f),
                                             Text(DecisionOutcomes::kPurpose, "Purpose", 31, 0.3167f),
                                             Text(DecisionOutcomes::kEvidence, "Evidence Procedure", 31, 0.3167f)},
                                            {texts, texts, texts, texts},
                                            CDecisionStepPane::Maker<DecisionOutcomes>(), false, this),
                      "decisionOutcomesPane");
  const std::vector<int> both{ProblemSolver::kQuestion, ProblemSolver::kAnswer};
  solver_ = AddPane(
      new CDecisionStepPane(context,
                            {Text(ProblemSolver::kQuestion, "Problem Solver", 43, 0.5f, velm::CellClick::Select),
                             Text(ProblemSolver::kAnswer, "", 56, 0.5f)},
                            {both, both}, CDecisionStepPane::Maker<ProblemSolver>(), false, this),
      "problemSolverPane");
}

std::vector<PrintSection> CDecisionOutcomesScreen::PrintedSections() {
  return {Section(28, outcomes_, "Decision Maker - 1. Outcomes"), Section(34, solver_, "Decision Maker - 1. Outcomes")};
}

void CDecisionOutcomesScreen::resizeEvent(QResizeEvent*) {
  const double h = height();
  const int top = static_cast<int>(h - 0.35 * h);
  outcomes_->setGeometry(0, 0, width(), static_cast<int>(h - 0.35 * h - kGap));
  solver_->setGeometry(0, top, width(), static_cast<int>(0.35 * h - kGap));
}

CDecisionOptionsScreen::CDecisionOptionsScreen(ScreenContext& context, QWidget* parent)
    : CDecisionStepScreen(parent) {
  const std::vector<int> option{DecisionOptions::kOption};
  options_ = AddPane(new CDecisionStepPane(
                         context,
                         {Rank(DecisionOptions::kRank, 0.05f), Text(DecisionOptions::kOption, "Options", 93, 0.95f)},
                         {option, option},
                         [](CVELMDoc& doc, CDecision& decision) {
                           return std::make_unique<DecisionOptions>(doc, decision, OutcomeDialogs());
                         },
                         false, this),
                     "decisionOptionsPane");
  const std::vector<int> outcome{OutcomeRanks::kOutcome};
  ranks_ = AddPane(new CDecisionStepPane(context,
                                         {Rank(OutcomeRanks::kRank, 0.05f),
                                          Text(OutcomeRanks::kOutcome, "Outcomes", 93, 0.95f, velm::CellClick::Select)},
                                         {outcome, outcome}, CDecisionStepPane::Maker<OutcomeRanks>(), false, this),
                   "outcomePrioritiesPane");
}

std::vector<PrintSection> CDecisionOptionsScreen::PrintedSections() {
  return {Section(29, options_, "Decision Maker - 2. Options"), Section(35, ranks_, "Decision Maker - 2. Options")};
}

void CDecisionOptionsScreen::resizeEvent(QResizeEvent*) {
  const int w = width();
  const int h = height();
  options_->setGeometry(0, 0, w / 2 - kGap, h - kGap);
  ranks_->setGeometry(w / 2, 0, w / 2 - kGap, h - kGap);
}

CConsequencesScreen::CConsequencesScreen(ScreenContext& context, QWidget* parent) : CDecisionStepScreen(parent) {
  using C = Consequences;
  const std::vector<int> option{C::kOption};
  const std::vector<int> upside{C::kUpside};
  const std::vector<int> downside{C::kDownside};
  consequences_ = AddPane(
      new CDecisionStepPane(context,
                            {Rank(C::kOptionRank, 0.05f), Text(C::kOption, "Options", 20, 0.20f, velm::CellClick::Select),
                             Rank(C::kUpsideRank, 0.05f), Text(C::kUpside, "Upsides: What could I gain?", 29, 0.25f),
                             Rank(C::kDownsideRank, 0.05f),
                             Text(C::kDownside, "Downsides: What could it cost me?", 29, 0.25f),
                             Text(C::kSummary, "Summaries", 23, 0.15f)},
                            {option, option, upside, upside, downside, downside, {C::kSummary}},
                            CDecisionStepPane::Maker<C>(), true, this),
      "consequencesPane");
}

std::vector<PrintSection> CConsequencesScreen::PrintedSections() {
  return {Section(30, consequences_, "Decision Maker - 3. Consequences")};
}

void CConsequencesScreen::resizeEvent(QResizeEvent*) { consequences_->setGeometry(0, 0, width(), height() - kGap); }
