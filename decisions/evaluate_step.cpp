/*
 * Backs two grids: one shows each option as a section with its upsides, downsides and scores, the
 * other ticks the outcomes a consequence affects. In the first, cell.s picks the option and cell.i
 * the row inside it, and FieldOf separates the columns with a row per consequence from those with
 * one cell per option. Scores, marks, ranks and elimination go straight into the decision, and the
 * returned GridResult says what to redraw. The second grid changes only its own copy of the marks.
 */
#include "decisions/evaluate_step.h"

#include <algorithm>

#include "core/command_ids.h"
#include "core/typed_score.h"
#include "decisions/consequence_rows.h"
#include "decisions/decision.h"
#include "decisions/step_columns.h"

using velm::GridResult;
using velm::Refresh;
namespace steps = velm::decision_steps;
namespace sc = velm::step_columns;
using steps::ConsequenceField;

namespace {

// The upper limit is 10 for every score, so only the lower one varies. The member pointer lets
// EndEdit store any of the three through the same code.
struct ScoreRule {
  int lowest;
  const char* refusal;
  std::int32_t CDecisionConsequence::*field;
};

// Columns that hold no score give nullopt, which makes EndEdit ignore them.
std::optional<ScoreRule> ScoreRuleOf(int column) {
  constexpr const char* kTenEitherWay = "Please enter a number between -10 and 10.";
  switch (column) {
    case Evaluate::kImportance: return ScoreRule{-10, kTenEitherWay, &CDecisionConsequence::importance};
    case Evaluate::kProbability:
      return ScoreRule{0, "Please enter a number between 0 and 10.", &CDecisionConsequence::probability};
    case Evaluate::kEmotionalBenefit: return ScoreRule{-10, kTenEitherWay, &CDecisionConsequence::emotionalBenefit};
    default: return std::nullopt;
  }
}

// Doubles as the test for a consequence column: rank, option and summary have no field and so show
// one cell per option.
std::optional<ConsequenceField> FieldOf(int column) {
  switch (column) {
    case Evaluate::kItem: return ConsequenceField::Text;
    case Evaluate::kAffected: return ConsequenceField::Affected;
    case Evaluate::kImportance: return ConsequenceField::Importance;
    case Evaluate::kProbability: return ConsequenceField::Probability;
    case Evaluate::kEmotionalBenefit: return ConsequenceField::EmotionalBenefit;
    default: return std::nullopt;
  }
}

}  // namespace

// Eliminated options are counted too, so they stay visible and can be reinstated, and cell.s is
// the position that ranking expects.
int Evaluate::SectionCount(bool) const { return decision_->GetOptionCount(true); }

int Evaluate::ItemCount(int s, int column, bool) const {
  const CDecisionOption* option = decision_->GetOption(s, true);
  if (!option) return 0;
  // Two upsides and three downsides make seven rows, counting both headers.
  return FieldOf(column) ? steps::ConsequenceRowCount(*option) : 1;
}

std::optional<std::string> Evaluate::Text(const velm::GridCell& cell, bool) const {
  const CDecisionOption* option = decision_->GetOption(cell.s, true);
  if (!option) return std::nullopt;
  if (const std::optional<ConsequenceField> field = FieldOf(cell.column)) {
    return steps::ConsequenceText(*option, cell.i, *field);
  }
  switch (cell.column) {
    case kRank: return option->FormatRank();
    case kOption: return steps::ShownText(*option, NickNames());
    case kSummary: return option->summary;
    default: return std::nullopt;
  }
}

bool Evaluate::IsHeaderCell(const velm::GridCell& cell) const {
  const CDecisionOption* option = decision_->GetOption(cell.s, true);
  return option && FieldOf(cell.column) && steps::IsConsequenceHeader(*option, cell.i);
}

// Summaries are shown but cannot be used here, and neither can the two header rows.
bool Evaluate::Enabled(const velm::GridCell& cell) const { return cell.column != kSummary && !IsHeaderCell(cell); }

