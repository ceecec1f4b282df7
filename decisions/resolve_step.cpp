/*
 * Supplies the cells of two grids: the overview of options with their scored upsides and
 * downsides, and the prompt beside the final choice. In the overview a section number picks an
 * option through OptionOf, and FieldOf then splits the columns into consequence scores, read by
 * row, and the rest. ItemCount, Text, Enabled and MinLines have to agree on where the AOS rows
 * start, which is the first downside row. The result grid reads and writes the decision's
 * finalChoice directly.
 */
#include "decisions/resolve_step.h"

#include "core/command_ids.h"
#include "decisions/consequence_rows.h"
#include "decisions/decision.h"
#include "decisions/step_columns.h"

using velm::GridResult;
using velm::Refresh;
namespace steps = velm::decision_steps;
namespace sc = velm::step_columns;
using steps::ConsequenceField;

namespace {

// Doubles as the test for a consequence column: rank, option, summary and AOS give nullopt, and
// the callers below then treat them separately.
std::optional<ConsequenceField> FieldOf(int column) {
  switch (column) {
    case Resolve::kItem: return ConsequenceField::Text;
    case Resolve::kAffected: return ConsequenceField::Affected;
    case Resolve::kImportance: return ConsequenceField::Importance;
    case Resolve::kProbability: return ConsequenceField::Probability;
    case Resolve::kEmotionalBenefit: return ConsequenceField::EmotionalBenefit;
    default: return std::nullopt;
  }
}

}  // namespace

// Zero stands for a section without an option, and ItemCount reports no rows for such a section.
// FirstAosRow in the header returns this same value, so moving this row moves the AOS column with
// it.
int Resolve::FirstDownsideRow(int s) const {
  const CDecisionOption* option = OptionOf(s);
  return option ? steps::FirstDownsideRow(*option) : 0;
}

int Resolve::ItemCount(int s, int column, bool) const {
  const CDecisionOption* option = OptionOf(s);
  if (!option) return 0;
  if (FieldOf(column)) return steps::ConsequenceRowCount(*option);
  // The count includes the blank rows beside the upsides, so that the AOS texts line up with the
  // downsides. With the first downside at row 4 and three AOS rows, the column has 7 rows and the
  // texts stand in rows 4 to 6.
  if (column == kAos) return FirstAosRow(s) + steps::AosRowTotal(*option);
  return 1;
}

std::optional<std::string> Resolve::Text(const velm::GridCell& cell, bool) const {
  const CDecisionOption* option = OptionOf(cell.s);
  if (!option) return std::nullopt;
  // Consequence columns are answered here, so the switch below handles just the four remaining
  // ones.
  if (const std::optional<ConsequenceField> field = FieldOf(cell.column)) {
    return steps::ConsequenceText(*option, cell.i, *field);
  }
  switch (cell.column) {
    case kRank: return option->FormatRank();
    case kOption: return steps::ShownText(*option, NickNames());
    case kSummary: return option->summary;
    case kAos: {
      // A row can lack an AOS entry, and an entry can lack a mitigation; either way the cell has
      // no text.
      const std::optional<steps::AosRow> aos = AosAt(cell.s, cell.i);
      const CMitigation* mitigation = aos ? aos->Mitigation() : nullptr;
      return mitigation ? std::optional(mitigation->text) : std::nullopt;
    }
    default: return std::nullopt;
  }
}

bool Resolve::Enabled(const velm::GridCell& cell) const {
  const CDecisionOption* option = OptionOf(cell.s);
  if (!option) return false;
  // Rows above the first downside are there for alignment alone, so they are disabled and Color
  // paints them dark grey.
  if (cell.column == kAos) return cell.i >= FirstAosRow(cell.s);
  // Rank, option and summary are enabled whenever the section has an option. In consequence
  // columns the header rows are disabled, which also greys them.
  return !FieldOf(cell.column) || !steps::IsConsequenceHeader(*option, cell.i);
}

ColorRef Resolve::Color(const velm::GridCell& cell) const { return Enabled(cell) ? kPaletteWhite : kPaletteDarkGrey; }

int Resolve::MinLines(const velm::GridCell& cell) const {
  switch (cell.column) {
    case kRank:
    case kOption:
    case kSummary: return 2;
    // The blank rows above the first downside ask for a single line, so they don't stretch the
    // upsides next to them.
    case kAos: return cell.i >= FirstAosRow(cell.s) ? kAosLines : 1;
    default: return 1;
  }
}

std::optional<velm::PopupMenu> Resolve::ContextMenu(const velm::GridCell& cell) const {
  if (!OptionOf(cell.s)) return std::nullopt;
  return velm::PopupMenu{{steps::ViewByItem("Option", NickNames())}};
}

GridResult Resolve::RunCommand(const velm::GridCell&, int command) {
  // The view menu's choice between names and nick names is handled here; other commands return an
  // empty result and change nothing.
  return command == command::kDecisionNickNames ? ToggleNickNames() : GridResult{};
}

const char* const DecisionResult::kPromptText =
    "The option that you have the most certainty will get the largest number, if not all of your outcomes, with "
    "the most probability of success, and has the most upsides and the least downsides is:";

std::optional<std::string> DecisionResult::Text(const velm::GridCell& cell, bool) const {
  switch (cell.column) {
    case kPrompt: return kPromptText;
    case kChoice: return decision_->finalChoice;
    default: return std::nullopt;
  }
}

GridResult DecisionResult::EndEdit(const velm::GridCell& cell, const std::string& text) {
  // The prompt column is fixed text, so an edit there leaves the decision untouched.
  if (cell.column != kChoice) return {};
  decision_->finalChoice = text;
  return GridResult::Redraw(Refresh::Cell);
}

std::vector<velm::GridColumn> Resolve::Columns() {
  using velm::CellClick;
  const std::vector<int> option{kOption, kSummary};
  const std::vector<int> item{kItem};
  // The list of levels at the end runs parallel to the columns: three option entries, then six
  // item entries. A new column needs an entry at the same place in both, and the width shares,
  // which now add up to 1.00, need adjusting.
  return sc::Levelled({sc::Rank(kRank, 0.05f), sc::Text(kOption, "Options", 17, 0.15f, CellClick::None),
                       sc::Text(kSummary, "Summaries", 17, 0.15f, CellClick::None),
                       sc::Text(kItem, "Upsides/Downsides", 27, 0.20f, CellClick::None),
                       sc::Text(kAffected, "O's Affected", 12, 0.10f, CellClick::None),
                       sc::Column(kImportance, "Imp", velm::ColumnWidth::Fixed(30), CellClick::None, 0.05f),
                       sc::Text(kProbability, "%", 6, 0.05f, CellClick::None),
                       sc::Text(kEmotionalBenefit, "EB/C", 6, 0.05f, CellClick::None),
                       sc::Text(kAos, "AOS", 17, 0.20f, CellClick::None)},
                      {option, option, option, item, item, item, item, item, item});
}

std::vector<velm::GridColumn> DecisionResult::Columns() {
  const std::vector<int> both{kPrompt, kChoice};
  // The choice column leaves out the click argument that the prompt sets to None, so it takes the
  // default of sc::Text.
  return sc::Levelled({sc::Text(kPrompt, "", 40, 0.5f, velm::CellClick::None), sc::Text(kChoice, "", 60, 0.5f)},
                      {both, both});
}
