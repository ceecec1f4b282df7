/*
 * Runs two grids over the same list of options, eliminated ones included: in DecisionOptions the
 * row i is the option, in Consequences the section s is the option and i an upside or downside.
 * The row just past the end of a list is its empty row, which has no text and turns typed text
 * into a new entry. Adding, deleting and ranking redraw everything because rows move, while
 * replacing a text redraws its cell. Both grids handle the nick name switch before they look up an
 * option, and read other commands against the cell they came from.
 */
#include "decisions/options_step.h"

#include "core/command_ids.h"
#include "decisions/decision.h"
#include "decisions/step_columns.h"

using velm::GridResult;
using velm::Refresh;
namespace steps = velm::decision_steps;
namespace sc = velm::step_columns;

namespace {

// An upside or downside typed on the empty row is added, one emptied is
// deleted (a downside with its mitigations), other text replaces it.
template <class Item, class Make, class Remove>
GridResult EditConsequence(Item* item, bool onEmptyRow, const std::string& text, Make make, Remove remove) {
  // No item means either the empty row or an index further off, and just the first may add.
  // Leaving the empty row without typing changes nothing.
  if (!item) {
    if (!onEmptyRow || text.empty()) return {};
    make()->text = text;
    return GridResult::Redraw(Refresh::All);
  }
  if (text.empty()) {
    // The item is gone after this call, so it must not be used again on this path.
    remove();
    return GridResult::Redraw(Refresh::All);
  }
  item->text = text;
  return GridResult::Redraw(Refresh::Cell);
}

}  // namespace

// Four options give five rows on screen and four when printing, where nothing can be typed.
int DecisionOptions::ItemCount(int, int, bool printing) const {
  const int options = decision_->GetOptionCount(true);
  return printing ? options : options + 1;
}

std::optional<std::string> DecisionOptions::Text(const velm::GridCell& cell, bool) const {
  const CDecisionOption* option = decision_->GetOption(cell.i, true);
  // The empty row ends here and is shown without text.
  if (!option) return std::nullopt;
  return cell.column == kRank ? option->FormatRank() : steps::ShownText(*option, NickNames());
}

GridResult DecisionOptions::EndEdit(const velm::GridCell& cell, const std::string& text) {
  if (cell.column != kOption) return {};
  CDecisionOption* option = decision_->GetOption(cell.i, true);
  // Kept apart because option is set below, and the redraw at the end still has to know whether a
  // row was added.
  const bool made = !option;
  if (made) {
    // NewOption is reached just from the row right after the last option and with some text, so no
    // blank option is made by passing through the empty row.
    if (text.empty() || cell.i != decision_->GetOptionCount(true)) return {};
    option = decision_->NewOption();
  }
  // Emptying an existing option's text does not delete the option here, unlike an upside or
  // downside; deleting goes through the context menu.
  steps::SetTypedText(option->fullText, option->nickName, text, NickNames(), false);
  return GridResult::Redraw(made ? Refresh::All : Refresh::Cell);
}

std::optional<velm::PopupMenu> DecisionOptions::CellMenu(const velm::GridCell& cell) const {
  // The empty row has no option to rank, hence no pop-up.
  if (cell.column != kRank || !decision_->GetOption(cell.i, true)) return std::nullopt;
  return steps::RankPopup(decision_->TrackOptionRankMenu(cell.i));
}

std::optional<velm::PopupMenu> DecisionOptions::ContextMenu(const velm::GridCell& cell) const {
  if (!decision_->GetOption(cell.i, true)) return std::nullopt;
  return velm::PopupMenu{{velm::MenuItem::Command("Delete Option", command::kDeleteDecisionItem),
                          velm::MenuItem::Separator(),
                          velm::MenuItem::Command("Edit Option Nick Name...", command::kEditOptionNickName),
                          steps::ViewByItem("Option", NickNames())}};
}

