/*
 * Backs two grids of a project: one edits its ultimate outcome and purpose, the other lists the
 * plan's blocks as must outcomes, with an entry row after them on screen. The list reaches its
 * blocks by row through Block, which finds none for the entry row; each method decides whether
 * that means an empty cell, a refusal or a new block. Edits that touch leverage, date, key result
 * or number compose the titles again afterwards. The returned result tells the grid how much to
 * redraw.
 */
#include "projects/must_outcome_grid.h"

#include "core/block_outcome.h"
#include "core/command_ids.h"
#include "core/grid_services.h"
#include "core/numbering.h"
#include "core/plan.h"
#include "core/text_prefix.h"
#include "planners/capture_lists.h"
#include "planners/list_menus.h"
#include "platform/sound_player.h"
#include "projects/block_titles.h"
#include "projects/project.h"
#include "projects/project_totals.h"
#include "resources/string_table.h"

namespace velm {
namespace {

// ContextMenu and RunListCommand must both build the list menu with this length, since a command
// is turned back into a choice by way of the same menu.
constexpr int kListedOutcomes = 10;

GridColumn Fixed(int id, const char* title, int pixels, CellKind kind, CellClick click, const char* widest,
                 float printShare) {
  GridColumn column{id, title, ColumnWidth::Fixed(pixels), kind, click, widest, printShare};
  column.heightOf = {ProjectMustOutcomes::kOutcome};
  return column;
}

}  // namespace

const std::vector<GridColumn>& ProjectOutcomeHeader::Columns() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<GridColumn> columns{
      {kOutcome, "1. Ultimate Outcome", ColumnWidth::Share(50), CellKind::Text, CellClick::RichEdit, "", 0.5f, true, 2},
      {kPurpose, "2. Ultimate Purpose", ColumnWidth::Share(50), CellKind::Text, CellClick::RichEdit, "", 0.5f, true, 2},
  };
  return columns;
}

std::optional<std::string> ProjectOutcomeHeader::Text(const GridCell& cell, bool) const {
  // Whatever is not the outcome column counts as the purpose; Color and EndEdit divide the cells
  // the same way.
  return cell.column == kOutcome ? project_.ultimateOutcome : project_.ultimatePurpose;
}

ColorRef ProjectOutcomeHeader::Color(const GridCell& cell) const {
  return cell.column == kOutcome ? kPalettePaleYellow : kPaletteWhite;
}

GridResult ProjectOutcomeHeader::EndEdit(const GridCell& cell, const std::string& text) {
  (cell.column == kOutcome ? project_.ultimateOutcome : project_.ultimatePurpose) = text;
  return GridResult::Redraw(Refresh::Cell);
}

const std::vector<GridColumn>& ProjectMustOutcomes::Columns() {
  // The last number of the fixed columns and the 0.60 of the outcome are the shares on paper; they
  // add up to 1, so widening one means narrowing another.
  static const std::vector<GridColumn> columns{
      Fixed(kDone, "M", 20, CellKind::CheckBox, CellClick::Toggle, "", 0.05f),
      Fixed(kLeverage, "Lev", 30, CellKind::Text, CellClick::Edit, "Lev", 0.05f),
      Fixed(kByWhen, "Cmp", 60, CellKind::Text, CellClick::Dialog, "00/00/00", 0.10f),
      Fixed(kDuration, "Dur", 30, CellKind::Text, CellClick::Dialog, "99m", 0.15f),
      Fixed(kNumber, "Pri", 30, CellKind::Text, CellClick::Menu, "10*", 0.05f),
      {kOutcome, "3. Must Outcomes", ColumnWidth::Share(100), CellKind::Text, CellClick::RichEdit, "", 0.60f, true, 2},
  };
  return columns;
}

CVELMBlock* ProjectMustOutcomes::Block(int i) const { return project_.GetBlock(plan_.blocks, i, false); }

// Gives the row's block, or adds one when the row has none. It changes the plan, so it must be
// called only once it is certain that something will be stored.
CVELMBlock& ProjectMustOutcomes::EnsureBlock(int i) {
  CVELMBlock* block = Block(i);
  return block ? *block : *project_.AddNewBlock(plan_.blocks, false);
}