// A section without an option falls through to white, since IsHeaderCell is false for it as well.
ColorRef Evaluate::Color(const velm::GridCell& cell) const {
  const CDecisionOption* option = decision_->GetOption(cell.s, true);
  const bool grey = (option && option->eliminated) || IsHeaderCell(cell);
  return grey ? kPaletteDarkGrey : kPaletteWhite;
}

// Option cells ask for at least two lines, consequence cells for one.
int Evaluate::MinLines(const velm::GridCell& cell) const { return FieldOf(cell.column) ? 1 : 2; }

// A value below the column's lowest is refused with that column's message and the old score stays:
// -3 is within range for importance but not for probability.
GridResult Evaluate::EndEdit(const velm::GridCell& cell, const std::string& text) {
  const std::optional<ScoreRule> rule = ScoreRuleOf(cell.column);
  const CDecisionOption* option = decision_->GetOption(cell.s, true);
  if (!rule || !option) return {};
  CDecisionConsequence* item = steps::ConsequenceAt(*option, cell.i);
  // A header row has no score to set; the redraw puts its own content back in place of what was
  // typed.
  if (!item) return GridResult::Redraw(Refresh::Cell);
  const std::optional<int> score = velm::ReadScore(text, rule->lowest, 10);
  if (!score) return {Refresh::Cell, false, rule->refusal};
  item->*rule->field = *score;
  return GridResult::Redraw(Refresh::Cell);
}

// Only the affected column on a real consequence row opens the dialog. When it returns nothing the
// old marks stay, while a returned set without marks is stored and clears them.
GridResult Evaluate::ClickDialog(const velm::GridCell& cell) {
  const CDecisionOption* option = decision_->GetOption(cell.s, true);
  CDecisionConsequence* item = option && cell.column == kAffected ? steps::ConsequenceAt(*option, cell.i) : nullptr;
  if (!item) return {};
  const std::optional<velm::AffectedFlags> chosen = dialog_.ChooseAffected(*decision_, item->affectedFlags);
  if (!chosen) return {};
  item->SetAffectedFlags(*chosen);
  // SetAffectedFlags does not touch the text, which would otherwise still list the previous
  // outcomes.
  item->RebuildAffectedText();
  return GridResult::Redraw(Refresh::Cell);
}

std::optional<velm::PopupMenu> Evaluate::CellMenu(const velm::GridCell& cell) const {
  if (cell.column != kRank || !decision_->GetOption(cell.s, true)) return std::nullopt;
  // Although this method is const, the call records the position in the decision. RunCommand does
  // not depend on that, as ApplyOptionRank tracks the position again.
  return steps::RankPopup(decision_->TrackOptionRankMenu(cell.s));
}

std::optional<velm::PopupMenu> Evaluate::ContextMenu(const velm::GridCell& cell) const {
  const CDecisionOption* option = decision_->GetOption(cell.s, true);
  if (!option) return std::nullopt;
  return velm::PopupMenu{{steps::ViewByItem("Option", NickNames()), velm::MenuItem::Separator(),
                          velm::MenuItem::Command(option->eliminated ? "Reinstate Option" : "Eliminate Option",
                                                  command::kEliminateOption)}};
}

// The nick name switch comes before the option lookup, so it works on a cell without an option.
// Ranks are tried last; a command that is not one has no effect.
GridResult Evaluate::RunCommand(const velm::GridCell& cell, int command) {
  if (command == command::kDecisionNickNames) return ToggleNickNames();
  CDecisionOption* option = decision_->GetOption(cell.s, true);
  if (!option) return {};
  if (command == command::kEliminateOption) {
    option->eliminated = !option->eliminated;
    // Elimination greys every cell of the option, so redrawing the clicked cell alone would not
    // do.
    return GridResult::Redraw(Refresh::All);
  }
  const std::optional<int> rank = steps::ChosenRank(command);
  return rank ? steps::ApplyOptionRank(*decision_, cell.s, *rank) : GridResult{};
}

// Sized to the present outcomes, whatever was stored: marks 1, 0, 1 become 1, 0, 1, 0 for four
// outcomes and 1, 0 for two.
AffectedOutcomes::AffectedOutcomes(CVELMDoc& doc, CDecision& decision, const velm::AffectedFlags& stored)
    : DecisionStepModel(doc, decision), flags_(static_cast<std::size_t>(decision.GetOutcomeCount()), 0) {
  // Taking the smaller size keeps the copy inside both vectors.
  std::copy_n(stored.begin(), std::min(stored.size(), flags_.size()), flags_.begin());
}

