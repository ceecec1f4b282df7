/*
 * Keeps a block's list of action ids in step with the actions themselves, which are looked up in
 * the store on each use, and reads and writes the block in two file forms. An id that finds no
 * action is passed over by the loops here. Committed and scheduled questions combine the block's
 * own schedule with those of its actions. The plan form stores just the action ids, while the
 * block form stores the actions in full and gives them new ids on reading.
 */
#include "core/velm_block.h"

#include <algorithm>

#include "core/action.h"
#include "core/action_store.h"
#include "core/duration_format.h"
#include "core/file_header.h"
#include "core/numbering.h"
#include "core/plan.h"
#include "platform/clock.h"

using velm::ArchiveReader;
using velm::ArchiveWriter;
using velm::Time;
using velm::TimeSpan;

// Gives nullptr both for an index out of range and for an id the store does not find, so callers
// need one check for either case.
CAction* CVELMBlock::GetAction(CActionStore& actions, int i) const {
  if (i < 0 || i >= GetActionCount()) return nullptr;
  return actions.FindById(actionIds[i]);
}

const CAction* CVELMBlock::GetAction(const CActionStore& actions, int i) const {
  if (i < 0 || i >= GetActionCount()) return nullptr;
  return actions.FindById(actionIds[i]);
}

CAction* CVELMBlock::AddNewAction(CActionStore& actions) {
  CAction* action = actions.NewAction();
  InsertAction(action);
  return action;
}

// Other blocks' lists are left untouched: an action moved from another block has to be taken out
// of that block's list separately.
void CVELMBlock::InsertAction(CAction* action) {
  if (!action) return;
  action->ownerBlockId = id;
  // Taken before the id is appended: with two ids in the list the new action gets number 3.
  action->number = GetActionCount() + 1;
  actionIds.push_back(action->id);
}

void CVELMBlock::RemoveAction(CActionStore& actions, int i) {
  const CAction* removed = GetAction(actions, i);
  if (!removed) return;
  // The gap is closed by number, not by list position, so it also works when the two orders
  // differ. Removing the action numbered 2 from 1, 2, 3 leaves 1 alone and turns 3 into 2.
  const std::int32_t removedNumber = removed->number;
  actionIds.erase(actionIds.begin() + i);
  for (const std::int32_t each : actionIds) {
    CAction* action = actions.FindById(each);
    if (action && action->number > removedNumber) --action->number;
  }
}

bool CVELMBlock::SetActionOwners(CActionStore& actions) const {
  bool changed = false;
  for (const std::int32_t each : actionIds) {
    CAction* action = actions.FindById(each);
    if (!action) continue;
    // The old owner has to be compared before the next line overwrites it. Once changed is true
    // the comparison is skipped, but the assignment still runs for the remaining actions.
    changed = changed || action->ownerBlockId != id;
    action->ownerBlockId = id;
  }
  return changed;
}

std::optional<velm::PopupMenu> CVELMBlock::ActionNumberMenu(const CActionStore& actions, int i) const {
  const CAction* action = GetAction(actions, i);
  if (!action) return std::nullopt;
  return velm::BuildNumberMenu(GetActionCount(), action->number, action->must);
}

void CVELMBlock::ApplyActionNumber(CActionStore& actions, int i, int commandId) {
  // ApplyNumber is handed the id at i, so the index is checked before the list is read.
  if (i < 0 || i >= GetActionCount()) return;
  actions.ApplyNumber(commandId, actionIds[i], actionIds);
}

void CVELMBlock::MarkCommittedActions(CActionStore& actions, bool weekly, Time date) const {
  for (const std::int32_t each : actionIds) {
    if (CAction* action = actions.FindById(each)) {
      // Written for both outcomes, so an action selected earlier loses its selection when it is
      // not committed in the period asked for.
      action->selected = weekly ? action->schedule.IsCommittedInWeek(date) : action->schedule.IsCommittedOn(date);
    }
  }
}