int ProjectMustOutcomes::ItemCount(int, int, bool printing) const {
  // The extra row is the entry row, which paper does not need.
  return project_.GetBlockCount(plan_.blocks, false) + (printing ? 0 : 1);
}

std::optional<std::string> ProjectMustOutcomes::Text(const GridCell& cell, bool forEdit) const {
  const CVELMBlock* block = Block(cell.i);
  if (!block) return std::nullopt;
  switch (cell.column) {
    case kLeverage: return block->leverage;
    case kByWhen: return block->FormatByWhen(true);
    case kDuration: return block->FormatDuration();
    case kNumber: return block->FormatNumber();
    // The editor opens on the stored text, never on the mark.
    case kOutcome: return ShownOutcomeText(*block, display_.ShowNickNames(), display_.indicators && !forEdit);
    default: return std::nullopt;
  }
}

bool ProjectMustOutcomes::Check(const GridCell& cell) const {
  // A row without a block shows an empty box.
  const CVELMBlock* block = Block(cell.i);
  return cell.column == kDone && block && block->accomplished;
}

bool ProjectMustOutcomes::Enabled(const GridCell& cell) const {
  const CVELMBlock* block = Block(cell.i);
  // An accomplished outcome is locked except for its check box, which must stay usable so that the
  // mark can be taken off again. The entry row is open in every column.
  return !block || !block->accomplished || cell.column == kDone;
}

ColorRef ProjectMustOutcomes::Color(const GridCell& cell) const {
  const CVELMBlock* block = Block(cell.i);
  // Grey goes before the column colours, so an accomplished row is grey right across.
  if (block && block->accomplished) return kPaletteGrey;
  return cell.column == kOutcome ? kPalettePaleYellow : kPaletteWhite;
}

GridResult ProjectMustOutcomes::EndEdit(const GridCell& cell, const std::string& text) {
  CVELMBlock* block = Block(cell.i);
  const bool blockMade = !block;
  if (!block) {
    // Leaving the entry row without typing must not add an empty block; the cell is simply drawn
    // again.
    if (text.empty()) return GridResult::Redraw(Refresh::Cell);
    block = project_.AddNewBlock(plan_.blocks, true);
  }
  if (cell.column == kLeverage) {
    block->leverage = text;
    // The block's titles are composed again after its leverage changes, as they are after a new
    // date or key result.
    ComposeTitles(*block);
  } else if (cell.column == kOutcome) {
    SetTypedOutcome(*block, text, display_.ShowNickNames());
  }
  // A new block pushes the entry row down by one, so the whole grid is redrawn; otherwise the one
  // cell is enough.
  return GridResult::Redraw(blockMade ? Refresh::All : Refresh::Cell);
}

GridResult ProjectMustOutcomes::Toggle(const GridCell& cell) {
  CVELMBlock* block = Block(cell.i);
  // Ticking the entry row is refused with a message instead of making a block, as there is no
  // outcome yet to accomplish.
  if (!block) return GridResult::Refused(std::string(strings::Load(4)));
  block->accomplished = !block->accomplished;
  // The flag changes the colour and the enabled state of the whole row, so one cell would not be
  // enough to redraw. The check sound goes with ticking only; taking the mark off passes 0.
  return {Refresh::All, false, {}, block->accomplished ? SoundPlayer::kCheck : 0, {}};
}

GridResult ProjectMustOutcomes::ClickDialog(const GridCell& cell) {
  CVELMBlock* block = Block(cell.i);
  if (!block) return GridResult::Refused(std::string(strings::Load(4)));
  if (cell.column == kDuration) {
    return block->EditDuration(services_.Duration()) ? GridResult::Redraw(Refresh::Cell) : GridResult::Nothing();
  }
  // Only the duration and date columns open a dialog, so what is left here is the date. A false
  // return leaves the titles and the cell as they are.
  if (!block->EditByWhen(services_.ByWhen())) return GridResult::Nothing();
  ComposeTitles(*block);
  return {Refresh::Cell, false, {}, 0, {}};
}

