/*
 * Builds the evaluate, mitigate and resolve screens of the decision maker and keeps grouped rows
 * level on the last two. The screens create their panes in their constructors, place them on
 * resize and hand out print sections for them. CAosStepPane overrides the grid's item heights: a
 * downside cell is as tall as its AOS rows plus the gaps between them, and AosHeights supplies the
 * row heights for both sides, so the two agree. Heights are positive on screen and negative in
 * print, and the sums work with either sign.
 */
#include "decisions/screens/decision_review_screens.h"

#include <algorithm>
#include <numeric>

#include "decisions/mitigate_step.h"
#include "decisions/resolve_step.h"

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

// The layout names columns by id, not by position; ColumnOf turns an id into a position when
// heights are measured.
CAosStepPane::CAosStepPane(ScreenContext& context, std::vector<velm::GridColumn> columns, int screen, MakeModel make,
                           Layout layout, QWidget* parent)
    : CDecisionStepPane(context, std::move(columns), screen, std::move(make), true, parent),
      layout_(std::move(layout)) {}

// Returns one height per AOS row of section s, in row order across its downsides. Without an exact
// line count, a downside text 50 high beside three AOS rows of 15 with gaps of 1 finds 47
// together, so the last row becomes 18. In print, a text of -150 beside three rows of -40 with
// gaps of -10 finds -140, and the last becomes -50.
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
      // OwnHeight is used because GetItemHeight for an AOS column would call this method again
      // without end.
      heights.push_back(exact != layout_.exactLines.end() ? GetLinesHeight(s, aosColumn, exact->second)
                                                          : OwnHeight(s, aosColumn, row));
    }
    // Rows with an exact line count must not grow, however long the downside text is; with no rows
    // there is no last one to stretch.
    if (exact == layout_.exactLines.end() && count > 0) {
      const int together =
          std::accumulate(heights.begin() + static_cast<std::ptrdiff_t>(first), heights.end(), 0) + (count - 1) * Gap();
      const int text = OwnHeight(s, downsideColumn, downside);
      // Text and rows carry the same sign, so adding the difference lengthens the row in print as
      // well.
      if (Taller(text, together)) heights.back() += text - together;
    }
    // The index moves on even for a downside without AOS rows, to stay in step with the counts.
    ++downside;
  }
  return heights;
}

// The order of the tests matters: a column with an exact line count returns before the AOS test,
// which is how the mitigate layout keeps its AOS columns at a set height though they are listed in
// both places.
int CAosStepPane::GetItemHeight(int s, int c, int i) {
  const auto* model = dynamic_cast<const velm::decision_steps::AosStepModel*>(this->model());
  // A model that is absent or of another kind has no AOS grouping, so the base class decides.
  if (!model || !IsColumn(c)) return CDecisionStepPane::GetItemHeight(s, c, i);
  const int id = columns()[static_cast<std::size_t>(c)].id;
  if (const auto exact = layout_.exactLines.find(id); exact != layout_.exactLines.end()) {
    return GetLinesHeight(s, c, exact->second);
  }
  if (Holds(layout_.aosColumns, id) && i >= model->FirstAosRow(s)) {
    const std::vector<int> heights = AosHeights(*model, s);
    const auto row = static_cast<std::size_t>(i - model->FirstAosRow(s));
    // A row past the last AOS row gets the height of a single line.
    return row < heights.size() ? heights[row] : GetLinesHeight(s, c, 1);
  }
  if (Holds(layout_.downsideColumns, id) && i >= model->FirstDownsideRow(s)) {
    const std::vector<int> counts = model->AosRowsPerDownside(s);
    const auto downside = static_cast<std::size_t>(i - model->FirstDownsideRow(s));
    if (downside >= counts.size()) return GetLinesHeight(s, c, 1);
    const std::vector<int> heights = AosHeights(*model, s);
    // Skips the AOS rows of the earlier downsides: with counts 2 and 3, downside 1 starts at
    // height 2 and sums heights 2 to 4.
    const auto first = std::accumulate(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(downside), 0);
    const auto begin = heights.begin() + first;
    return std::accumulate(begin, begin + counts[downside], 0) + (counts[downside] - 1) * Gap();
  }
  return CDecisionStepPane::GetItemHeight(s, c, i);
}

CEvaluateScreen::CEvaluateScreen(ScreenContext& context, QWidget* parent)
    : CDecisionStepScreen(parent), affected_(context) {
  // Maker only passes a document and a decision; Evaluate also takes the dialogs this screen
  // holds, hence the lambda.
  evaluate_ = AddPane(new CDecisionStepPane(
                          context, Evaluate::Columns(), screen::kDecisionEvaluate,
                          [this](Plan&, CDecision& decision, CRecordPane<CDecision>& pane) {
                            return std::make_unique<Evaluate>(pane.Document(), decision, affected_);
                          },
                          true, this),
                      "evaluatePane");
}

std::vector<PrintSection> CEvaluateScreen::PrintedSections() {
  return {Section(31, evaluate_, "Decision Maker - 4. Evaluate")};
}

void CEvaluateScreen::resizeEvent(QResizeEvent*) { evaluate_->setGeometry(0, 0, width(), height() - kGap); }

CMitigateScreen::CMitigateScreen(ScreenContext& context, QWidget* parent) : CDecisionStepScreen(parent) {
  using M = Mitigate;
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
  mitigate_ = AddPane(new CAosStepPane(context, M::Columns(), screen::kDecisionMitigate, CDecisionStepPane::Maker<M>(),
                                       std::move(layout), this),
                      "mitigatePane");
}

std::vector<PrintSection> CMitigateScreen::PrintedSections() {
  return {Section(32, mitigate_, "Decision Maker - 5. Mitigate")};
}

void CMitigateScreen::resizeEvent(QResizeEvent*) { mitigate_->setGeometry(0, 0, width(), height() - kGap); }

CResolveScreen::CResolveScreen(ScreenContext& context, QWidget* parent) : CDecisionStepScreen(parent) {
  using R = Resolve;
  CAosStepPane::Layout layout;
  layout.downsideColumns = {R::kItem, R::kAffected, R::kImportance, R::kProbability, R::kEmotionalBenefit};
  layout.aosColumns = {R::kAos};
  layout.downsideText = R::kItem;
  layout.aosText = R::kAos;
  // No exact line counts are set in this layout, so here the last AOS row of a downside may grow
  // to match a longer item text.
  resolve_ = AddPane(new CAosStepPane(context, R::Columns(), screen::kDecisionResolve, CDecisionStepPane::Maker<R>(),
                                      std::move(layout), this),
                     "resolvePane");
  result_ = AddPane(new CDecisionResultPane(context, DecisionResult::Columns(), screen::kDecisionResolve,
                                            CDecisionStepPane::Maker<DecisionResult>(), false, this),
                    "decisionResultPane");
}

std::vector<PrintSection> CResolveScreen::PrintedSections() {
  return {Section(33, resolve_, "Decision Maker - 6. Resolve"), Section(36, result_, "Decision Maker - 6. Resolve")};
}

void CResolveScreen::resizeEvent(QResizeEvent*) {
  const int w = width();
  const int h = height();
  // Both panes use the same h / 6, so rounding cannot change the gap: at a height of 603 the upper
  // pane ends at 500, the lower runs from 503 to 600, and 3 pixels stay free below.
  resolve_->setGeometry(0, 0, w, h - h / 6 - kGap);
  result_->setGeometry(0, h - h / 6, w, h / 6 - kGap);
}
