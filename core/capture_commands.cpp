/*
 * Builds the menu for captured items and runs its commands, which turn an item into a new outcome
 * block, add it to an existing block or move it to the next day or week. Menu entries and block
 * order entries are tied together by position through one command run, used both to number the
 * commands and to decode them. RunCaptureCommand handles a whole selection: it checks that the
 * command can use each item, applies it, marks the item handled and finally drops handled items
 * from the list. Dropping an item removes only its id; the action stays in the store.
 */
#include "core/capture_commands.h"

#include <algorithm>

#include "core/block_index.h"
#include "core/command_run.h"
#include "core/palm_category_menu.h"
#include "core/plan.h"
#include "core/text_prefix.h"

namespace velm {

namespace {

// A block that is missing still gets an (empty) entry, so that command
// kFirstNewActions + i keeps matching entry i.
std::string BlockEntryText(const CBlockList& blocks, std::int32_t entry, bool showNickNames) {
  const CVELMBlock* block = blocks.FindBlock(BlockIdOfEntry(entry));
  if (!block) return {};
  return OutcomeMenuText(block->nickName, block->outcome, showNickNames);
}

MenuItem Item(std::string text, int command) {
  MenuItem item;
  item.text = std::move(text);
  item.command = command;
  return item;
}

void NewOutcome(Plan& plan, const CAction& item, IdList& blockIds, std::int32_t projectId) {
  CVELMBlock& block = *plan.blocks.NewBlock();
  block.outcome = item.text;
  block.nickName = DefaultNickName(block.outcome);
  block.projectId = projectId;
  // The number is the block's place in the list once its id is appended below: with two blocks
  // already there, the new one gets 3.
  block.number = static_cast<std::int32_t>(blockIds.size()) + 1;
  const std::string number = "(" + block.FormatNumber() + ") ";
  block.numberedFullLabel = number + block.outcome;
  block.numberedNickLabel = number + block.nickName;
  blockIds.push_back(block.id);
}

// The next page receives a new action that carries only the text. The original is left unchanged
// here, and RunCaptureCommand takes it off its list.
void MoveToNext(Plan& plan, const CAction& item, bool weekly, Time date) {
  CAction* moved = weekly ? plan.weeks.FindOrCreateWeek(AddDays(date, 7)).AddCaptureItem(plan.actions)
                          : plan.dayPlans.FindOrCreateDay(AddDays(date, 1)).AddCaptureItem(plan.actions);
  moved->text = item.text;
}

void NewAction(Plan& plan, CAction& item, std::int32_t entry, bool weekly, const Time* date) {
  CVELMBlock* block = plan.blocks.FindBlock(BlockIdOfEntry(entry));
  if (!block) return;
  // The captured item itself goes into the block, so what is scheduled below is that same action
  // and not a copy.
  block->InsertAction(&item);
  // A page's own block shows all its actions, so only a negative entry, a block scheduled onto the
  // page, needs the commitment. Without it CBlockIndex would leave the new action out.
  if (!date || entry >= 0) return;
  // The block was scheduled onto this day or week: so is its new action.
  if (weekly) {
    item.schedule.CommitWeek(plan, *date);
  } else {
    item.schedule.SetDay(plan, *date, true, 0, false);
    item.schedule.CommitDay(*date);
  }
}

// Whether the command turns the item into something; an item that a command
// cannot use stays in its capture list rather than vanishing.
bool UsesItem(const Plan& plan, const IdList& blockIds, int commandId) {
  // These two commands need no existing block. The others must decode to a position in the list
  // whose entry still names a block, the same conditions under which NewAction does its work.
  if (commandId == command::kNewOutcomes || commandId == command::kMoveCaptures) return true;
  const int entry = NewActionEntry(commandId);
  if (entry < 0 || entry >= static_cast<int>(blockIds.size())) return false;
  return plan.blocks.FindBlock(BlockIdOfEntry(blockIds[entry])) != nullptr;
}

// The Palm imports and the move share the capture menus with the entries.
const CommandRun& NewActionCommands() {
  // Built once and shared by both directions, so the numbers given to menu entries and their
  // decoding cannot drift apart. The listed ranges belong to other commands of the same menu.
  static const CommandRun run(command::kFirstNewActions, {{command::kPalmUnfiled, command::kLastPalmCategory},
                                                          {command::kMoveCaptures, command::kMoveCaptures}});
  return run;
}

}  // namespace

int NewActionCommand(int entry) { return NewActionCommands().Command(entry); }

int NewActionEntry(int commandId) { return NewActionCommands().Entry(commandId); }

// Only the position is checked, not whether the block exists; a command for a missing block is
// accepted here and then has no effect.
bool IsCaptureCommand(int commandId, const IdList& blockIds) {
  if (commandId == command::kMoveCaptures || commandId == command::kNewOutcomes) return true;
  const int entry = NewActionEntry(commandId);
  return entry >= 0 && entry < static_cast<int>(blockIds.size());
}

PopupMenu BuildCaptureMenu(const CBlockList& blocks, const IdList& blockIds, bool showNickNames, bool weekly,
                           bool noMove, PalmCaptureSource* palm) {
  PopupMenu menu;
  menu.items.push_back(Item("New Outcome(s)", command::kNewOutcomes));
  menu.items.push_back(MenuItem::Separator());
  MenuItem newActions = Item("New Action(s) in", 0);
  // With no blocks to choose from, the item stays visible but greyed, as its submenu is empty.
  newActions.enabled = !blockIds.empty();
  for (std::size_t i = 0; i < blockIds.size(); ++i) {
    newActions.submenu.push_back(
        Item(BlockEntryText(blocks, blockIds[i], showNickNames), NewActionCommand(static_cast<int>(i))));
  }
  menu.items.push_back(std::move(newActions));
  if (!noMove) {
    menu.items.push_back(MenuItem::Separator());
    menu.items.push_back(
        Item(std::string("Move Capture(s) to Next ") + (weekly ? "Week" : "Day"), command::kMoveCaptures));
  }
  // The category names are read only when a Palm user is available, and a null source leaves the
  // import out.
  if (palm && palm->IsPalmUserAvailable()) {
    menu.items.push_back(MenuItem::Separator());
    menu.items.push_back(
        PalmCategoryMenu("Import Captures from Palm III(TM) Organizer Category", palm->ReadMemoCategoryNames()));
  }
  return menu;
}

int TrackCaptureMenu(PopupMenuTracker& menus, MenuPoint at, const CBlockList& blocks, const IdList& blockIds,
                     bool showNickNames, bool weekly, bool noMove, PalmCaptureSource* palm) {
  return menus.TrackPopup(BuildCaptureMenu(blocks, blockIds, showNickNames, weekly, noMove, palm), at);
}

// True only when a new block was made and blockIds grew. A move or a new action returns false even
// when it succeeded, so the result does not tell whether the item was used.
bool DoCaptureCommand(Plan& plan, CAction* item, IdList* blockIds, int commandId, bool weekly, const Time* date,
                      std::int32_t projectId) {
  if (!item || !blockIds) return false;
  if (commandId == command::kNewOutcomes) {
    NewOutcome(plan, *item, *blockIds, projectId);
    return true;
  }
  if (commandId == command::kMoveCaptures) {
    // Without a date there is no next day or week to move to, and nothing happens.
    if (date) MoveToNext(plan, *item, weekly, *date);
    return false;
  }
  const int entry = NewActionEntry(commandId);
  if (entry >= 0 && entry < static_cast<int>(blockIds->size())) {
    NewAction(plan, *item, (*blockIds)[entry], weekly, date);
  }
  return false;
}

void RunCaptureCommand(Plan& plan, IdList& items, const std::vector<int>& selectedRows, IdList& blockIds, int commandId,
                       bool weekly, Time date, std::int32_t projectId) {
  for (const int row : selectedRows) {
    if (row < 0 || row >= static_cast<int>(items.size())) continue;
    CAction* item = plan.actions.FindById(items[row]);
    // Checked before the command runs, because its return value cannot tell a used item from an
    // unused one.
    if (!item || !UsesItem(plan, blockIds, commandId)) continue;
    // Each selected item makes its own outcome, appended at the end of blockIds, so three items on
    // a list of two blocks give numbers 3, 4 and 5. Existing positions do not shift, and the
    // command keeps its meaning through the loop.
    DoCaptureCommand(plan, item, &blockIds, commandId, weekly, &date, projectId);
    item->handled = true;
  }
  // Removal waits until the loop is over because selectedRows holds positions in items: dropping
  // row 0 early would make row 1 name the item that was third. Ids that name no action are kept.
  std::erase_if(items, [&plan](std::int32_t id) {
    const CAction* item = plan.actions.FindById(id);
    return item && item->handled;
  });
}

}  // namespace velm
