/*
 * Owns the plan's blocks and numbers them from its own id counter, separate from that of the
 * actions. Priority menus, numbering and sorting go through the shared helpers, with FindBlock as
 * the lookup. Loading needs the action store already filled, because each block is matched with
 * its actions as soon as it is read.
 */
#include "core/block_list.h"

#include <algorithm>

#include "core/numbering.h"

CVELMBlock* CBlockList::NewBlock() {
  return blocks_.Add([this](CVELMBlock& block) { block.id = nextId_++; });
}

CVELMBlock* CBlockList::FindBlock(std::int32_t id) { return blocks_.Find(id); }

const CVELMBlock* CBlockList::FindBlock(std::int32_t id) const { return blocks_.Find(id); }

void CBlockList::RemoveAll() {
  blocks_.Clear();
  nextId_ = 1;
}

int CBlockList::TrackNumberMenu(velm::PopupMenuTracker& menus, int count, int current, bool must, velm::MenuPoint at,
                                bool grayPlain) {
  return menus.TrackPopup(velm::BuildNumberMenu(count, current, must, grayPlain), at);
}

void CBlockList::ApplyNumber(int commandId, std::int32_t blockId, velm::IdList& ids) {
  velm::ApplyNumber(commandId, blockId, ids, [this](std::int32_t id) { return FindBlock(id); });
}

void CBlockList::SortIdsByNumber(velm::IdList& ids) {
  velm::SortIdsByNumber(ids, [this](std::int32_t id) { return FindBlock(id); });
}

void CBlockList::Save(velm::ArchiveWriter& archive) const {
  archive.WriteCount(blocks_.size());
  blocks_.ForEach([&archive](const CVELMBlock& block) { block.Save(archive); });
  archive.WriteInt(nextId_);
}

void CBlockList::Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift, CActionStore& actions) {
  // The smallest block any layout stores: fifteen 4-byte fields and six empty texts.
  constexpr std::size_t kSmallestBlock = 61;
  const std::size_t count = archive.ReadCount(kSmallestBlock);
  blocks_.Reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    blocks_.Add([&](CVELMBlock& block) {
      block.Load(archive, version, shift);
      // When setting the owners reports a change, the archive is told, since the plan in memory
      // then differs from what was read.
      if (block.SetActionOwners(actions)) archive.NoteChanged();
    });
  }
  // The counter is taken from the archive, not worked out from the loaded ids, so numbering goes
  // on where the saved plan left off.
  nextId_ = archive.ReadInt();
}
