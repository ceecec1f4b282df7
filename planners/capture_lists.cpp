/*
 * Supplies the rows, colours and menus of the capture lists from a page and the plan, and writes
 * edits and commands straight back to them. The lists keep no rows of their own: counts and texts
 * are asked of the page each time, so a row number holds only until the next change. PageItemList
 * serves captures and communications alike, RolesCaptureList builds on it, ScheduledOutline shows
 * blocks by section, and CapturePrint joins the first and the third for paper. OpenIndexBlocks is
 * the filter behind the outcome lists.
 */
#include "planners/capture_lists.h"

#include "core/command_ids.h"
#include "core/grid_services.h"
#include "core/plan.h"
#include "palm/memo_import.h"
#include "core/palm_category_menu.h"
#include "palm/palm_messages.h"
#include "planners/palm_capture.h"
#include "planners/roles_capture_menu.h"

namespace velm {
namespace {

GridColumn ListColumn(const char* title, CellClick click) {
  return {0, title, ColumnWidth::Share(100), CellKind::Text, click};
}

std::vector<int> RowsOf(const std::vector<GridCell>& cells) {
  std::vector<int> rows;
  for (const GridCell& cell : cells) rows.push_back(cell.i);
  return rows;
}

// After a command of the pop-up: the whole list and the open blocks afresh.
GridResult RowsChanged() {
  GridResult result = GridResult::Redraw(Refresh::All);
  result.clearSelection = true;
  return result;
}

}  // namespace

std::vector<GridColumn> PageItemList::Columns(const char* title) { return {ListColumn(title, CellClick::RichEdit)}; }

int PageItemList::Count() const { return IsCaptures() ? page_.GetCaptureItemCount() : page_.GetCommItemCount(); }

CAction* PageItemList::Item(int i) const {
  return IsCaptures() ? page_.GetCaptureItem(plan_.actions, i) : page_.GetCommItem(plan_.actions, i);
}

std::optional<std::string> PageItemList::Text(int i) const {
  const CAction* item = Item(i);
  if (!item) return std::nullopt;
  return item->text;
}

// Follow-ups stand at the front of the communications: with two of them, rows 0 and 1 are
// read-only and row 2 is the first that can change. Captures have none.
bool PageItemList::IsFollowUp(int i) const { return !IsCaptures() && i >= 0 && i < page_.GetFollowUpCount(); }

ColorRef PageItemList::Color(int i) const { return IsFollowUp(i) ? kPaletteLightBlue : kPaletteWhite; }

bool PageItemList::Add(const std::string& text) {
  CAction* item = IsCaptures() ? page_.AddCaptureItem(plan_.actions) : page_.AddCommItem(plan_.actions);
  item->text = text;
  return true;
}

bool PageItemList::Remove(int i) {
  if (i < 0 || i >= Count() || IsFollowUp(i)) return false;
  if (IsCaptures()) {
    page_.RemoveCaptureItem(i);
  } else {
    page_.RemoveCommItem(i);
  }
  return true;
}

bool PageItemList::Change(int i, const std::string& text) {
  CAction* item = Item(i);
  if (!item || IsFollowUp(i)) return false;
  item->text = text;
  return true;
}

void PageItemList::AddAll(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) Add(text);
}

// With three entries the screen has four rows, and i = 3 is the empty one that EndEdit takes as a
// new entry; paper shows three.
int PageItemList::ItemCount(int, int, bool printing) const { return Count() + (printing ? 0 : 1); }

std::optional<std::string> PageItemList::Text(const GridCell& cell, bool) const { return Text(cell.i); }

bool PageItemList::Enabled(const GridCell& cell) const { return !IsFollowUp(cell.i); }

ColorRef PageItemList::Color(const GridCell& cell) const { return Color(cell.i); }

