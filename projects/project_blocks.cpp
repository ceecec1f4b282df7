/*
 * Connects a project to the records it lists by id: blocks in the plan's block list, captures and
 * communications in its action store. An index is a place in an id list, or a place among the must
 * blocks when mustOnly is set, and a lookup gives null when nothing is found. A block added takes
 * the next number and a removal closes the gap, while the records themselves stay in their stores.
 * Capture commands turn listed items into blocks or actions, then take the used ones off both
 * lists.
 */
#include <algorithm>
#include <set>

#include "core/capture_commands.h"
#include "core/numbering.h"
#include "core/plan.h"
#include "projects/project.h"

namespace {

// With mustOnly, i counts down at must blocks alone, because the test short-circuits before the
// decrement for others. For a plain block followed by two must blocks, i = 1 passes the first must
// block and returns the second. Ids without a block are skipped in that mode.
const CVELMBlock* NthBlock(const CBlockList& blocks, const velm::IdList& ids, int i, bool mustOnly) {
  if (i < 0 || i >= static_cast<int>(ids.size())) return nullptr;
  if (!mustOnly) return blocks.FindBlock(ids[i]);
  for (const std::int32_t id : ids) {
    const CVELMBlock* block = blocks.FindBlock(id);
    if (block && block->must && i-- == 0) return block;
  }
  return nullptr;
}

bool IsOpenAccomplishment(const CVELMBlock* block) { return block && block->accomplished && !block->cleared; }

CAction* ListedAction(CActionStore& actions, const velm::IdList& ids, int i) {
  return i >= 0 && i < static_cast<int>(ids.size()) ? actions.FindById(ids[i]) : nullptr;
}

// Only the id goes; the action stays in the store. An index outside the list is ignored.
void RemoveListed(velm::IdList& ids, int i) {
  if (i >= 0 && i < static_cast<int>(ids.size())) ids.erase(ids.begin() + i);
}

// Whether a capture command turns the item into something: a new block, or
// an action of a block that exists. An item no command used stays listed.
bool UsesItem(const CBlockList& blocks, const velm::IdList& blockIds, int commandId) {
  // New outcomes need no existing block, so this command can use an item even in a project without
  // blocks.
  if (commandId == command::kNewOutcomes) return true;
  const int entry = velm::NewActionEntry(commandId);
  // The entry is a place in blockIds. A negative entry, one past the end or an id without a block
  // leaves the item unused.
  return entry >= 0 && entry < static_cast<int>(blockIds.size()) && blocks.FindBlock(blockIds[entry]);
}

}  // namespace

// The number is taken before the id is appended, so a fourth block gets 3 + 1 = 4. If the store
// gives no block, the project is left unchanged.
CVELMBlock* CVELMProject::AddNewBlock(CBlockList& blocks, bool must) {
  CVELMBlock* block = blocks.NewBlock();
  if (!block) return nullptr;
  block->projectId = id;
  block->number = static_cast<std::int32_t>(blockIds.size()) + 1;
  block->must = must;
  block->keyResult = false;
  blockIds.push_back(block->id);
  return block;
}

// Unlike AddNewBlock this leaves the must and key result flags alone. The block should not be
// listed here yet, since its id is appended without a search.
void CVELMProject::AddBlock(CBlockList& blocks, std::int32_t blockId) {
  CVELMBlock* block = blocks.FindBlock(blockId);
  if (!block) return;
  block->projectId = id;
  block->number = static_cast<std::int32_t>(blockIds.size()) + 1;
  blockIds.push_back(blockId);
}

// Without mustOnly the ids are counted, including one whose block cannot be found, so a caller
// looping to this count still has to check GetBlock for null.
int CVELMProject::GetBlockCount(const CBlockList& blocks, bool mustOnly) const {
  if (!mustOnly) return static_cast<int>(blockIds.size());
  return static_cast<int>(std::count_if(blockIds.begin(), blockIds.end(), [&blocks](std::int32_t blockId) {
    const CVELMBlock* block = blocks.FindBlock(blockId);
    return block && block->must;
  }));
}

