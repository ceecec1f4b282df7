/*
 * Keeps the block order and the item lists of one day or week page and answers the grid's
 * questions about them. An entry in blockOrder_ is a block's id when the block belongs to the page
 * and the negated id when it is only scheduled onto it. The grid's i is a position in index_,
 * which RebuildIndex works out from blockOrder_, and OrderPosOf leads back from it to the entry.
 * Methods that take a Plan and change the order rebuild the index themselves; those that take bare
 * ids or lists leave that to their caller.
 */
#include "core/planner_page.h"

#include <algorithm>

#include "core/block_placement.h"
#include "core/capture_commands.h"
#include "core/numbering.h"
#include "core/plan.h"

using velm::Time;
using velm::TimeSpan;

namespace {

bool IsScheduledThere(const CSchedule& schedule, Time date, bool weekly) {
  return weekly ? schedule.IsPlannedInWeek(date) : schedule.IsScheduledOn(date);
}

bool IsCommittedThere(const CSchedule& schedule, Time date, bool weekly) {
  return weekly ? schedule.IsCommittedInWeek(date) : schedule.IsCommittedOn(date);
}

// A week entry that exists but is not planned counts as no time, whatever duration it still holds.
TimeSpan WeekEntryDuration(const CSchedule& schedule, Time week) {
  const CScheduleWeek* entry = schedule.FindWeek(week);
  return entry && entry->planned ? entry->weekDuration : 0;
}

// The weekly twin of the committed day-duration edit: the week's entry
// takes the duration and stays planned and committed.
bool EditCommittedWeekDuration(Plan& plan, CSchedule& schedule, velm::DurationDialog& dialog, Time week) {
  const auto chosen = dialog.AskDuration(WeekEntryDuration(schedule, week));
  if (!chosen) return false;
  schedule.SetWeek(plan, week, true, *chosen, true);
  return true;
}

// Takes out one occurrence at most; a value that is not there changes nothing.
void EraseFirst(velm::IdList& ids, std::int32_t value) {
  const auto found = std::find(ids.begin(), ids.end(), value);
  if (found != ids.end()) ids.erase(found);
}

}  // namespace

// Block 12 is stored as -12. Zero and negative ids are refused, since their negation would not
// mark a scheduled block, and a block already scheduled here is not entered twice.
void CPlannerPage::AddScheduledBlockId(std::int32_t id) {
  if (id <= 0 || std::find(blockOrder_.begin(), blockOrder_.end(), -id) != blockOrder_.end()) return;
  blockOrder_.push_back(-id);
}

void CPlannerPage::RemoveScheduledBlockId(std::int32_t id) {
  if (id > 0) EraseFirst(blockOrder_, -id);
}

// Takes the entry as stored, sign included: 12 removes the page's own block, -12 the scheduled
// one.
void CPlannerPage::RemoveOrderEntry(std::int32_t value) { EraseFirst(blockOrder_, value); }

// Here k is a position in blockOrder_, not a grid position.
CVELMBlock* CPlannerPage::GetOrderBlock(CBlockList& blocks, int k) const {
  if (k < 0 || k >= GetOrderCount()) return nullptr;
  return blocks.FindBlock(velm::BlockIdOfEntry(blockOrder_[k]));
}

void CPlannerPage::RebuildIndex(CBlockList& blocks, CActionStore& actions) {
  index_.Build(blocks, actions, blockOrder_, date_, mode_);
}

void CPlannerPage::RebuildIndex(Plan& plan) { RebuildIndex(plan.blocks, plan.actions); }

// Gives -1 when nothing is shown at i, and also when the index points past the end of an order
// that has since become shorter.
int CPlannerPage::OrderPosOf(int i) const {
  if (!GetBlock(i)) return -1;
  const int position = index_.GetSourcePos(i);
  return position >= 0 && position < GetOrderCount() ? position : -1;
}

bool CPlannerPage::IsScheduledBlock(int i) const {
  const int position = OrderPosOf(i);
  return position >= 0 && blockOrder_[position] < 0;
}

CVELMBlock* CPlannerPage::AddNewBlock(Plan& plan) {
  CVELMBlock* block = plan.blocks.NewBlock();
  blockOrder_.push_back(block->id);
  RebuildIndex(plan);
  return block;
}

// Only the entry in the page's order goes; the block stays in plan.blocks, which MoveBlock relies
// on when it places the block afterwards.
void CPlannerPage::RemoveBlock(Plan& plan, int i) {
  const int position = OrderPosOf(i);
  if (position < 0) return;
  blockOrder_.erase(blockOrder_.begin() + position);
  RebuildIndex(plan);
}

