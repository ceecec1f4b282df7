/*
 * Holds three grids over one decision: the outcomes with purpose and evidence, a fixed set of
 * questions with their answers, and the outcomes again with just their ranks. The two outcome
 * lists share their menus and commands through the helpers below, so ranking and deleting work
 * alike in both. Row i is the index of the outcome or answer in the decision. New outcomes come
 * from the empty row of DecisionOutcomes, where the outcome's text has to be entered before its
 * purpose or evidence.
 */
#include "decisions/outcomes_step.h"

#include <array>

#include "core/command_ids.h"
#include "decisions/decision.h"
#include "decisions/step_columns.h"
#include "resources/string_table.h"

using velm::GridResult;
using velm::Refresh;
namespace steps = velm::decision_steps;
namespace sc = velm::step_columns;

namespace {

// The position of a question is also the index of its stored answer, so reordering the entries
// would put answers under other questions. The second question is two literals joined by the
// language; a comma between them would split it and shift those after it. Fewer entries than
// kAnswerCount would leave null pointers at the end, which Text cannot turn into a string.
constexpr std::array<const char*, CDecision::kAnswerCount> kQuestions{
    "1. Get Resourceful - Before you begin answering the questions, put yourself into a resourceful state.",
    "2. Describe the current situation and/or challenge, and do so without emotion - just give the facts. What's "
    "the current situation? What do you also desire? What is the challenge?",
    "3. What are the consequences of the current situation/challenge and what does this mean to your life? ",
    "4. What's your vision? What are the musts in that vision?",
    "5. What are your resources?",
    "6. Are there any absolute constraints? (Be sure not to list more constraints then there really are.)",
    "7. What's the opportunity in this challenge?",
    "8. What decisions have you already made and what decisions do you need to make?",
};

// The string table entry shown when a purpose or evidence is typed on the empty row.
constexpr int kOutcomeFirstMessage = 4;

// What the outcome lists of steps 1 and 2 share: their rank pop-up, their
// context menu and its commands.
std::optional<velm::PopupMenu> OutcomeRankMenu(CDecision& decision, const velm::GridCell& cell) {
  // The empty row has no outcome, so it gets no rank pop-up.
  if (!decision.GetOutcome(cell.i)) return std::nullopt;
  return steps::RankPopup(decision.TrackOutcomeRankMenu(cell.i));
}

std::optional<velm::PopupMenu> OutcomeContextMenu(const CDecision& decision, const velm::GridCell& cell,
                                                  bool nickNames) {
  if (!decision.GetOutcome(cell.i)) return std::nullopt;
  return velm::PopupMenu{{velm::MenuItem::Command("Delete Outcome", command::kDeleteDecisionItem),
                          velm::MenuItem::Separator(), steps::ViewByItem("Outcome", nickNames)}};
}

// A rank chosen or Delete Outcome; nullopt for the commands that are not the list's own.
std::optional<GridResult> RunOutcomeCommand(CDecision& decision, const velm::GridCell& cell, int command) {
  // A row without an outcome counts as dealt with, so neither a rank nor a delete reaches the
  // decision.
  if (!decision.GetOutcome(cell.i)) return GridResult::Nothing();
  if (const std::optional<int> rank = steps::ChosenRank(command)) {
    // Ranks run up to the number of outcomes: with 4 of them, rank 4 is accepted and rank 5
    // ignored.
    if (*rank > decision.GetOutcomeCount()) return GridResult::Nothing();
    // The outcome to move is named first because ApplyOutcomeRank takes just the rank. For row 3
    // and rank 1 the calls are Track(3), then Apply(1).
    decision.TrackOutcomeRankMenu(cell.i);
    decision.ApplyOutcomeRank(*rank);
    return GridResult::Redraw(Refresh::All);
  }
  if (command == command::kDeleteDecisionItem) {
    decision.DeleteOutcome(cell.i);
    return GridResult::Redraw(Refresh::All);
  }
  return std::nullopt;
}

}  // namespace

// The empty row goes away once kMostOutcomes is reached, and it is not printed. EndEdit tests the
// same limit itself.
int DecisionOutcomes::ItemCount(int, int, bool printing) const {
  const int outcomes = decision_->GetOutcomeCount();
  return outcomes < steps::kMostOutcomes && !printing ? outcomes + 1 : outcomes;
}

std::optional<std::string> DecisionOutcomes::Text(const velm::GridCell& cell, bool) const {
  const CDecisionOutcome* outcome = decision_->GetOutcome(cell.i);
  if (!outcome) return std::nullopt;
  switch (cell.column) {
    case kRank: return outcome->FormatRank();
    case kOutcome: return steps::ShownText(*outcome, NickNames());
    case kPurpose: return outcome->purpose;
    case kEvidence: return outcome->evidenceProcedure;
    default: return std::nullopt;
  }
}