GridResult PageItemList::EndEdit(const GridCell& cell, const std::string& text) {
  // This is the row just past the last entry. Text typed there adds an entry and an empty edit
  // changes nothing; the redraw runs on from the cell because a new empty row follows.
  if (cell.i == Count()) return !text.empty() && Add(text) ? GridResult{Refresh::FromCell} : GridResult{};
  // A removal moves the later rows up, so they are redrawn too. An emptied follow-up is refused by
  // Remove and then again by Change.
  if (text.empty() && Remove(cell.i)) return GridResult{Refresh::FromCell};
  return Change(cell.i, text) ? GridResult{Refresh::Cell} : GridResult{};
}

std::optional<PopupMenu> PageItemList::RowsMenu(const std::vector<GridCell>&) const {
  // This object lives only for the call, so the menu built with its address must not hold on to
  // it.
  UserPalmCapture palm(services_.Palm());
  if (IsCaptures()) return page_.CaptureMenu(plan_, display_.ShowNickNames(), &palm);
  return page_.CommMenu(plan_, display_.ShowNickNames(), page_.IsWeekly(), &palm);
}

GridResult PageItemList::RunRowsCommand(const std::vector<GridCell>& rows, int command) {
  // Memo categories are tested first because an import ignores the selected rows; the page handles
  // the other commands by row number.
  if (IsPalmCategoryCommand(command)) return ImportPalmMemos(command);
  if (IsCaptures()) {
    page_.ApplyCaptureCommand(plan_, RowsOf(rows), command);
  } else {
    page_.ApplyCommCommand(plan_, RowsOf(rows), command);
  }
  return RowsChanged();
}

GridResult PageItemList::ImportPalmMemos(int command) {
  const auto texts = palm::ImportMemoItemTexts(services_.Palm().memoPad, command, services_.Messages());
  // No value ends the import with the list untouched, while an empty list of texts still goes on
  // to the completion message.
  if (!texts) return {};
  AddAll(*texts);
  return {Refresh::All, false, palm::kCaptureImportComplete};
}

RolesCaptureList::RolesCaptureList(Plan& plan, CWeekPage& week, OutcomeDisplay& display, GridServices& services,
                                   Time shown)
    : PageItemList(plan, week, Kind::Captures, display, services), week_(week), shown_(shown) {}

std::optional<PopupMenu> RolesCaptureList::RowsMenu(const std::vector<GridCell>&) const {
  UserPalmCapture palm(services().Palm());
  return BuildRolesCaptureMenu(plan(), week_, display().ShowNickNames(), &palm);
}

// New blocks and roles show on every pane of the screen.
GridResult RolesCaptureList::RunRowsCommand(const std::vector<GridCell>& rows, int command) {
  GridResult result = PageItemList::RunRowsCommand(rows, command);
  // An import only adds captured items, so its own result stands and no screen is opened.
  if (!IsPalmCategoryCommand(command))
    result.goTo = ScreenAddress{group::kWeekly, screen::kWeeklyRolesWithActions, shown_};
  return result;
}

std::vector<GridColumn> ScheduledOutline::Columns(const char* title) { return {ListColumn(title, CellClick::Select)}; }

int ScheduledOutline::SectionCount() const { return page_.GetScheduledBlockCount(plan_); }

// Row 0 is the block itself and its actions follow: three actions make four rows, and row 3 is
// action 2. A missing block gives no rows at all.
int ScheduledOutline::ItemCount(int s) const {
  return page_.GetScheduledBlock(plan_, s) ? 1 + page_.GetScheduledActionCount(plan_, s) : 0;
}

std::optional<std::string> ScheduledOutline::Text(int s, int i) const {
  if (i == 0) {
    const CVELMBlock* block = page_.GetScheduledBlock(plan_, s);
    return block ? std::optional(block->outcome) : std::nullopt;
  }
  const CAction* action = page_.GetScheduledAction(plan_, s, i - 1);
  return action ? std::optional(action->text) : std::nullopt;
}

ColorRef ScheduledOutline::Color(int i) { return i == 0 ? kPalettePaleYellow : kPaletteLightBlue; }

int ScheduledOutline::SectionCount(bool) const { return SectionCount(); }

int ScheduledOutline::ItemCount(int s, int, bool) const { return ItemCount(s); }