const CVELMBlock* CVELMProject::GetBlock(const CBlockList& blocks, int i, bool mustOnly) const {
  return NthBlock(blocks, blockIds, i, mustOnly);
}

// Finds the block through the shared read-only search, then looks it up again by id for a pointer
// that can be changed. Both overloads thus count must blocks the same way.
CVELMBlock* CVELMProject::GetBlock(CBlockList& blocks, int i, bool mustOnly) const {
  const CVELMBlock* block = NthBlock(blocks, blockIds, i, mustOnly);
  return block ? blocks.FindBlock(block->id) : nullptr;
}

// Compares numbers rather than places: taking out number 2 of 1, 2, 3, 4 turns 3 and 4 into 2 and
// 3. The removed block's own fields are not touched.
void CVELMProject::RemoveBlockAt(CBlockList& blocks, int i) {
  if (i < 0 || i >= static_cast<int>(blockIds.size())) return;
  const CVELMBlock* removed = blocks.FindBlock(blockIds[i]);
  blockIds.erase(blockIds.begin() + i);
  // Without the block its number is unknown, so the others cannot be shifted.
  if (!removed) return;
  for (const std::int32_t blockId : blockIds) {
    CVELMBlock* block = blocks.FindBlock(blockId);
    if (block && block->number > removed->number) --block->number;
  }
}

bool CVELMProject::MoveBlock(Plan& plan, velm::MoveBlockDialog& dialog, int i) {
  const CVELMBlock* block = GetBlock(plan.blocks, i, false);
  if (!block) return false;
  velm::MoveBlockChoice preset;
  preset.date = velm::GetToday();
  preset.target = velm::BlockTarget::Project;
  preset.projectId = id;
  // Nothing has changed up to here, so cancelling the dialog leaves the block where it was.
  const auto choice = dialog.AskWhereTo(preset);
  if (!choice) return false;
  // Removal comes before placing because i refers to the list as it stands now, and the block may
  // go back into this same project. The block pointer stays good, as only the id is erased.
  RemoveBlockAt(plan.blocks, i);
  ProjectBlockPlacement projects(plan.projects, plan.blocks);
  velm::PlaceBlock(plan, *block, *choice, &projects);
  return true;
}

std::optional<velm::PopupMenu> CVELMProject::BlockNumberMenu(const CBlockList& blocks, int i, bool mustOnly) const {
  const CVELMBlock* block = GetBlock(blocks, i, mustOnly);
  if (!block) return std::nullopt;
  // The menu covers all the project's blocks even when i counts must blocks only, because numbers
  // run over the whole project.
  return velm::BuildNumberMenu(GetBlockCount(blocks, false), block->number, block->must, mustOnly);
}

void CVELMProject::ApplyBlockNumber(CBlockList& blocks, int i, int commandId, bool mustOnly) {
  const CVELMBlock* block = GetBlock(blocks, i, mustOnly);
  // Must numbers arrive with kMustNumberBase added, so 3 and kMustNumberBase + 3 both mean number
  // 3. The decoded number serves the range check only; ApplyNumber gets the command as it came.
  const int number = commandId > velm::kMustNumberBase ? commandId - velm::kMustNumberBase : commandId;
  if (!block || number < 1 || number > static_cast<int>(blockIds.size())) return;
  blocks.ApplyNumber(commandId, block->id, blockIds);
}

bool CVELMProject::HasKeyResult(const CBlockList& blocks) const { return GetKeyResultCount(blocks) > 0; }

int CVELMProject::GetKeyResultCount(const CBlockList& blocks) const {
  return static_cast<int>(std::count_if(blockIds.begin(), blockIds.end(), [&blocks](std::int32_t blockId) {
    const CVELMBlock* block = blocks.FindBlock(blockId);
    return block && block->keyResult;
  }));
}

