/*
 * Presents planned blocks as grid sections and turns edits, clicks and menu commands on their
 * cells into changes to the plan. Section s shows the page's block s, and the section after the
 * last block stands empty; row 0 is the block, row i its action i - 1, and the row after the last
 * action stands empty. Block and Action do this mapping and return null for the empty places. A
 * change goes through page_ or straight to the record, hooks let a derived grid follow it, and a
 * GridResult tells how much to redraw.
 */
#include "planners/master_plan.h"

#include "core/block_file.h"
#include "core/command_ids.h"
#include "core/grid_services.h"
#include "core/numbering.h"
#include "core/palm_category_menu.h"
#include "core/plan.h"
#include "core/text_prefix.h"
#include "palm/memo_export.h"
#include "palm/memo_pad.h"
#include "palm/palm_messages.h"
#include "planners/capture_lists.h"
#include "planners/list_menus.h"
#include "platform/sound_player.h"
#include "projects/project_list.h"
#include "resources/string_table.h"

namespace velm {
namespace {

constexpr const char* kSendToPalm = "Send All VELM Blocks to Palm III(TM) Organizer";
constexpr int kListedOutcomes = 10;

PlanColumn ColumnOf(const GridCell& cell) { return static_cast<PlanColumn>(cell.column); }


}  // namespace

GridColumn MasterPlan::Column(PlanColumn column, float printShare) {
  const int id = static_cast<int>(column);
  const auto fixed = [&](const char* title, CellClick click, const char* widest) {
    return GridColumn{id, title, ColumnWidth::Fixed(30), CellKind::Text, click, widest, printShare};
  };
  const auto tick = [&](const char* title) {
    return GridColumn{id, title, ColumnWidth::Fixed(20), CellKind::CheckBox, CellClick::Toggle, "", printShare};
  };
  const auto text = [&](const char* title, int share, int minLines) {
    return GridColumn{id,   title,   ColumnWidth::Share(share), CellKind::Text, CellClick::RichEdit, "", printShare,
                      true, minLines};
  };
  GridColumn shown;
  switch (column) {
    case PlanColumn::Done:
      shown = tick("M");
      break;
    case PlanColumn::P:
      shown = tick("P");
      break;
    case PlanColumn::Leverage:
      shown = fixed("Lev", CellClick::Edit, "Lev");
      break;
    case PlanColumn::ByWhen:
      shown = fixed("Cmp", CellClick::Dialog, "Cmp");
      break;
    case PlanColumn::Duration:
      shown = fixed("Dur", CellClick::Dialog, "99m");
      break;
    case PlanColumn::Number:
      shown = fixed("Pri", CellClick::Menu, "10*");
      break;
    // A row is as high as its action text; outcome and purpose take two lines at least.
    case PlanColumn::Action:
      return text("Action", 50, 1);
    case PlanColumn::Outcome:
      return text("Outcome", 25, 2);
    case PlanColumn::Purpose:
      return text("Purpose", 25, 2);
    case PlanColumn::Edge:
      shown = {id, "", ColumnWidth::Fixed(4), CellKind::Text, CellClick::Select, "", printShare};
      break;
  }
  // Only the narrow columns get here, since the three text columns have returned above; their row
  // height follows the Action column alone.
  shown.heightOf = {static_cast<int>(PlanColumn::Action)};
  return shown;
}

// The extra section is the empty one for a new block, which a printed page leaves out.
int MasterPlan::SectionCount(bool printing) const { return page_.GetBlockCount() + (printing ? 0 : 1); }

int MasterPlan::ItemCount(int s, int column, bool printing) const {
  const auto role = static_cast<PlanColumn>(column);
  // Outcome and purpose belong to the block as a whole, so they have one cell per section, at row
  // 0.
  if (role == PlanColumn::Outcome || role == PlanColumn::Purpose) return 1;
  const int actions = Block(s) ? page_.GetActionCount(s) : 0;
  // A block with 3 actions has 5 rows on screen, the block's, the actions' and an empty one, and 4
  // in print. The empty section has 2 on screen.
  return 1 + actions + (printing ? 0 : 1);
}

CVELMBlock* MasterPlan::Block(int s) const { return s >= 0 && s < page_.GetBlockCount() ? page_.GetBlock(s) : nullptr; }

int MasterPlan::SectionOf(const CVELMBlock& block) const {
  for (int s = 0; s < page_.GetBlockCount(); ++s) {
    // Blocks are matched by id, not by address, and a section whose block is null is passed over.
    if (const CVELMBlock* shown = page_.GetBlock(s); shown && shown->id == block.id) return s;
  }
  return -1;
}

CAction* MasterPlan::Action(int s, int i) const {
  // Row 0 is the block's own and the row past the last action is empty, so both give null; the
  // page counts actions from 0, hence i - 1 below.
  if (i < 1 || !Block(s) || i > page_.GetActionCount(s)) return nullptr;
  return page_.GetAction(s, i - 1);
}

std::optional<std::string> MasterPlan::Text(const GridCell& cell, bool forEdit) const {
  const auto [s, column, i] = cell;
  const CVELMBlock* block = Block(s);
  const CAction* action = Action(s, i);
  const bool blockRow = i == 0;
  // Only the number column goes on without a block, because it answers with an empty string there.
  // The cases below may therefore use block freely, except Number, which tests it first.
  if (!block && ColumnOf(cell) != PlanColumn::Number) return std::nullopt;
  // Here j is the action's index, or -1 for the block's outcome. The mark is left out of a text
  // fetched for editing, so that it cannot become part of the text the user changes.
  const auto marked = [&](int j, const std::string& text) {
    return display_.indicators && !forEdit && IsLinked(cell.s, j) ? LinkMark() + text : text;
  };
  switch (ColumnOf(cell)) {
    case PlanColumn::Leverage:
      if (blockRow) return block->leverage;
      return action ? std::optional(action->leverage) : std::nullopt;
    case PlanColumn::ByWhen: {
      const bool hasDate = blockRow ? block->hasDate : action && action->hasDate;
      // This test has to come before the date is read: on the empty row action is null. A row that
      // exists but has no date gives an empty string instead.
      if (!blockRow && !action) return std::nullopt;
      const Time date = blockRow ? block->byWhen : action->byWhen;
      return hasDate ? ByWhenText(date) : std::string();
    }
    case PlanColumn::Duration:
      if (blockRow) return page_.FormatBlockDuration(s);
      return action ? std::optional(page_.FormatActionDuration(s, i - 1)) : std::nullopt;
    case PlanColumn::Number:
      if (!block) return std::string();
      if (blockRow) return page_.FormatBlockNumber(s);
      return action ? page_.FormatActionNumber(s, i - 1) : std::string();
    case PlanColumn::Action:
      if (blockRow || !action) return std::nullopt;
      return marked(i - 1, action->text);
    case PlanColumn::Outcome:
      // The column shows either the nick name or the full outcome; EndEdit passes on the same
      // switch, so a typed text goes with the one on show.
      return marked(-1, display_.ShowNickNames() ? block->nickName : block->outcome);
    case PlanColumn::Purpose:
      return block->purpose;
    default:
      return std::nullopt;
  }
}

bool MasterPlan::Check(const GridCell& cell) const {
  const CVELMBlock* block = Block(cell.s);
  if (!block) return false;
  const PlanColumn column = ColumnOf(cell);
  // Columns other than the two tick columns come out as false, on this row and on action rows.
  if (cell.i == 0) return column == PlanColumn::Done ? block->accomplished : column == PlanColumn::P && block->pFlag;
  const CAction* action = Action(cell.s, cell.i);
  if (!action) return false;
  return column == PlanColumn::Done ? action->done : column == PlanColumn::P && action->pFlag;
}

bool MasterPlan::Enabled(const GridCell& cell) const {
  const PlanColumn column = ColumnOf(cell);
  if (column == PlanColumn::Edge) return false;
  const CVELMBlock* block = Block(cell.s);
  // An accomplished block locks its section except for its own tick, which must stay open so that
  // the block can be unticked.
  if (block && block->accomplished) return column == PlanColumn::Done && cell.i == 0;
  // The block's row has no action text, so that cell takes no input. In the empty section the
  // other cells of this row stay open, as typing there makes a block.
  if (cell.i == 0) return column != PlanColumn::Action;
  const CAction* action = Action(cell.s, cell.i);
  // A done action is locked the same way, down to the tick that can undo it.
  if (action && action->done) return column == PlanColumn::Done;
  return true;
}

ColorRef MasterPlan::Color(const GridCell& cell) const {
  const PlanColumn column = ColumnOf(cell);
  if (column == PlanColumn::Edge) return kPaletteBlack;
  const CVELMBlock* block = Block(cell.s);
  // The order of the tests decides the colour: an accomplished block greys its whole section, even
  // the block's row, before row, action or schedule is looked at.
  if (block && block->accomplished) return kPaletteGrey;
  if (cell.i == 0) return column == PlanColumn::Action ? kPaletteDarkGrey : kPalettePaleYellow;
  if (!block) return kPaletteWhite;
  const CAction* action = Action(cell.s, cell.i);
  if (action && action->done) return kPaletteGrey;
  // The empty row of a scheduled block is light blue too, since having no action does not stop it
  // from getting here.
  return page_.IsScheduledBlock(cell.s) ? kPaletteLightBlue : kPaletteWhite;
}

// Once this returns nothing, Block(s) is not null, and for i >= 1 neither is Action(s, i). Toggle,
// ClickDialog, CellMenu and ApplyNumber dereference both on that ground, so the test must stay
// ahead of them. The block's row needs no action, and a missing block is reported before a missing
// action.
std::optional<std::string> MasterPlan::Refusal(int s, int i) const {
  if (!Block(s)) return std::string(strings::Load(4));
  if (i > 0 && !Action(s, i)) return std::string(strings::Load(5));
  return std::nullopt;
}

CVELMBlock* MasterPlan::AddBlock() {
  CVELMBlock* block = page_.AddNewBlock(plan_);
  // The hook runs once the block is on the page but before any typed text is stored; the change
  // hooks follow for that.
  BlockAdded(*block);
  return block;
}

CVELMBlock& MasterPlan::EnsureBlock(int s) {
  CVELMBlock* block = Block(s);
  return block ? *block : *AddBlock();
}

// A block made in the empty section, the last, leaves the sections before it
// as they were. An action made in the empty row adds a row below the others;
// one removed renumbers its block's others, which may stand above it.
GridResult MasterPlan::EndEdit(const GridCell& cell, const std::string& text) {
  const auto [s, column, i] = cell;
  CVELMBlock* block = Block(s);
  const bool blockMade = !block;
  if (!block) {
    // Leaving a cell of the empty section blank must not make a block, so this comes before
    // AddBlock.
    if (text.empty()) return {};
    block = AddBlock();
  }
  // EditAction looks the block up again by s, so a block made just now has to stand in section s.
  if (i > 0) return EditAction(s, ColumnOf(cell), i, text, blockMade);
  switch (ColumnOf(cell)) {
    case PlanColumn::Leverage:
      block->leverage = text;
      BlockLineChanged(*block);
      break;
    case PlanColumn::Outcome:
      SetTypedOutcome(*block, text, display_.ShowNickNames());
      // The hook comes after the record is changed, so a derived grid reads the new values from
      // the block.
      BlockOutcomeChanged(*block);
      break;
    case PlanColumn::Purpose:
      block->purpose = text;
      BlockPurposeChanged(*block);
      break;
    default:
      break;
  }
  return GridResult::Redraw(blockMade ? Refresh::Section : Refresh::Cell);
}

GridResult MasterPlan::EditAction(int s, PlanColumn column, int i, const std::string& text, bool blockMade) {
  CVELMBlock& block = *Block(s);
  Refresh refresh = blockMade ? Refresh::Section : Refresh::Cell;
  CAction* action = Action(s, i);
  if (!action) {
    if (text.empty()) return blockMade ? GridResult::Redraw(Refresh::Section) : GridResult::Nothing();
    action = page_.AddNewAction(plan_, s);
    // The new action has no text yet at this point; for the Action column, ActionChanged follows
    // below once the text is stored.
    ActionAdded(block);
    if (!blockMade) refresh = Refresh::FromCell;
  }
  if (!action) return GridResult::Redraw(refresh);
  // The hooks and the block's own methods take this position, not the row. It is read before a
  // removal, while the row still leads to this action.
  const int position = page_.GetActionPos(s, i - 1);
  if (column == PlanColumn::Leverage) {
    action->leverage = text;
  } else if (column == PlanColumn::Action && text.empty()) {
    // Clearing an action's text deletes the action, whereas clearing its leverage just stores an
    // empty string. The rows after it move up, so the whole section is redrawn.
    page_.RemoveAction(plan_, s, i - 1);
    ActionRemoved(block, position);
    return GridResult::Redraw(Refresh::Section);
  } else if (column == PlanColumn::Action) {
    action->text = text;
    ActionChanged(block, position);
  }
  return GridResult::Redraw(refresh);
}

GridResult MasterPlan::Toggle(const GridCell& cell) {
  const auto [s, column, i] = cell;
  // After this test the block exists, and so does the action on any row below the block's, so the
  // dereferences below hold.
  if (auto refusal = Refusal(s, i)) return GridResult::Refused(*refusal);
  CVELMBlock& block = *Block(s);
  bool ticked = false;
  if (i == 0 && ColumnOf(cell) == PlanColumn::P) {
    // The P flags change without a hook or a sound; only the done state is passed on to a derived
    // grid.
    block.pFlag = !block.pFlag;
  } else if (i == 0) {
    block.accomplished = !block.accomplished;
    BlockDoneChanged(block);
    ticked = block.accomplished;
  } else if (CAction& action = *Action(s, i); ColumnOf(cell) == PlanColumn::P) {
    action.pFlag = !action.pFlag;
  } else {
    action.done = !action.done;
    ActionChanged(block, page_.GetActionPos(s, i - 1));
    ticked = action.done;
  }
  // Done changes the colour and the locking of other cells, for a block its whole section, so
  // redrawing just the clicked cell would leave old colours behind. The sound goes with ticking,
  // not with unticking.
  return {Refresh::All, false, {}, ticked ? SoundPlayer::kCheck : 0, {}};
}

GridResult MasterPlan::ClickDialog(const GridCell& cell) {
  const auto [s, column, i] = cell;
  if (auto refusal = Refusal(s, i)) return GridResult::Refused(*refusal);
  const bool duration = ColumnOf(cell) == PlanColumn::Duration;
  bool edited = false;
  if (duration) {
    // Durations are edited through the page, which counts actions from 0, while dates are edited
    // on the block or action itself.
    edited = i == 0 ? page_.EditBlockDuration(plan_, services_.Duration(), s)
                    : page_.EditActionDuration(plan_, services_.Duration(), s, i - 1);
  } else if (i == 0) {
    edited = Block(s)->EditByWhen(services_.ByWhen());
    // Only a block's date is passed to a hook; a changed action date has none.
    if (edited) BlockLineChanged(*Block(s));
  } else {
    edited = Action(s, i)->EditByWhen(services_.ByWhen());
  }
  // When the dialog reports no change, nothing is redrawn.
  if (!edited) return {};
  return {Refresh::Cell, duration, {}, 0, {}};
}

GridResult MasterPlan::RefuseMenu(const GridCell& cell) const {
  // Uses the same test as CellMenu, so a message comes up in just the cases where that gives no
  // menu.
  const auto refusal = Refusal(cell.s, cell.i);
  return refusal ? GridResult::Refused(*refusal) : GridResult::Nothing();
}

std::optional<PopupMenu> MasterPlan::CellMenu(const GridCell& cell) const {
  const auto [s, column, i] = cell;
  if (Refusal(s, i)) return std::nullopt;
  if (i == 0) return page_.BlockNumberMenu(s);
  // The block builds this menu from the plan's actions and wants its own position for the action,
  // so the row is translated first.
  return Block(s)->ActionNumberMenu(plan_.actions, page_.GetActionPos(s, i - 1));
}

void MasterPlan::ApplyNumber(int s, int i, int commandId) {
  if (Refusal(s, i)) return;
  if (i == 0) {
    // The block is bound before the number is applied, so the hook gets the same block even if
    // numbering puts another one in section s.
    CVELMBlock& block = *Block(s);
    page_.ApplyBlockNumber(plan_, s, commandId);
    BlockLineChanged(block);
    return;
  }
  CVELMBlock& block = *Block(s);
  const int position = page_.GetActionPos(s, i - 1);
  block.ApplyActionNumber(plan_.actions, position, commandId);
  // The number was applied on the block itself, not through the page, so the page's index is
  // rebuilt before rows are looked up again. The hook then gets the position the action had before
  // the change.
  page_.RebuildIndex(plan_);
  ActionNumberApplied(block, position, commandId);
}

MasterPlan::Totals MasterPlan::PageTotals() const {
  Totals totals;
  for (int s = 0; s < page_.GetBlockCount(); ++s) {
    for (int j = 0; j < page_.GetActionCount(s); ++j) {
      const CAction* action = page_.GetAction(s, j);
      // An action the page cannot supply adds nothing to either total.
      if (!action) continue;
      const TimeSpan duration = page_.GetActionDuration(s, j);
      totals.estimated += duration;
      // Must time is counted within the estimate, not beside it: a 30-minute must action and a
      // 15-minute other one give 45 minutes estimated and 30 must.
      if (action->must) totals.must += duration;
    }
  }
  return totals;
}

MasterPlan::Totals MasterPlan::BlockTotals(int s) const {
  const CVELMBlock* block = Block(s);
  // The empty section has no block and gets default totals.
  return block ? BlockActionTotals(*block, plan_.actions) : Totals{};
}

// Shows the day of the month alone, so the 17th of any month reads "17"; a derived grid may show
// more.
std::string MasterPlan::ByWhenText(Time date) const { return std::to_string(ToLocal(date).day); }

std::optional<PopupMenu> MasterPlan::ContextMenu(const GridCell& cell) const {
  const auto [s, column, i] = cell;
  if (!OffersMenuAt(s, i)) return std::nullopt;
  PopupMenu menu;
  auto& items = menu.items;
  // The derived grid's entries go in first, and RunOwnCommand is where it answers them.
  AddLeadingEntries(items, i);
  // A scheduled block's move entry is shown but disabled.
  items.push_back(MenuItem::Command("&Move VELM Block...", command::kMoveBlock, false, !page_.IsScheduledBlock(s)));
  items.push_back(MenuItem::Separator());
  items.push_back(MenuItem::Command("&Delete VELM Block", command::kDeleteBlock));
  items.push_back(MenuItem::Command("Delete &Action", command::kDeleteAction, false, Action(s, i) != nullptr));
  if (ColumnOf(cell) == PlanColumn::Outcome) AddOutcomeEntries(items);
  AddListEntries(items, ColumnOf(cell));
  // The categories are read from the memo pad each time the menu is built, and only while a Palm
  // is available.
  if (services_.Palm().available) {
    items.push_back(MenuItem::Separator());
    items.push_back(PalmCategoryMenu(kSendToPalm, palm::ReadPalmMemoCategoryNames(services_.Palm().memoPad)));
  }
  return menu;
}

void MasterPlan::AddOutcomeEntries(std::vector<MenuItem>& items) const {
  items.push_back(MenuItem::Separator());
  items.push_back(MenuItem::Command("&Export VELM Block", command::kExportBlock));
  AddDisplayEntries(items);
}

void MasterPlan::AddDisplayEntries(std::vector<MenuItem>& items) const {
  // The label names what the command will do, so it reads "Hide" while the indicators are on.
  items.push_back(MenuItem::Command(display_.indicators ? "Hide Indicators" : "Show Indicators", command::kIndicators));
  items.push_back(NickNamesMenuItem(display_.ShowNickNames()));
}

void MasterPlan::AddListEntries(std::vector<MenuItem>& items, PlanColumn column) const {
  std::vector<MenuItem> entries;
  if (column == PlanColumn::Outcome) {
    // The keys -1 and -1 ask for every outcome. RunListCommand has to use the same pair and the
    // same listed count, or a command would lead to a different text.
    entries = ListMenuEntries(OutcomeListTexts(plan_.outcomeLists, -1, -1), OutcomeListMenu(kListedOutcomes));
  } else if (column == PlanColumn::Purpose) {
    entries = ListMenuEntries(PurposeListTexts(plan_.purposes), PurposeListMenu());
  } else {
    return;
  }
  items.push_back(MenuItem::Separator());
  for (MenuItem& entry : entries) items.push_back(std::move(entry));
}

GridResult MasterPlan::RunCommand(const GridCell& cell, int command) {
  const auto [s, column, i] = cell;
  // Number commands are handled before the derived grid is asked, so RunOwnCommand does not get to
  // see them.
  if (IsNumberCommand(command)) {
    ApplyNumber(s, i, command);
    return GridResult::Redraw(Refresh::All);
  }
  // The derived grid comes ahead of the switch and can therefore replace a shared command such as
  // the delete ones with its own.
  if (auto own = RunOwnCommand(cell, command)) return *own;
  switch (command) {
    case command::kMoveBlock:
      // A move that was not carried out leaves the grid as it is, without a redraw.
      if (!MoveBlock(s)) return {};
      break;
    case command::kDeleteBlock:
      DeleteBlock(s);
      break;
    case command::kDeleteAction:
      DeleteAction(s, i);
      break;
    case command::kExportBlock:
      // Exporting leaves the plan's display alone, so nothing is redrawn; the empty section has no
      // block to export.
      if (const CVELMBlock* block = Block(s)) ExportBlock(plan_, block->id, services_.Messages());
      return {};
    case command::kIndicators:
      display_.indicators = !display_.indicators;
      break;
    case command::kNickNames:
      display_.ToggleNickNames();
      break;
    default:
      if (IsPalmCategoryCommand(command)) return SendBlocksToPalm(command);
      // What is left is taken for a list command; one that belongs to neither list changes nothing
      // there.
      return RunListCommand(s, command);
  }
  return GridResult::Redraw(Refresh::All);
}

// The empty section has nothing to move: a move never makes a block.
bool MasterPlan::MoveBlock(int s) {
  if (!Block(s)) return false;
  ProjectBlockPlacement projects(plan_.projects, plan_.blocks);
  return page_.MoveBlock(plan_, services_.MoveBlock(), s, &projects);
}

void MasterPlan::DeleteBlock(int s) {
  CVELMBlock* block = Block(s);
  if (!block) return;
  // The hook has to run before the removal, while the block and what it refers to can still be
  // read.
  BlockRemoving(*block);
  page_.RemoveBlock(plan_, s);
}

void MasterPlan::DeleteAction(int s, int i) {
  CVELMBlock* block = Block(s);
  if (!block || !Action(s, i)) return;
  // The position is taken before the action goes, because afterwards the same row may stand for
  // the next action. Unlike BlockRemoving, the hook here runs after the removal.
  const int position = page_.GetActionPos(s, i - 1);
  page_.RemoveAction(plan_, s, i - 1);
  ActionRemoved(*block, position);
}

void MasterPlan::SetOutcome(int s, const std::string& text) {
  CVELMBlock& block = EnsureBlock(s);
  block.outcome = text;
  // The nick name is made anew from the picked text, replacing one the user may have typed before.
  block.nickName = DefaultNickName(text);
  BlockOutcomeChanged(block);
}

void MasterPlan::SetPurpose(int s, const std::string& text) {
  // Called only with a purpose already picked, so a dismissed picker does not leave a new block in
  // the empty section.
  CVELMBlock& block = EnsureBlock(s);
  block.purpose = text;
  BlockPurposeChanged(block);
}

GridResult MasterPlan::RunListCommand(int s, int command) {
  // The outcome list is tried first, and the purpose list only if the command is not one of its
  // own; this relies on the two lists having separate ids.
  const ListChoice outcome = ChoiceOf(OutcomeListMenu(kListedOutcomes), command);
  if (outcome.kind != ListChoice::Kind::None) {
    if (auto text = PickOutcome(outcome, plan_.outcomeLists, -1, -1, services_)) SetOutcome(s, *text);
  } else if (auto text = PickPurpose(ChoiceOf(PurposeListMenu(), command), plan_.purposes, services_)) {
    SetPurpose(s, *text);
  }
  // Redraws even when nothing was picked, as after the list editor has run.
  return GridResult::Redraw(Refresh::All);
}

GridResult MasterPlan::SendBlocksToPalm(int command) const {
  // The derived grid supplies the memo's text. A failed export returns an empty result, so the
  // completion message appears only after success.
  if (!palm::ExportMemoForCommand(services_.Palm().memoPad, command, MemoText(), services_.Messages())) return {};
  return GridResult{.message = palm::kBlockTransferComplete};
}

std::vector<std::optional<palm::MemoBlock>> MasterPlan::MemoBlocks() const {
  std::vector<std::optional<palm::MemoBlock>> blocks;
  for (int s = 0; s < page_.GetBlockCount(); ++s) {
    const CVELMBlock* block = page_.GetBlock(s);
    if (!block) {
      // A missing block keeps its place as an empty entry, so entry s still stands for section s.
      blocks.emplace_back();
      continue;
    }
    // The memo takes the nick name whatever the outcome column is showing.
    palm::MemoBlock memo{page_.FormatBlockNumber(s), block->nickName, block->purpose, {}};
    for (int j = 0; j < block->GetActionCount(); ++j) {
      const CAction* action = page_.GetAction(s, j);
      // A missing action likewise leaves an empty entry instead of shifting the later ones up.
      memo.actions.push_back(action ? std::optional(action->text) : std::nullopt);
    }
    blocks.push_back(std::move(memo));
  }
  return blocks;
}

}  // namespace velm
