/*
 * Owns the plan's actions and hands out their ids from one counter, which is saved after the
 * records and restored with them. Numbering and sorting are left to the shared helpers, which get
 * a lookup into this store and so work on plain id lists.
 */
#include "core/action_store.h"

#include <algorithm>

#include "core/numbering.h"

CAction* CActionStore::NewAction() {
  return actions_.Add([this](CAction& action) { action.id = nextId_++; });
}

CAction* CActionStore::FindById(std::int32_t id) { return actions_.Find(id); }

const CAction* CActionStore::FindById(std::int32_t id) const { return actions_.Find(id); }

// The counter restarts at 1, so an id still held in some list would name a different action once
// new ones are added.
void CActionStore::RemoveAll() {
  actions_.Clear();
  nextId_ = 1;
}

int CActionStore::TrackNumberMenu(velm::PopupMenuTracker& menus, int count, int current, bool must,
                                  velm::MenuPoint at) {
  return menus.TrackPopup(velm::BuildNumberMenu(count, current, must), at);
}

void CActionStore::ApplyNumber(int commandId, std::int32_t actionId, velm::IdList& ids) {
  velm::ApplyNumber(commandId, actionId, ids, [this](std::int32_t id) { return FindById(id); });
}

void CActionStore::SortIdsByNumber(velm::IdList& ids) {
  velm::SortIdsByNumber(ids, [this](std::int32_t id) { return FindById(id); });
}

void CActionStore::Save(velm::ArchiveWriter& archive) const {
  archive.WriteCount(actions_.size());
  actions_.ForEach([&archive](const CAction& action) { action.Save(archive); });
  archive.WriteInt(nextId_);
}

// Records are added to those already present; clearing the store first is up to the caller.
void CActionStore::Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift) {
  // The smallest action any layout stores: ten 4-byte fields and three empty texts.
  constexpr std::size_t kSmallestAction = 43;
  const std::size_t count = archive.ReadCount(kSmallestAction);
  actions_.Reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    actions_.Add([&](CAction& action) { action.Load(archive, version, shift); });
  }
  nextId_ = archive.ReadInt();
}
