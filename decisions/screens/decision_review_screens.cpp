#include "decisions/screens/decision_review_screens.h"

#include <algorithm>
#include <numeric>

#include "decisions/mitigate_step.h"
#include "decisions/resolve_step.h"
#include "decisions/screens/step_columns.h"

using velm::CellClick;
using velm::ColumnWidth;
using velm::step_columns::Column;
using velm::step_columns::Rank;
using velm::step_columns::Text;

namespace {

constexpr int kGap = CDecisionStepScreen::kPaneGap;

bool Holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Printed heights run downwards, as negative numbers.
bool Taller(int a, int b) { return std::abs(a) > std::abs(b); }

// The final choice is written over several lines: Enter stays in the cell.
class CDecisionResultPane : public CDecisionStepPane {
 public:
  using CDecisionStepPane::CDecisionStepPane;
  bool AdvanceOnEnter() override { return false; }
};

}  // namespace

CAosStepPane::CAosStepPane(ScreenContext& context, std::vector<velm::GridColumn> columns,
                           std::vector<std::vector<int>> heightFrom, ModelMaker make, Layout layout, QWidget* parent)
    : CDecisionStepPane(context, std::move(columns), std::move(heightFrom), std::move(make), true, parent),
      layout_(std::move(layout)) {}

std::vector<int> CAosStepPane::AosHeights(const velm::decision_steps::AosStepModel& model, int s) {
  const int aosColumn = ColumnOf(layout_.aosText);
  const int downsideColumn = ColumnOf(layout_.downsideText);
  const auto exact = layout_.exactLines.find(layout_.aosText);
  std::vector<int> heights;
  int row = model.FirstAosRow(s);
  int downside = model.FirstDownsideRow(s);
  for (const int count : model.AosRowsPerDownside(s)) {
    const std::size_t first = heights.size();
    for (int k = 0; k < count; ++k, ++row) {
      heights.push_back(exact != layout_.exactLines.end() ? GetLinesHeight(s, aosColumn, exact->second)
                                                          : CModelPane::GetItemHeight(s, aosColumn, row));
    }
    if (exact == layout_.exactLines.end() && count > 0) {
      const int together =
          std::accumulate(heights.begin() + static_cast<std::ptrdiff_t>(first), heights.end(), 0) + (count - 1) * Gap();
      const int text = CModelPane::GetItemHeight(s, downsideColumn, downside);
      if (Taller(text, together)) heights.back() += text - together;
    }
    ++downside;
  }
  return heights;
}

int CAosStepPane::GetItemHeight(int s, int c, int i) {
  const auto* model = dynamic_cast<const velm::decision_steps::AosStepModel*>(this->model());
  if (!model || c < 0 || c >= static_cast<int>(columns().size())) return CDecisionStepPane::GetItemHeight(s, c, i);
  const int id = columns()[static_cast<std::size_t>(c)].id;
  if (const auto exact = layout_.exactLines.find(id); exact != layout_.exactLines.end()) {
    return GetLinesHeight(s, c, exact->second);
  }
  if (Holds(layout_.aosColumns, id) && i >= model->FirstAosRow(s)) {
    const std::vector<int> heights = AosHeights(*model, s);
    const auto row = static_cast<std::size_t>(i - model->FirstAosRow(s));
    return row < heights.size() ? heights[row] : GetLinesHeight(s, c, 1);
  }
  if (Holds(layout_.downsideColumns, id) && i >= model->FirstDownsideRow(s)) {
    const std::vector<int> counts = model->AosRowsPerDownside(s);
    const auto downside = static_cast<std::size_t>(i - model->FirstDownsideRow(s));
    if (downside >= counts.size()) return GetLinesHeight(s, c, 1);
    const std::vector<int> heights = AosHeights(*model, s);
    const auto first = std::accumulate(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(downside), 0);
    const auto begin = heights.begin() + first;
    return std::accumulate(begin, begin + counts[downside], 0) + (counts[downside] - 1) * Gap();
  }
  return CDecisionStepPane::GetItemHeight(s, c, i);
}

CEvaluateScreen::CEvaluateScreen(ScreenContext& context, QWidget* parent)
    : CDecisionStepScreen(parent), affected_(context) {
  using E = Evaluate;
  const std::vector<int> option{E::kOption, E::kSummary};
  const std::vector<int> item{E::kItem};
  evaluate_ = AddPane(
      new CDecisionStepPane(
          context,
          {Rank(E::kRank, 0.05f), Text(E::kOption, "Options", 27, 0.20f, CellClick::Select),
           Text(E::kItem, "Upsides/Downsides", 32, 0.30f, CellClick::Select),
           Text(E::kAffected, "O's Affected", 12, 0.10f, CellClick::Dialog),
           Column(E::kImportance, "Imp", ColumnWidth::Fixed(30), CellClick::Edit, 0.05f),
           Text(E::kProbability, "%", 6, 0.05f, CellClick::Edit),
           Text(E::kEmotionalBenefit, "EB/C", 6, 0.05f, CellClick::Edit),
           Text(E::kSummary, "Summaries", 15, 0.20f, CellClick::None)},
          {option, option, item, item, item, item, item, option},
          [this](CVELMDoc& doc, CDecision& decision) { return std::make_unique<Evaluate>(doc, decision, affected_); },
          true, this),
      "evaluatePane");
}