CAction* CPlannerPage::AddNewAction(Plan& plan, int i) {
  CVELMBlock* block = GetBlock(i);
  if (!block) return nullptr;
  const bool scheduledHere = IsScheduledBlock(i);
  CAction* action = block->AddNewAction(plan.actions);
  // An action added to a block scheduled here is put on the same day or week and committed at
  // once, with no time of its own yet. Otherwise it would lack the schedule that the duration
  // methods read for such blocks.
  if (scheduledHere) {
    if (IsWeekly()) {
      // All seven days from date_ are scheduled uncommitted, and the commitment is then made for
      // the week as a whole.
      for (int k = 0; k < 7; ++k) action->schedule.SetDay(plan, velm::AddDays(date_, k), true, 0, false);
      action->schedule.CommitWeek(plan, date_);
    } else {
      action->schedule.SetDay(plan, date_, true, 0, false);
      action->schedule.CommitDay(date_);
    }
  }
  RebuildIndex(plan);
  return action;
}

void CPlannerPage::RemoveAction(Plan& plan, int i, int j) {
  CVELMBlock* block = GetBlock(i);
  // The action's j-th place as shown can differ from its place in the block's own list, so it is
  // translated before the removal.
  const int position = GetActionPos(i, j);
  if (!block || position < 0) return;
  block->RemoveAction(plan.actions, position);
  RebuildIndex(plan);
}

// Only the page's own blocks can move; a scheduled one belongs elsewhere. Cancelling the dialog
// leaves everything as it was.
bool CPlannerPage::MoveBlock(Plan& plan, velm::MoveBlockDialog& dialog, int i, velm::ProjectBlockTarget* projects) {
  CVELMBlock* block = GetBlock(i);
  if (!block || IsScheduledBlock(i)) return false;
  velm::MoveBlockChoice preset;
  preset.date = date_;
  preset.target = IsWeekly() ? velm::BlockTarget::Weekly : velm::BlockTarget::Daily;
  const auto choice = dialog.AskWhereTo(preset);
  if (!choice) return false;
  // This runs while the block is still on the page; the block then leaves the order before
  // PlaceBlock enters it at its new place.
  BeforeBlockLeaves(*block);
  RemoveBlock(plan, i);
  velm::PlaceBlock(plan, *block, *choice, projects);
  return true;
}

int CPlannerPage::GetScheduledBlockCount(Plan& plan) const {
  int count = 0;
  while (GetScheduledBlock(plan, count)) ++count;
  return count;
}

// Finds the n-th scheduled block that still has something uncommitted here, in blockOrder_ order
// and without the index. With entries 5, -7, -9, -4 and nothing uncommitted in block 9, n = 0
// gives block 7 and n = 1 gives block 4.
CVELMBlock* CPlannerPage::GetScheduledBlock(Plan& plan, int n) const {
  if (n < 0) return nullptr;
  for (const std::int32_t entry : blockOrder_) {
    if (entry >= 0) continue;
    CVELMBlock* block = plan.blocks.FindBlock(velm::BlockIdOfEntry(entry));
    if (!block || block->accomplished) continue;
    const bool open = IsWeekly() ? block->HasUncommittedInWeek(plan.actions, date_)
                                 : block->HasUncommittedOnDay(plan.actions, date_);
    // The count goes down only for open blocks, because n-- is not reached for the others.
    if (open && n-- == 0) return block;
  }
  return nullptr;
}

int CPlannerPage::GetScheduledActionCount(Plan& plan, int n) const {
  int count = 0;
  while (GetScheduledAction(plan, n, count)) ++count;
  return count;
}

// Counts only actions that are not done, are scheduled on this day or week and are not yet
// committed there, so k shifts as actions are committed.
CAction* CPlannerPage::GetScheduledAction(Plan& plan, int n, int k) const {
  const CVELMBlock* block = GetScheduledBlock(plan, n);
  if (!block || k < 0) return nullptr;
  for (int j = 0; j < block->GetActionCount(); ++j) {
    CAction* action = block->GetAction(plan.actions, j);
    if (!action || action->done) continue;
    if (!IsScheduledThere(action->schedule, date_, IsWeekly())) continue;
    if (IsCommittedThere(action->schedule, date_, IsWeekly())) continue;
    if (k-- == 0) return action;
  }
  return nullptr;
}