GridResult DecisionOptions::RunCommand(const velm::GridCell& cell, int command) {
  if (command == command::kDecisionNickNames) return ToggleNickNames();
  CDecisionOption* option = decision_->GetOption(cell.i, true);
  if (!option) return {};
  // Rank commands are decoded before the switch because ChosenRank covers a range of ids, not a
  // single one.
  if (const std::optional<int> rank = steps::ChosenRank(command)) {
    return steps::ApplyOptionRank(*decision_, cell.i, *rank);
  }
  switch (command) {
    case command::kDeleteDecisionItem:
      decision_->DeleteOption(cell.i);
      return GridResult::Redraw(Refresh::All);
    case command::kEditOptionNickName: {
      const std::optional<velm::OutcomeTexts> edited =
          dialog_.EditOutcome({option->fullText, option->nickName}, velm::OutcomeDialogTitle::Option);
      // With no texts returned the option keeps both its old ones.
      if (!edited) return {};
      // Both texts are completed together before either is stored, so the option gets a matching
      // pair.
      const velm::OutcomeTexts texts = steps::CompletedOptionTexts(*edited);
      option->fullText = texts.fullText;
      option->nickName = texts.nickName;
      return GridResult::Redraw(Refresh::All);
    }
    default: return {};
  }
}

// There is no section for a new option, since options are added in DecisionOptions.
int Consequences::SectionCount(bool) const { return decision_->GetOptionCount(true); }

// The two lists are counted apart: 3 upsides and 1 downside give 4 and 2 rows on screen, 3 and 1
// when printing. The option's own columns have a single row.
int Consequences::ItemCount(int s, int column, bool printing) const {
  const CDecisionOption* option = decision_->GetOption(s, true);
  if (!option) return 0;
  const int emptyRow = printing ? 0 : 1;
  switch (column) {
    case kUpsideRank:
    case kUpside: return option->GetUpsideCount() + emptyRow;
    case kDownsideRank:
    case kDownside: return option->GetDownsideCount() + emptyRow;
    default: return 1;
  }
}

std::optional<std::string> Consequences::Text(const velm::GridCell& cell, bool) const {
  const CDecisionOption* option = decision_->GetOption(cell.s, true);
  if (!option) return std::nullopt;
  // The same i is tried in both lists and the column picks the result. With 3 upsides and 1
  // downside, row 2 finds the third upside and a null downside, which shows no text.
  const CDecisionUpside* upside = option->GetUpside(cell.i);
  const CDecisionDownside* downside = option->GetDownside(cell.i);
  switch (cell.column) {
    case kOptionRank: return option->FormatRank();
    case kOption: return steps::ShownText(*option, NickNames());
    case kUpsideRank: return upside ? std::optional(upside->FormatRank()) : std::nullopt;
    case kUpside: return upside ? std::optional(upside->text) : std::nullopt;
    case kDownsideRank: return downside ? std::optional(downside->FormatRank()) : std::nullopt;
    case kDownside: return downside ? std::optional(downside->text) : std::nullopt;
    case kSummary: return option->summary;
    default: return std::nullopt;
  }
}

int Consequences::MinLines(const velm::GridCell& cell) const {
  return cell.column == kOptionRank || cell.column == kOption || cell.column == kSummary ? 2 : 1;
}

// An emptied summary is stored as empty, whereas an emptied upside or downside is deleted through
// EditConsequence. The lambdas may hold the cell by reference because they run before this call
// returns.
GridResult Consequences::EndEdit(const velm::GridCell& cell, const std::string& text) {
  CDecisionOption* option = decision_->GetOption(cell.s, true);
  if (!option) return {};
  switch (cell.column) {
    case kUpside:
      return EditConsequence(
          option->GetUpside(cell.i), cell.i == option->GetUpsideCount(), text, [option] { return option->NewUpside(); },
          [option, &cell] { option->DeleteUpside(cell.i); });
    case kDownside:
      return EditConsequence(
          option->GetDownside(cell.i), cell.i == option->GetDownsideCount(), text,
          [option] { return option->NewDownside(); }, [option, &cell] { option->DeleteDownside(cell.i); });
    case kSummary:
      option->summary = text;
      return GridResult::Redraw(Refresh::Cell);
    default: return {};
  }
}