GridResult DecisionOutcomes::EndEdit(const velm::GridCell& cell, const std::string& text) {
  CDecisionOutcome* outcome = decision_->GetOutcome(cell.i);
  if (!outcome) {
    // Nothing is added for empty text, for a row other than the one right after the last outcome,
    // or once the list is full.
    if (text.empty() || cell.i != decision_->GetOutcomeCount() || cell.i >= steps::kMostOutcomes) return {};
    if (cell.column != kOutcome) {
      GridResult refused = GridResult::Refused(std::string(velm::strings::Load(kOutcomeFirstMessage)));
      // The refusal also asks for a full redraw, so the grid reads its cells again; the decision
      // has not changed.
      refused.refresh = Refresh::All;
      return refused;
    }
    // The outcome is made first because SetTypedText writes into its two text fields; NickNames()
    // tells it which view the text was typed in.
    outcome = decision_->NewOutcome();
    steps::SetTypedText(outcome->fullText, outcome->nickName, text, NickNames(), true);
    return GridResult::Redraw(Refresh::All);
  }
  switch (cell.column) {
    // Typing replaces the text even when it is empty; outcomes are deleted by command, not by
    // emptying the cell.
    case kOutcome: steps::SetTypedText(outcome->fullText, outcome->nickName, text, NickNames(), true); break;
    case kPurpose: outcome->purpose = text; break;
    case kEvidence: outcome->evidenceProcedure = text; break;
    default: return {};
  }
  return GridResult::Redraw(Refresh::Cell);
}

std::optional<velm::PopupMenu> DecisionOutcomes::CellMenu(const velm::GridCell& cell) const {
  return cell.column == kRank ? OutcomeRankMenu(*decision_, cell) : std::nullopt;
}

std::optional<velm::PopupMenu> DecisionOutcomes::ContextMenu(const velm::GridCell& cell) const {
  return OutcomeContextMenu(*decision_, cell, NickNames());
}

GridResult DecisionOutcomes::RunCommand(const velm::GridCell& cell, int command) {
  if (command == command::kDecisionNickNames) return ToggleNickNames();
  // A command that the shared helper does not know comes back as nullopt and ends as no change.
  return RunOutcomeCommand(*decision_, cell, command).value_or(GridResult::Nothing());
}

// Takes any row number and gives an empty text outside the table, so callers need no check of
// their own.
const char* ProblemSolver::Question(int row) {
  return row >= 0 && row < CDecision::kAnswerCount ? kQuestions[static_cast<std::size_t>(row)] : "";
}

// The questions are fixed, so there is no empty row and printing has the same rows as the screen.
int ProblemSolver::ItemCount(int, int, bool) const { return CDecision::kAnswerCount; }

std::optional<std::string> ProblemSolver::Text(const velm::GridCell& cell, bool) const {
  // The test also keeps GetAnswer from being asked for a row outside the answers.
  if (cell.i < 0 || cell.i >= CDecision::kAnswerCount) return std::nullopt;
  return cell.column == kQuestion ? std::string(Question(cell.i)) : decision_->GetAnswer(cell.i);
}

// Questions cannot be edited, and an emptied answer is stored as empty. The text comes before the
// row in SetAnswer.
GridResult ProblemSolver::EndEdit(const velm::GridCell& cell, const std::string& text) {
  if (cell.column != kAnswer || cell.i < 0 || cell.i >= CDecision::kAnswerCount) return {};
  decision_->SetAnswer(text, cell.i);
  return GridResult::Redraw(Refresh::All);
}

// Unlike DecisionOutcomes this list has no empty row, so outcomes can be ranked or deleted here
// but not typed in.
int OutcomeRanks::ItemCount(int, int, bool) const { return decision_->GetOutcomeCount(); }

std::optional<std::string> OutcomeRanks::Text(const velm::GridCell& cell, bool) const {
  const CDecisionOutcome* outcome = decision_->GetOutcome(cell.i);
  if (!outcome) return std::nullopt;
  return cell.column == kRank ? outcome->FormatRank() : steps::ShownText(*outcome, NickNames());
}

std::optional<velm::PopupMenu> OutcomeRanks::CellMenu(const velm::GridCell& cell) const {
  return cell.column == kRank ? OutcomeRankMenu(*decision_, cell) : std::nullopt;
}

std::optional<velm::PopupMenu> OutcomeRanks::ContextMenu(const velm::GridCell& cell) const {
  return OutcomeContextMenu(*decision_, cell, NickNames());
}

GridResult OutcomeRanks::RunCommand(const velm::GridCell& cell, int command) {
  // The switch changes how names are shown and needs no outcome, so it comes before the helper,
  // which stops at a row without one.
  if (command == command::kDecisionNickNames) return ToggleNickNames();
  return RunOutcomeCommand(*decision_, cell, command).value_or(GridResult::Nothing());
}

std::vector<velm::GridColumn> DecisionOutcomes::Columns() {
  const std::vector<int> texts{kOutcome, kPurpose, kEvidence};
  // The three text columns share what the rank column leaves: 0.95 / 3 is about 0.3167.
  return sc::Levelled(
      {sc::Rank(kRank, 0.05f), sc::Text(kOutcome, "Outcomes", 31, 0.3167f), sc::Text(kPurpose, "Purpose", 31, 0.3167f),
       sc::Text(kEvidence, "Evidence Procedure", 31, 0.3167f)},
      {texts, texts, texts, texts});
}

std::vector<velm::GridColumn> ProblemSolver::Columns() {
  const std::vector<int> both{kQuestion, kAnswer};
  // The question column is marked Select to match EndEdit, which takes text for the answers alone.
  return sc::Levelled(
      {sc::Text(kQuestion, "Problem Solver", 43, 0.5f, velm::CellClick::Select), sc::Text(kAnswer, "", 56, 0.5f)},
      {both, both});
}

std::vector<velm::GridColumn> OutcomeRanks::Columns() {
  // Select fits a list whose outcome texts are read here and edited in DecisionOutcomes.
  return sc::Levelled({sc::Rank(kRank, 0.05f), sc::Text(kOutcome, "Outcomes", 93, 0.95f, velm::CellClick::Select)},
                      {{kOutcome}, {kOutcome}});
}