std::vector<PrintSection> CEvaluateScreen::PrintedSections() {
  return {Section(31, evaluate_, "Decision Maker - 4. Evaluate")};
}

void CEvaluateScreen::resizeEvent(QResizeEvent*) { evaluate_->setGeometry(0, 0, width(), height() - kGap); }

CMitigateScreen::CMitigateScreen(ScreenContext& context, QWidget* parent) : CDecisionStepScreen(parent) {
  using M = Mitigate;
  const std::vector<int> option{M::kOption, M::kSummary};
  CAosStepPane::Layout layout;
  layout.downsideColumns = {M::kDownside, M::kAffected, M::kImportance, M::kProbability, M::kEmotionalBenefit};
  layout.aosColumns = {M::kAosRank, M::kAos};
  layout.downsideText = M::kDownside;
  layout.aosText = M::kAos;
  // Five rows of two lines beside an AOS row of ten keep level with it.
  layout.exactLines = {{M::kAosRank, M::kAosLines},
                       {M::kAos, M::kAosLines},
                       {M::kAosUpside, M::kTextLines},
                       {M::kAosDownside, M::kTextLines}};
  mitigate_ = AddPane(
      new CAosStepPane(context,
                       {Rank(M::kRank, 0.04f), Text(M::kOption, "Options", 10, 0.12f, CellClick::Select),
                        Text(M::kSummary, "Summaries", 10, 0.12f, CellClick::Select),
                        Text(M::kDownside, "Downsides", 10, 0.12f, CellClick::Select),
                        Text(M::kAffected, "O's Affected", 9, 0.08f, CellClick::Select),
                        Column(M::kImportance, "Imp", ColumnWidth::Fixed(30), CellClick::Select, 0.04f),
                        Text(M::kProbability, "%", 6, 0.04f, CellClick::Select),
                        Text(M::kEmotionalBenefit, "E/BC", 8, 0.04f, CellClick::Select), Rank(M::kAosRank, 0.04f),
                        Text(M::kAos, "AOS", 16, 0.12f), Text(M::kAosUpside, "Upsides", 18, 0.12f),
                        Text(M::kAosDownside, "Downsides", 10, 0.12f)},
                       {option, option, option}, CDecisionStepPane::Maker<M>(), std::move(layout), this),
      "mitigatePane");
}

std::vector<PrintSection> CMitigateScreen::PrintedSections() {
  return {Section(32, mitigate_, "Decision Maker - 5. Mitigate")};
}

void CMitigateScreen::resizeEvent(QResizeEvent*) { mitigate_->setGeometry(0, 0, width(), height() - kGap); }

CResolveScreen::CResolveScreen(ScreenContext& context, QWidget* parent) : CDecisionStepScreen(parent) {
  using R = Resolve;
  const std::vector<int> option{R::kOption, R::kSummary};
  const std::vector<int> item{R::kItem};
  CAosStepPane::Layout layout;
  layout.downsideColumns = {R::kItem, R::kAffected, R::kImportance, R::kProbability, R::kEmotionalBenefit};
  layout.aosColumns = {R::kAos};
  layout.downsideText = R::kItem;
  layout.aosText = R::kAos;
  resolve_ = AddPane(new CAosStepPane(context,
                                      {Rank(R::kRank, 0.05f), Text(R::kOption, "Options", 17, 0.15f, CellClick::None),
                                       Text(R::kSummary, "Summaries", 17, 0.15f, CellClick::None),
                                       Text(R::kItem, "Upsides/Downsides", 27, 0.20f, CellClick::None),
                                       Text(R::kAffected, "O's Affected", 12, 0.10f, CellClick::None),
                                       Column(R::kImportance, "Imp", ColumnWidth::Fixed(30), CellClick::None, 0.05f),
                                       Text(R::kProbability, "%", 6, 0.05f, CellClick::None),
                                       Text(R::kEmotionalBenefit, "EB/C", 6, 0.05f, CellClick::None),
                                       Text(R::kAos, "AOS", 17, 0.20f, CellClick::None)},
                                      {option, option, option, item, item, item, item, item, item},
                                      CDecisionStepPane::Maker<R>(), std::move(layout), this),
                     "resolvePane");
  const std::vector<int> both{DecisionResult::kPrompt, DecisionResult::kChoice};
  result_ = AddPane(new CDecisionResultPane(context,
                                            {Text(DecisionResult::kPrompt, "", 40, 0.5f, CellClick::None),
                                             Text(DecisionResult::kChoice, "", 60, 0.5f)},
                                            {both, both}, CDecisionStepPane::Maker<DecisionResult>(), false, this),
                    "decisionResultPane");
}

std::vector<PrintSection> CResolveScreen::PrintedSections() {
  return {Section(33, resolve_, "Decision Maker - 6. Resolve"), Section(36, result_, "Decision Maker - 6. Resolve")};
}

void CResolveScreen::resizeEvent(QResizeEvent*) {
  const int w = width();
  const int h = height();
  resolve_->setGeometry(0, 0, w, h - h / 6 - kGap);
  result_->setGeometry(0, h - h / 6, w, h / 6 - kGap);
}