// Committing can take the block out of the count, after which the same n may mean the next block.
bool CPlannerPage::RunBlockScheduler(Plan& plan, velm::BlockSchedulerDialog& dialog, int n) {
  CVELMBlock* block = GetScheduledBlock(plan, n);
  return block && dialog.RunScheduler(plan, *block, IsWeekly(), date_);
}

std::optional<velm::PopupMenu> CPlannerPage::BlockNumberMenu(int i) const {
  const CVELMBlock* block = GetBlock(i);
  if (!block) return std::nullopt;
  return velm::BuildNumberMenu(GetBlockCount(), i + 1, block->must);
}

// The command carries a number from 1, raised by kMustNumberBase when it is starred. The block
// takes the place of the one now shown at that number, and its must flag follows the star.
void CPlannerPage::ApplyBlockNumber(Plan& plan, int i, int commandId) {
  const bool starred = commandId > velm::kMustNumberBase;
  const int n = starred ? commandId - velm::kMustNumberBase : commandId;
  CVELMBlock* block = GetBlock(i);
  const int from = OrderPosOf(i);
  // Both places are looked up before the order changes, while the index still matches it.
  const int to = OrderPosOf(n - 1);
  if (!block || from < 0 || to < 0) return;
  block->must = starred;
  const std::int32_t entry = blockOrder_[from];
  blockOrder_.erase(blockOrder_.begin() + from);
  // With 5, -7, 9 shown in that order, giving the first block number 3 erases 5 and inserts it at
  // 2, for -7, 9, 5. Giving the last one number 1 yields 9, 5, -7.
  blockOrder_.insert(blockOrder_.begin() + std::min(to, GetOrderCount()), entry);
  RebuildIndex(plan);
}

std::string CPlannerPage::FormatBlockNumber(int i) const {
  const CVELMBlock* block = GetBlock(i);
  return block ? velm::FormatNumberText(i + 1, block->must) : std::string();
}

std::string CPlannerPage::FormatActionNumber(int i, int j) const {
  const CAction* action = GetAction(i, j);
  return action ? action->FormatNumber() : std::string();
}

// The page's own block shows its default duration, a scheduled one the time it has on this day or
// week. The other duration methods choose in the same way.
std::string CPlannerPage::FormatBlockDuration(int i) const {
  const CVELMBlock* block = GetBlock(i);
  if (!block) return {};
  if (!IsScheduledBlock(i)) return block->FormatDuration();
  return IsWeekly() ? block->FormatWeekDuration(date_, false) : block->FormatDayDuration(date_, false);
}

std::string CPlannerPage::FormatActionDuration(int i, int j) const {
  const CAction* action = GetAction(i, j);
  if (!action) return {};
  if (!IsScheduledBlock(i)) return action->FormatDuration();
  return IsWeekly() ? action->FormatWeekDuration(date_, false) : action->FormatDayDuration(date_, false);
}

// For the page's own block this changes the default duration; for a scheduled one only the entry
// for this day or week, which stays committed even at zero.
bool CPlannerPage::EditBlockDuration(Plan& plan, velm::DurationDialog& dialog, int i) {
  CVELMBlock* block = GetBlock(i);
  if (!block) return false;
  if (!IsScheduledBlock(i)) return block->EditDuration(dialog);
  if (IsWeekly()) return EditCommittedWeekDuration(plan, block->schedule, dialog, date_);
  return block->EditCommittedDayDuration(plan, dialog, date_);
}

bool CPlannerPage::EditActionDuration(Plan& plan, velm::DurationDialog& dialog, int i, int j) {
  CAction* action = GetAction(i, j);
  if (!action) return false;
  if (!IsScheduledBlock(i)) return action->EditDuration(dialog);
  if (IsWeekly()) return EditCommittedWeekDuration(plan, action->schedule, dialog, date_);
  return action->EditCommittedDayDuration(plan, dialog, date_);
}

TimeSpan CPlannerPage::GetActionDuration(int i, int j) const {
  const CAction* action = GetAction(i, j);
  if (!action) return 0;
  if (!IsScheduledBlock(i)) return action->defaultDuration;
  return IsWeekly() ? WeekEntryDuration(action->schedule, date_) : action->GetDayDuration(date_);
}

CAction* CPlannerPage::AddCaptureItem(CActionStore& actions) {
  CAction* item = actions.NewAction();
  captureItems_.push_back(item->id);
  return item;
}

// Drops the id from the page; the action itself stays in the store.
void CPlannerPage::RemoveCaptureItem(int i) {
  if (i >= 0 && i < GetCaptureItemCount()) captureItems_.erase(captureItems_.begin() + i);
}

