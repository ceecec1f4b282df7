/*
 * Serves the cells of step 5, where the section s picks the option and the column decides what the
 * row i counts: a downside, an AOS row or one of the five texts beside an AOS row. OptionOf and
 * AosAt look the row up again on each call, so a redraw after a change works on current rows.
 * EndEdit writes straight into the mitigations that hang on a downside, and the GridResult it
 * returns says how much to draw again. Changes to the number or order of mitigations redraw
 * everything, a replaced text just its cell.
 */
#include "decisions/mitigate_step.h"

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

// Rows past the last downside give nullopt. ConsequenceText takes a row of the option's whole
// consequence list, so the downside's index is shifted first: if FirstDownsideRow gives 4,
// downside 2 is read from row 6.
std::optional<std::string> DownsideText(const CDecisionOption& option, int downside, ConsequenceField field) {
  if (!option.GetDownside(downside)) return std::nullopt;
  return steps::ConsequenceText(option, steps::FirstDownsideRow(option) + downside, field);
}

}  // namespace

// Columns of one section differ in row count: with 3 AOS rows the AOS columns have 3 rows and the
// text columns 15, while the option's own columns have 1. Text and EditAosText undo this factor of
// kTextRows, so the three must change together.
int Mitigate::ItemCount(int s, int column, bool) const {
  const CDecisionOption* option = OptionOf(s);
  if (!option) return 0;
  switch (column) {
    case kRank:
    case kOption:
    case kSummary: return 1;
    case kAosRank:
    case kAos: return steps::AosRowTotal(*option);
    case kAosUpside:
    case kAosDownside: return kTextRows * steps::AosRowTotal(*option);
    default: return option->GetDownsideCount();
  }
}

std::optional<std::string> Mitigate::Text(const velm::GridCell& cell, bool) const {
  const CDecisionOption* option = OptionOf(cell.s);
  if (!option) return std::nullopt;
  // In the text columns row 12 belongs to AOS row 12 / 5 = 2 and shows its text 12 % 5 = 2; in the
  // AOS columns i is the AOS row itself.
  const bool textRow = cell.column == kAosUpside || cell.column == kAosDownside;
  const std::optional<steps::AosRow> aos = AosAt(cell.s, textRow ? cell.i / kTextRows : cell.i);
  // An AOS row can exist without a mitigation; its cells then have no text.
  const CMitigation* mitigation = aos ? aos->Mitigation() : nullptr;
  const auto text = [&cell](const std::vector<std::string>& texts) -> std::optional<std::string> {
    // A list with fewer than kTextRows entries leaves its remaining rows without text.
    const auto n = static_cast<std::size_t>(cell.i % kTextRows);
    return n < texts.size() ? std::optional(texts[n]) : std::nullopt;
  };
  switch (cell.column) {
    case kRank: return option->FormatRank();
    case kOption: return steps::ShownText(*option, NickNames());
    case kSummary: return option->summary;
    case kDownside: return DownsideText(*option, cell.i, ConsequenceField::Text);
    case kAffected: return DownsideText(*option, cell.i, ConsequenceField::Affected);
    case kImportance: return DownsideText(*option, cell.i, ConsequenceField::Importance);
    case kProbability: return DownsideText(*option, cell.i, ConsequenceField::Probability);
    case kEmotionalBenefit: return DownsideText(*option, cell.i, ConsequenceField::EmotionalBenefit);
    case kAosRank: return mitigation ? std::optional(mitigation->FormatRank()) : std::nullopt;
    case kAos: return mitigation ? std::optional(mitigation->text) : std::nullopt;
    case kAosUpside: return mitigation ? text(mitigation->upsideTexts) : std::nullopt;
    case kAosDownside: return mitigation ? text(mitigation->downsideTexts) : std::nullopt;
    default: return std::nullopt;
  }
}

// Five text rows of kTextLines = 2 lines make the 10 lines of kAosLines, which keeps the texts
// level with their AOS row. Changing one of the three constants means changing another.
int Mitigate::MinLines(const velm::GridCell& cell) const {
  switch (cell.column) {
    case kRank:
    case kOption:
    case kSummary: return 2;
    case kAosRank:
    case kAos: return kAosLines;
    case kAosUpside:
    case kAosDownside: return kTextLines;
    default: return 1;
  }
}

GridResult Mitigate::EndEdit(const velm::GridCell& cell, const std::string& text) {
  if (!OptionOf(cell.s)) return {};
  switch (cell.column) {
    case kAos: return EditAos(cell, text);
    case kAosUpside:
    case kAosDownside: return EditAosText(cell, text);
    default: return {};
  }
}