std::optional<velm::PopupMenu> Consequences::CellMenu(const velm::GridCell& cell) const {
  CDecisionOption* option = decision_->GetOption(cell.s, true);
  if (!option) return std::nullopt;
  switch (cell.column) {
    // The option is found by section, so its rank pop-up needs no check of the row as the two
    // lists do.
    case kOptionRank: return steps::RankPopup(decision_->TrackOptionRankMenu(cell.s));
    case kUpsideRank:
      if (!option->GetUpside(cell.i)) return std::nullopt;
      return steps::RankPopup(option->TrackUpsideRankMenu(cell.i));
    case kDownsideRank:
      if (!option->GetDownside(cell.i)) return std::nullopt;
      return steps::RankPopup(option->TrackDownsideRankMenu(cell.i));
    default: return std::nullopt;
  }
}

std::optional<velm::PopupMenu> Consequences::ContextMenu(const velm::GridCell& cell) const {
  if (!decision_->GetOption(cell.s, true)) return std::nullopt;
  return velm::PopupMenu{{steps::ViewByItem("Option", NickNames())}};
}

GridResult Consequences::RunCommand(const velm::GridCell& cell, int command) {
  if (command == command::kDecisionNickNames) return ToggleNickNames();
  CDecisionOption* option = decision_->GetOption(cell.s, true);
  const std::optional<int> rank = steps::ChosenRank(command);
  if (!option || !rank) return {};
  switch (cell.column) {
    case kOptionRank: return steps::ApplyOptionRank(*decision_, cell.s, *rank);
    case kUpsideRank:
      // Both the row and the rank must fit the list as it is now: with 3 upsides, row 3 is the
      // empty row and rank 4 is past the end, and neither changes anything.
      if (!option->GetUpside(cell.i) || *rank > option->GetUpsideCount()) return {};
      // This names the upside to move, as ApplyUpsideRank is told just the rank; the downsides
      // below need the same order of calls.
      option->TrackUpsideRankMenu(cell.i);
      option->ApplyUpsideRank(*rank);
      return GridResult::Redraw(Refresh::All);
    case kDownsideRank:
      if (!option->GetDownside(cell.i) || *rank > option->GetDownsideCount()) return {};
      option->TrackDownsideRankMenu(cell.i);
      option->ApplyDownsideRank(*rank);
      return GridResult::Redraw(Refresh::All);
    default: return {};
  }
}

std::vector<velm::GridColumn> DecisionOptions::Columns() {
  return sc::Levelled({sc::Rank(kRank, 0.05f), sc::Text(kOption, "Options", 93, 0.95f)}, {{kOption}, {kOption}});
}

std::vector<velm::GridColumn> Consequences::Columns() {
  // The seven lists at the end follow the seven columns in order, and a rank column names the text
  // column beside it, not itself. Options are marked Select here because this grid's EndEdit does
  // not take them.
  return sc::Levelled(
      {sc::Rank(kOptionRank, 0.05f), sc::Text(kOption, "Options", 20, 0.20f, velm::CellClick::Select),
       sc::Rank(kUpsideRank, 0.05f), sc::Text(kUpside, "Upsides: What could I gain?", 29, 0.25f),
       sc::Rank(kDownsideRank, 0.05f), sc::Text(kDownside, "Downsides: What could it cost me?", 29, 0.25f),
       sc::Text(kSummary, "Summaries", 23, 0.15f)},
      {{kOption}, {kOption}, {kUpside}, {kUpside}, {kDownside}, {kDownside}, {kSummary}});
}