namespace {

// Stops at the first action that passes the test; an empty list gives false.
template <class Test>
bool AnyAction(const CVELMBlock& block, const CActionStore& actions, Test test) {
  return std::any_of(block.actionIds.begin(), block.actionIds.end(), [&](std::int32_t id) {
    const CAction* action = actions.FindById(id);
    return action && test(*action);
  });
}

bool UncommittedOn(const CSchedule& schedule, Time day) {
  return schedule.IsScheduledOn(day) && !schedule.IsCommittedOn(day);
}

bool UncommittedInWeek(const CSchedule& schedule, Time date) {
  return schedule.IsPlannedInWeek(date) && !schedule.IsCommittedInWeek(date);
}

}  // namespace

bool CVELMBlock::IsScheduledOnDeep(const CActionStore& actions, Time day) const {
  return schedule.IsScheduledOn(day) ||
         AnyAction(*this, actions, [day](const CAction& a) { return a.schedule.IsScheduledOn(day); });
}

bool CVELMBlock::IsPlannedInWeekDeep(const CActionStore& actions, Time date) const {
  return schedule.IsPlannedInWeek(date) ||
         AnyAction(*this, actions, [date](const CAction& a) { return a.schedule.IsPlannedInWeek(date); });
}

bool CVELMBlock::HasUncommittedOnDay(const CActionStore& actions, Time day) const {
  // Actions already done no longer count as uncommitted for the day, whereas the block's own
  // schedule counts whatever its accomplished flag says.
  return UncommittedOn(schedule, day) ||
         AnyAction(*this, actions, [day](const CAction& a) { return !a.done && UncommittedOn(a.schedule, day); });
}

bool CVELMBlock::HasUncommittedInWeek(const CActionStore& actions, Time date) const {
  return UncommittedInWeek(schedule, date) ||
         AnyAction(*this, actions, [date](const CAction& a) { return UncommittedInWeek(a.schedule, date); });
}

// The actions are found through plan.actions, so they must be in the store before this runs; the
// schedules of those not found are not linked.
void CVELMBlock::RefreshScheduleLinks(Plan& plan) const {
  schedule.UpdateAllLists(plan);
  for (const std::int32_t each : actionIds) {
    if (const CAction* action = plan.actions.FindById(each)) action->schedule.UpdateAllLists(plan);
  }
}

// The order of these writes is the file layout. Load and LoadWithActions each read the same
// sequence field by field, so a change here has to be made in both.
void CVELMBlock::SaveTexts(ArchiveWriter& archive) const {
  archive.WriteTime(reservedDate);
  archive.WriteBool(accomplished);
  archive.WriteString(role);
  archive.WriteString(leverage);
  archive.WriteTime(byWhen);
  archive.WriteBool(hasDate);
  archive.WriteSpan(defaultDuration);
  archive.WriteInt(number);
  archive.WriteBool(must);
  archive.WriteInt(reservedInt);
  archive.WriteBool(cleared);
  archive.WriteString(resources);
  schedule.Save(archive);
  archive.WriteString(outcome);
  archive.WriteString(purpose);
}

void CVELMBlock::Save(ArchiveWriter& archive) const {
  archive.WriteInt(id);
  archive.WriteInt(projectId);
  SaveTexts(archive);
  archive.WriteString(nickName);
  archive.WriteString(numberedFullLabel);
  archive.WriteString(numberedNickLabel);
  archive.WriteBool(keyResult);
  archive.WriteIdList(actionIds);
  archive.WriteBool(sentToNextWeek);
  archive.WriteBool(pFlag);
}