// Emptying a filled row deletes its mitigation, and typing on an unfilled one adds a mitigation to
// the same downside.
GridResult Mitigate::EditAos(const velm::GridCell& cell, const std::string& text) {
  const std::optional<steps::AosRow> aos = AosAt(cell.s, cell.i);
  if (!aos) return {};
  if (CMitigation* mitigation = aos->Mitigation()) {
    if (text.empty()) {
      aos->downside->DeleteMitigation(aos->position);
      return GridResult::Redraw(Refresh::All);
    }
    mitigation->text = text;
    return GridResult::Redraw(Refresh::Cell);
  }
  // The limit is tested before NewMitigation, so a full downside stays as it is.
  if (text.empty() || aos->downside->GetMitigationCount() >= steps::kMostMitigations) return {};
  aos->downside->NewMitigation()->text = text;
  return GridResult::Redraw(Refresh::All);
}

GridResult Mitigate::EditAosText(const velm::GridCell& cell, const std::string& text) {
  const std::optional<steps::AosRow> aos = AosAt(cell.s, cell.i / kTextRows);
  if (!aos) return {};
  CMitigation* mitigation = aos->Mitigation();
  const bool upside = cell.column == kAosUpside;
  // The texts live inside the mitigation, so there is nowhere to store one until the AOS itself is
  // entered. The message goes out with a redraw of the cell.
  if (!mitigation) {
    return {Refresh::Cell, false, upside ? "You Must Enter an AOS First" : "Enter AOS first"};
  }
  std::vector<std::string>& texts = upside ? mitigation->upsideTexts : mitigation->downsideTexts;
  // at() throws when the index is past the end, so the list must already hold kTextRows entries.
  texts.at(static_cast<std::size_t>(cell.i % kTextRows)) = text;
  return GridResult::Redraw(Refresh::Cell);
}

std::optional<velm::PopupMenu> Mitigate::CellMenu(const velm::GridCell& cell) const {
  if (cell.column != kAosRank) return std::nullopt;
  const std::optional<steps::AosRow> aos = AosAt(cell.s, cell.i);
  if (!aos || !aos->Mitigation()) return std::nullopt;
  return steps::RankPopup(aos->downside->TrackMitigationRankMenu(aos->position));
}

std::optional<velm::PopupMenu> Mitigate::ContextMenu(const velm::GridCell& cell) const {
  if (!OptionOf(cell.s)) return std::nullopt;
  return velm::PopupMenu{{steps::ViewByItem("Option", NickNames())}};
}

// The nick name switch needs no row and is handled first. A rank counts just in the AOS rank
// column, on a filled row and up to the number of mitigations: with 3 of them, rank 4 changes
// nothing.
GridResult Mitigate::RunCommand(const velm::GridCell& cell, int command) {
  if (command == command::kDecisionNickNames) return ToggleNickNames();
  const std::optional<int> rank = steps::ChosenRank(command);
  const std::optional<steps::AosRow> aos = cell.column == kAosRank ? AosAt(cell.s, cell.i) : std::nullopt;
  if (!rank || !aos || !aos->Mitigation() || *rank > aos->downside->GetMitigationCount()) return {};
  // ApplyMitigationRank receives just the new rank, so the mitigation to move has to be named by
  // this call first.
  aos->downside->TrackMitigationRankMenu(aos->position);
  aos->downside->ApplyMitigationRank(*rank);
  return GridResult::Redraw(Refresh::All);
}

std::vector<velm::GridColumn> Mitigate::Columns() {
  using velm::CellClick;
  const std::vector<int> option{kOption, kSummary};
  // The text columns marked Select are those for which EndEdit takes no text. The fractions of the
  // twelve columns add up to 1.00, so a wider column needs a narrower one elsewhere.
  return sc::Levelled({sc::Rank(kRank, 0.04f), sc::Text(kOption, "Options", 10, 0.12f, CellClick::Select),
                       sc::Text(kSummary, "Summaries", 10, 0.12f, CellClick::Select),
                       sc::Text(kDownside, "Downsides", 10, 0.12f, CellClick::Select),
                       sc::Text(kAffected, "O's Affected", 9, 0.08f, CellClick::Select),
                       sc::Column(kImportance, "Imp", velm::ColumnWidth::Fixed(30), CellClick::Select, 0.04f),
                       sc::Text(kProbability, "%", 6, 0.04f, CellClick::Select),
                       sc::Text(kEmotionalBenefit, "E/BC", 8, 0.04f, CellClick::Select), sc::Rank(kAosRank, 0.04f),
                       sc::Text(kAos, "AOS", 16, 0.12f), sc::Text(kAosUpside, "Upsides", 18, 0.12f),
                       sc::Text(kAosDownside, "Downsides", 10, 0.12f)},
                      {option, option, option});
}