// Writes to the plan at index 0, whichever week is shown. Block and week are both checked before a
// section is added, so a failure leaves no empty section. Three actions with one done give two
// lines.
void CVELMProject::CopyBlockToGamePlan(const CBlockList& blocks, const CActionStore& actions, int blockIndex) {
  const CVELMBlock* block = GetBlock(blocks, blockIndex, false);
  CGamePlan* firstWeek = GetGamePlan(0);
  if (!block || !firstWeek) return;
  CGamePlanSection* section = firstWeek->AddSection();
  section->name = block->outcome;
  for (int i = 0; i < block->GetActionCount(); ++i) {
    const CAction* action = block->GetAction(actions, i);
    if (action && !action->done) section->AddLine()->text = action->text;
  }
}

int CVELMProject::GetAccomplishmentCount(const CBlockList& blocks) const {
  return static_cast<int>(std::count_if(blockIds.begin(), blockIds.end(), [&blocks](std::int32_t blockId) {
    return IsOpenAccomplishment(blocks.FindBlock(blockId));
  }));
}

// Here i counts open accomplishments, not places in blockIds, and matches the range of
// GetAccomplishmentCount.
CVELMBlock* CVELMProject::GetAccomplishment(CBlockList& blocks, int i) const {
  if (i < 0) return nullptr;
  for (const std::int32_t blockId : blockIds) {
    CVELMBlock* block = blocks.FindBlock(blockId);
    if (IsOpenAccomplishment(block) && i-- == 0) return block;
  }
  return nullptr;
}

// The accomplished flag stays set; only cleared changes, after which GetAccomplishmentCount gives
// 0. The method can be const because it alters the blocks and not the project.
void CVELMProject::ClearAccomplishments(CBlockList& blocks) const {
  for (const std::int32_t blockId : blockIds) {
    CVELMBlock* block = blocks.FindBlock(blockId);
    if (block && block->accomplished) block->cleared = true;
  }
}

// The id is listed only when the store delivered an action, so callers can get null with the list
// unchanged.
CAction* CVELMProject::AddCapture(CActionStore& actions) {
  CAction* action = actions.NewAction();
  if (action) captureIds.push_back(action->id);
  return action;
}

CAction* CVELMProject::GetCapture(CActionStore& actions, int i) const { return ListedAction(actions, captureIds, i); }
void CVELMProject::RemoveCaptureAt(int i) { RemoveListed(captureIds, i); }

CAction* CVELMProject::AddCommunication(CActionStore& actions) {
  CAction* action = actions.NewAction();
  if (action) communicationIds.push_back(action->id);
  return action;
}

CAction* CVELMProject::GetCommunication(CActionStore& actions, int i) const {
  return ListedAction(actions, communicationIds, i);
}
void CVELMProject::RemoveCommunicationAt(int i) { RemoveListed(communicationIds, i); }

velm::PopupMenu CVELMProject::CaptureMenu(const CBlockList& blocks, bool showNickNames,
                                          velm::PalmCaptureSource* palm) const {
  return velm::BuildCaptureMenu(blocks, blockIds, showNickNames, false, true, palm);
}

// An action selected twice, or listed in both columns, is used once, since its id is in the
// handled set by the second time. Cells of other columns, items not found and items the command
// cannot use are passed over and stay listed.
int CVELMProject::DoCaptureCommand(Plan& plan, const std::vector<velm::CaptureCell>& selection, int commandId) {
  std::set<std::int32_t> handled;
  for (const velm::CaptureCell& cell : selection) {
    if (cell.column != 0 && cell.column != 1) continue;
    CAction* item = cell.column == 0 ? GetCapture(plan.actions, cell.item) : GetCommunication(plan.actions, cell.item);
    if (!item || handled.contains(item->id) || !UsesItem(plan.blocks, blockIds, commandId)) continue;
    velm::DoCaptureCommand(plan, item, &blockIds, commandId, false, nullptr, id);
    item->handled = true;
    handled.insert(item->id);
  }
  // Ids are dropped only after the loop because the selection holds indexes. With captures 0 and 2
  // selected, erasing 0 at once would make index 2 point to what was item 3.
  const auto wasHandled = [&handled](std::int32_t actionId) { return handled.contains(actionId); };
  std::erase_if(captureIds, wasHandled);
  std::erase_if(communicationIds, wasHandled);
  return GetCommunicationCount();
}