int AffectedOutcomes::ItemCount(int, int, bool) const { return decision_->GetOutcomeCount(); }

std::optional<std::string> AffectedOutcomes::Text(const velm::GridCell& cell, bool) const {
  const CDecisionOutcome* outcome = decision_->GetOutcome(cell.i);
  if (!outcome) return std::nullopt;
  switch (cell.column) {
    case kRank: return outcome->FormatRank();
    case kOutcome: return steps::ShownText(*outcome, NickNames());
    default: return std::nullopt;
  }
}

// The column test comes first, so the other columns of a marked row do not report a tick.
bool AffectedOutcomes::Check(const velm::GridCell& cell) const {
  return cell.column == kCheck && cell.i >= 0 && cell.i < static_cast<int>(flags_.size()) &&
         flags_[static_cast<std::size_t>(cell.i)] != 0;
}

// Works on flags_ alone; the consequence's own marks do not change here.
GridResult AffectedOutcomes::Toggle(const velm::GridCell& cell) {
  if (cell.column != kCheck || cell.i < 0 || cell.i >= static_cast<int>(flags_.size())) return {};
  std::uint32_t& flag = flags_[static_cast<std::size_t>(cell.i)];
  // A stored mark may be any nonzero value; toggling it gives 0, and toggling again gives 1.
  flag = flag != 0 ? 0 : 1;
  return {Refresh::Cell, false, {}};
}

std::optional<velm::PopupMenu> AffectedOutcomes::ContextMenu(const velm::GridCell& cell) const {
  if (!decision_->GetOutcome(cell.i)) return std::nullopt;
  return velm::PopupMenu{{steps::ViewByItem("Outcome", NickNames())}};
}

GridResult AffectedOutcomes::RunCommand(const velm::GridCell&, int command) {
  return command == command::kDecisionNickNames ? ToggleNickNames() : GridResult{};
}

std::vector<velm::GridColumn> Evaluate::Columns() {
  using velm::CellClick;
  const std::vector<int> option{kOption, kSummary};
  const std::vector<int> item{kItem};
  // The second argument has one entry per column in the same order: rank, option and summary go
  // with the option's texts, the other five with kItem. A new column needs its entry at the same
  // place in both lists.
  return sc::Levelled({sc::Rank(kRank, 0.05f), sc::Text(kOption, "Options", 27, 0.20f, CellClick::Select),
                       sc::Text(kItem, "Upsides/Downsides", 32, 0.30f, CellClick::Select),
                       sc::Text(kAffected, "O's Affected", 12, 0.10f, CellClick::Dialog),
                       sc::Column(kImportance, "Imp", velm::ColumnWidth::Fixed(30), CellClick::Edit, 0.05f),
                       sc::Text(kProbability, "%", 6, 0.05f, CellClick::Edit),
                       sc::Text(kEmotionalBenefit, "EB/C", 6, 0.05f, CellClick::Edit),
                       sc::Text(kSummary, "Summaries", 15, 0.20f, CellClick::None)},
                      {option, option, item, item, item, item, item, option});
}

// Every cell of a row stands as tall as the outcome's text.
std::vector<velm::GridColumn> AffectedOutcomes::Columns() {
  using velm::CellClick;
  using velm::ColumnWidth;
  velm::GridColumn check = sc::Column(kCheck, "A", ColumnWidth::Fixed(20), CellClick::Toggle, 0);
  check.kind = velm::CellKind::CheckBox;
  // The column draws a box rather than text, so it carries no widest text.
  check.widest.clear();
  return sc::Levelled({check, sc::Column(kRank, "#", ColumnWidth::Fixed(30), CellClick::None, 0),
                       sc::Column(kOutcome, "Outcome", ColumnWidth::Share(50), CellClick::None, 0)},
                      {{kOutcome}, {kOutcome}, {kOutcome}});
}