std::optional<std::string> ScheduledOutline::Text(const GridCell& cell, bool) const { return Text(cell.s, cell.i); }

GridResult ScheduledOutline::DoubleClick(const GridCell& cell) {
  // Only the section counts, so a double click on an action's row opens its block too. False from
  // the scheduler gives an empty result, with no redraw.
  if (!page_.RunBlockScheduler(plan_, services_.BlockScheduler(), cell.s)) return {};
  if (!page_.IsWeekly()) return GridResult::Redraw(Refresh::All);
  return {Refresh::All, false, {}, 0, ScreenAddress{group::kWeekly, screen::kWeeklyCapture, shown_}};
}

std::optional<PopupMenu> ScheduledOutline::ContextMenu(const GridCell&) const {
  return PopupMenu{{MenuItem::Command("Velm Block Scheduler...", command::kBlockScheduler)}};
}

GridResult ScheduledOutline::RunCommand(const GridCell& cell, int command) {
  return command == command::kBlockScheduler ? DoubleClick(cell) : GridResult{};
}

// Section 0 holds the captured items, each further section a scheduled block.
int CapturePrint::SectionCount(bool) const { return 1 + outline_.SectionCount(); }

// Count() leaves out the empty row that the screen adds for typing. With two blocks there are
// three sections, and section 2 here is section 1 of the outline.
int CapturePrint::ItemCount(int s, int, bool) const { return s == 0 ? captures_.Count() : outline_.ItemCount(s - 1); }

std::optional<std::string> CapturePrint::Text(const GridCell& cell, bool) const {
  return cell.s == 0 ? captures_.Text(cell.i) : outline_.Text(cell.s - 1, cell.i);
}

ColorRef CapturePrint::Color(const GridCell& cell) const {
  return cell.s == 0 ? kPaletteWhite : ScheduledOutline::Color(cell.i);
}

const std::vector<GridColumn>& BlockOutcomes::Columns() {
  static const std::vector<GridColumn> columns{ListColumn("Velm Block Outcomes", CellClick::Select)};
  return columns;
}

int BlockOutcomes::ItemCount(int, int, bool) const { return static_cast<int>(OpenIndexBlocks(page_).size()); }

std::optional<std::string> BlockOutcomes::Text(const GridCell& cell, bool) const {
  const std::vector<const CVELMBlock*> open = OpenIndexBlocks(page_);
  if (cell.i < 0 || cell.i >= static_cast<int>(open.size())) return std::nullopt;
  return ShownOutcome(*open[cell.i], display_.ShowNickNames());
}

std::optional<PopupMenu> BlockOutcomes::ContextMenu(const GridCell&) const {
  return PopupMenu{{NickNamesMenuItem(display_.ShowNickNames())}};
}

GridResult BlockOutcomes::RunCommand(const GridCell&, int command) {
  if (command != command::kNickNames) return {};
  display_.ToggleNickNames();
  return GridResult{Refresh::All};
}

std::vector<const CVELMBlock*> OpenIndexBlocks(const PlannedBlocks& page) {
  std::vector<const CVELMBlock*> open;
  for (int i = 0; i < page.GetBlockCount(); ++i) {
    const CVELMBlock* block = page.GetBlock(i);
    // Null entries and accomplished blocks are passed over, so a position in the result is not one
    // in the page: with block 1 accomplished, block 2 lands at index 1. The pointers are not owned
    // and hold only while the page's blocks exist.
    if (block && !block->accomplished) open.push_back(block);
  }
  return open;
}

std::string ShownOutcome(const CVELMBlock& block, bool showNickNames) {
  return showNickNames ? block.nickName : block.outcome;
}

// The label names the view the command leads to, not the present one: while nick names show, it
// offers the full text.
MenuItem NickNamesMenuItem(bool showNickNames) {
  return MenuItem::Command(showNickNames ? "View Outcome by Full Text" : "View Outcome by Nick Name",
                           command::kNickNames);
}

}  // namespace velm