CAction* CPlannerPage::GetCaptureItem(CActionStore& actions, int i) const {
  if (i < 0 || i >= GetCaptureItemCount()) return nullptr;
  return actions.FindById(captureItems_[i]);
}

CAction* CPlannerPage::GetCommItem(CActionStore& actions, int i) const {
  if (i < 0 || i >= GetCommItemCount()) return nullptr;
  return actions.FindById(CommListIds()[i]);
}

void CPlannerPage::RemoveCommItem(int i) {
  if (i < 0 || i >= GetCommItemCount()) return;
  // The shown list has the follow-ups first. With two follow-ups, i = 3 is the second entry of
  // commItems_.
  if (i < GetFollowUpCount()) {
    followUps_.erase(followUps_.begin() + i);
  } else {
    commItems_.erase(commItems_.begin() + (i - GetFollowUpCount()));
  }
}

CAction* CPlannerPage::AddCommItem(CActionStore& actions) {
  CAction* item = actions.NewAction();
  commItems_.push_back(item->id);
  return item;
}

void CPlannerPage::AddFollowUpId(std::int32_t id) {
  if (std::find(followUps_.begin(), followUps_.end(), id) == followUps_.end()) followUps_.push_back(id);
}

void CPlannerPage::RemoveFollowUpId(std::int32_t id) { EraseFirst(followUps_, id); }

velm::PopupMenu CPlannerPage::CaptureMenu(const Plan& plan, bool showNickNames, velm::PalmCaptureSource* palm) const {
  return velm::BuildCaptureMenu(plan.blocks, blockOrder_, showNickNames, IsWeekly(), false, palm);
}

velm::PopupMenu CPlannerPage::CommMenu(const Plan& plan, bool showNickNames, bool weekly,
                                       velm::PalmCaptureSource* palm) const {
  return velm::BuildCaptureMenu(plan.blocks, blockOrder_, showNickNames, weekly, true, palm);
}

// Builds a fresh list on each call, so changing the result does not touch the page. GetCommItem
// and RemoveCommItem depend on this order.
velm::IdList CPlannerPage::CommListIds() const {
  velm::IdList ids = followUps_;
  ids.insert(ids.end(), commItems_.begin(), commItems_.end());
  return ids;
}

void CPlannerPage::RemoveHandledItems(CActionStore& actions, bool commList) {
  const auto handled = [&actions](std::int32_t id) {
    const CAction* item = actions.FindById(id);
    // An id whose action is not found is kept, not treated as handled.
    return item && item->handled;
  };
  if (commList) {
    std::erase_if(followUps_, handled);
    std::erase_if(commItems_, handled);
  } else {
    std::erase_if(captureItems_, handled);
  }
}

// Merges an older separate list of scheduled ids into the order, slot by slot. From 4, 0, 6 an
// empty order becomes -4, 0, -6; a slot that was already filled is overwritten.
void CPlannerPage::MigrateScheduledList(const velm::IdList& old) {
  for (std::size_t k = 0; k < old.size(); ++k) {
    const std::int32_t x = old[k];
    // Zero and -1 name no block to move over, and INT32_MIN has no positive counterpart, so
    // negating it would overflow.
    if (x == 0 || x == -1 || x == INT32_MIN) continue;
    if (blockOrder_.size() <= k) blockOrder_.resize(k + 1, 0);
    blockOrder_[k] = -x;
  }
}

void CPlannerPage::ReadBlockOrder(velm::ArchiveReader& archive) {
  const std::size_t count = archive.ReadCount(4);
  // The order only grows: entries already present beyond the count that is read stay in place.
  if (blockOrder_.size() < count) blockOrder_.resize(count, 0);
  for (std::size_t k = 0; k < count; ++k) blockOrder_[k] = archive.ReadInt();
}

void CPlannerPage::TakeOverItems(CPlannerPage& other) {
  const auto append = [](velm::IdList& to, const velm::IdList& from) { to.insert(to.end(), from.begin(), from.end()); };
  append(commItems_, other.commItems_);
  append(followUps_, other.followUps_);
  append(captureItems_, other.captureItems_);
  for (const std::int32_t entry : other.blockOrder_) {
    // A block scheduled on both pages is entered once. Other entries are appended as they are, and
    // the other page keeps its own lists.
    if (entry < 0 && std::find(blockOrder_.begin(), blockOrder_.end(), entry) != blockOrder_.end()) continue;
    blockOrder_.push_back(entry);
  }
}