void CVELMBlock::Load(ArchiveReader& archive, int version, TimeSpan shift) {
  id = archive.ReadInt();
  const std::int32_t storedProject = archive.ReadInt();
  // The integer is read in every version to keep the archive in position, but below 120 its value
  // is dropped and projectId stays as it was, -1 in a new block.
  if (version >= 120) projectId = storedProject;
  reservedDate = archive.ReadTime();
  accomplished = archive.ReadBool();
  role = velm::ReadText(archive, version);
  leverage = velm::ReadText(archive, version);
  byWhen = archive.ReadTime();
  hasDate = archive.ReadBool();
  defaultDuration = archive.ReadSpan();
  number = archive.ReadInt();
  must = archive.ReadBool();
  reservedInt = archive.ReadInt();
  if (version >= 110) cleared = archive.ReadBool();
  // The old day times lie between the cleared flag and the resources, so they have to be skipped
  // exactly here.
  if (version < 120) velm::SkipOldDayTimes(archive);
  resources = velm::ReadText(archive, version);
  schedule.Load(archive, version, shift);
  outcome = velm::ReadText(archive, version);
  purpose = velm::ReadText(archive, version);
  if (version >= 142) {
    nickName = velm::ReadText(archive, version);
    numberedFullLabel = velm::ReadText(archive, version);
    numberedNickLabel = velm::ReadText(archive, version);
    keyResult = archive.ReadBool();
  } else {
    // Files below 142 hold no labels, so the outcome, already read above, serves for all three.
    nickName = numberedFullLabel = numberedNickLabel = outcome;
    keyResult = false;
  }
  actionIds = archive.ReadIdList();
  if (version >= 146) {
    sentToNextWeek = archive.ReadBool();
    pFlag = archive.ReadBool();
  }
  reservedDate += shift;
  // Without hasDate, byWhen is left unshifted. The schedule was given the shift in its own Load
  // and must not be moved again here.
  if (hasDate) byWhen += shift;
}

void CVELMBlock::SaveWithActions(ArchiveWriter& archive, const CActionStore& actions) const {
  SaveTexts(archive);
  // The actions found are gathered first so that the count written matches the actions that
  // follow: three ids of which one finds no action give a count of 2.
  std::vector<const CAction*> written;
  for (const std::int32_t each : actionIds) {
    if (const CAction* action = actions.FindById(each)) written.push_back(action);
  }
  archive.WriteCount(written.size());
  for (const CAction* action : written) action->Save(archive);
  archive.WriteString(nickName);
  archive.WriteString(numberedFullLabel);
  archive.WriteString(numberedNickLabel);
  archive.WriteBool(keyResult);
  archive.WriteBool(pFlag);
}

// This form carries neither the block's id nor its project, so the block must have its own id
// before the call; the new actions take it as their owner. They are appended to actionIds, behind
// any ids already there.
void CVELMBlock::LoadWithActions(ArchiveReader& archive, int version, CActionStore& actions) {
  reservedDate = archive.ReadTime();
  accomplished = archive.ReadBool();
  role = archive.ReadString();
  leverage = archive.ReadString();
  byWhen = archive.ReadTime();
  hasDate = archive.ReadBool();
  defaultDuration = archive.ReadSpan();
  number = archive.ReadInt();
  must = archive.ReadBool();
  reservedInt = archive.ReadInt();
  cleared = archive.ReadBool();
  resources = archive.ReadString();
  schedule.Load(archive, version, 0);
  outcome = archive.ReadString();
  purpose = archive.ReadString();
  constexpr std::size_t kSmallestAction = 43;
  const std::size_t count = archive.ReadCount(kSmallestAction);
  for (std::size_t i = 0; i < count; ++i) {
    CAction* action = AddNewAction(actions);
    // Load overwrites the id with the one from the file, which may already belong to another
    // action in this store. The id that NewAction gave is put back, and it is the one already
    // listed in actionIds.
    const std::int32_t freshId = action->id;
    action->Load(archive, version, 0);
    action->id = freshId;
  }
  // Below 146 nothing is read after the actions, and the labels and both flags keep the values the
  // block had.
  if (version >= 146) {
    nickName = archive.ReadString();
    numberedFullLabel = archive.ReadString();
    numberedNickLabel = archive.ReadString();
    keyResult = archive.ReadBool();
    pFlag = archive.ReadBool();
  }
  // Runs after the actions are loaded, so that an owner read from the file does not remain in
  // them.
  SetActionOwners(actions);
}