GridResult ProjectMustOutcomes::RefuseMenu(const GridCell& cell) const {
  // Only the entry row gets the message; a row that has a block gives no reaction.
  return Block(cell.i) ? GridResult::Nothing() : GridResult::Refused(std::string(strings::Load(4)));
}

std::optional<PopupMenu> ProjectMustOutcomes::CellMenu(const GridCell& cell) const {
  return project_.BlockNumberMenu(plan_.blocks, cell.i, false);
}

std::optional<PopupMenu> ProjectMustOutcomes::ContextMenu(const GridCell& cell) const {
  const CVELMBlock* block = Block(cell.i);
  PopupMenu menu;
  auto& items = menu.items;
  // The entry row has no block and so offers to designate; choosing that makes the block in
  // RunCommand and sets its flag.
  items.push_back(MenuItem::Command(block && block->keyResult ? "Remove Outcome from Key Results List"
                                                              : "Designate Outcome as a Key Result",
                                    command::kKeyResult));
  items.push_back(MenuItem::Separator());
  items.push_back(MenuItem::Command(display_.indicators ? "Hide Indicators" : "Show Indicators", command::kIndicators));
  items.push_back(NickNamesMenuItem(display_.ShowNickNames()));
  items.push_back(MenuItem::Separator());
  // The texts and the menu are built with the same arguments as in RunListCommand. If the two
  // differed, a chosen entry could bring in another outcome's text.
  for (MenuItem& entry : ListMenuEntries(OutcomeListTexts(plan_.outcomeLists, -1, -1), OutcomeListMenu(kListedOutcomes))) {
    items.push_back(std::move(entry));
  }
  return menu;
}

GridResult ProjectMustOutcomes::RunCommand(const GridCell& cell, int command) {
  // Number commands are recognised by a test and not by single cases, so they are taken out before
  // the switch. A new number can concern more than one block, so the titles of all the plan's
  // blocks are composed again.
  if (IsNumberCommand(command)) {
    project_.ApplyBlockNumber(plan_.blocks, cell.i, command, false);
    ComposeProjectTitles(project_, plan_.blocks);
    return GridResult::Redraw(Refresh::All);
  }
  switch (command) {
    case command::kKeyResult: {
      // On the entry row this makes a block, whose flag is then flipped like that of an existing
      // one.
      CVELMBlock& block = EnsureBlock(cell.i);
      block.keyResult = !block.keyResult;
      ComposeTitles(block);
      break;
    }
    case command::kIndicators: display_.indicators = !display_.indicators; break;
    case command::kNickNames: display_.ToggleNickNames(); break;
    // Commands from the outcome lists have no case of their own; RunListCommand sorts them out and
    // answers an unknown one with nothing.
    default: return RunListCommand(cell.i, command);
  }
  return GridResult::Redraw(Refresh::All);
}

// A listed outcome renews the nick name; one picked from the whole list
// leaves it as it is.
GridResult ProjectMustOutcomes::RunListCommand(int i, int command) {
  const ListChoice choice = ChoiceOf(OutcomeListMenu(kListedOutcomes), command);
  const std::optional<std::string> text = PickOutcome(choice, plan_.outcomeLists, -1, -1, services_);
  // The text is settled before EnsureBlock runs, so a pick that brings none leaves no empty block
  // behind. The grid is still redrawn unless the command was no list choice at all.
  if (!text) return choice.kind == ListChoice::Kind::None ? GridResult::Nothing() : GridResult::Redraw(Refresh::All);
  CVELMBlock& block = EnsureBlock(i);
  block.outcome = *text;
  if (choice.kind == ListChoice::Kind::Listed) block.nickName = DefaultNickName(*text);
  return GridResult::Redraw(Refresh::All);
}

// Added up from the plan's blocks on each call, so there is no stored total to renew after an
// edit.
std::string ProjectMustOutcomes::TotalText() const { return TotalTimeText(ProjectBlocksTime(project_, plan_.blocks)); }

}  // namespace velm
