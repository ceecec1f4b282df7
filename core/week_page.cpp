/*
 * Keeps a week's roles and finds its accomplished blocks, beside the lists it takes from the
 * planner page. Roles own their outcomes, and an outcome refers to a block by id, so lookups scan
 * the roles in order. The accomplishment methods read the block index, which must be current. Save
 * and Load share one field order, with Load also taking older versions.
 */
#include "core/week_page.h"

#include <algorithm>

#include "core/block_list.h"

using velm::ArchiveReader;
using velm::ArchiveWriter;

namespace {

// The oldest layout of a role: title, action count, text, date, reserved integer.
constexpr std::size_t kSmallestRole = 14;

}  // namespace

CWeekRole& CWeekPage::AddRole() { return *roles_.emplace_back(std::make_unique<CWeekRole>()); }

void CWeekPage::RemoveRoleAt(int i) {
  if (GetRoleAt(i)) roles_.erase(roles_.begin() + i);
}

// An id of -1 would match an outcome that AddCopyOfRole left without a block.
CRoleOutcome* CWeekPage::FindRoleOutcomeByBlockId(std::int32_t blockId) const {
  for (const auto& role : roles_) {
    for (const auto& outcome : role->outcomes) {
      if (outcome->linkedBlockId == blockId) return outcome.get();
    }
  }
  return nullptr;
}

void CWeekPage::RemoveRoleOutcomeByBlockId(std::int32_t blockId) {
  for (int r = 0; r < GetRoleCount(); ++r) {
    CWeekRole& role = *roles_[r];
    for (int k = 0; k < role.GetOutcomeCount(); ++k) {
      if (role.outcomes[k]->linkedBlockId != blockId) continue;
      role.RemoveOutcomeAt(k);
      // A role that held nothing but this outcome goes with it.
      if (role.title.empty() && role.outcomes.empty()) RemoveRoleAt(r);
      // The loops must end here: the role reference may be gone by now, and only the first match
      // is to be removed.
      return;
    }
  }
}

int CWeekPage::GetAccomplishedCount() const {
  int count = 0;
  while (GetAccomplishedBlock(count)) ++count;
  return count;
}

// Counts n down over the accomplished blocks not yet cleared: if blocks 0, 2 and 3 are
// accomplished and 2 is cleared, n = 1 gives block 3.
CVELMBlock* CWeekPage::GetAccomplishedBlock(int n) const {
  if (n < 0) return nullptr;
  for (int i = 0; i < GetBlockCount(); ++i) {
    CVELMBlock* block = GetBlock(i);
    if (block->accomplished && !block->cleared && n-- == 0) return block;
  }
  return nullptr;
}

void CWeekPage::ClearAccomplishments() {
  for (int i = 0; i < GetBlockCount(); ++i) {
    CVELMBlock* block = GetBlock(i);
    if (block->accomplished) block->cleared = true;
  }
}

void CWeekPage::TakeOver(CWeekPage& other) {
  TakeOverItems(other);
  for (auto& role : other.roles_) roles_.push_back(std::move(role));
  // The moves left null pointers behind, which must not stay in the list.
  other.roles_.clear();
}

void CWeekPage::Save(ArchiveWriter& archive) const {
  archive.WriteTime(GetDate());
  archive.WriteIdList(commItems_);
  archive.WriteIdList(followUps_);
  archive.WriteIdList(captureItems_);
  archive.WriteCount(roles_.size());
  for (const auto& role : roles_) role->Save(archive);
  archive.WriteCount(blockOrder_.size());
  for (const std::int32_t entry : blockOrder_) archive.WriteInt(entry);
}

void CWeekPage::Load(ArchiveReader& archive, int version, velm::TimeSpan shift) {
  const velm::Time stored = archive.ReadTime();
  commItems_ = archive.ReadIdList();
  if (version >= 110) followUps_ = archive.ReadIdList();
  captureItems_ = archive.ReadIdList();
  // Version 110 has one more list here; it is read and dropped to reach the role count.
  if (version == 110) archive.ReadIdList();
  if (version >= 120 && version <= 140) MigrateScheduledList(archive.ReadIdList());
  const std::size_t roleCount = archive.ReadCount(kSmallestRole);
  for (std::size_t k = 0; k < roleCount; ++k) AddRole().Load(archive, version);
  ReadBlockOrder(archive);
  // Weeks are kept by their calendar Sunday, whatever daylight saving did
  // to the key the file's writer computed.
  SetDate(archive.weekKeys()(stored + shift));
  if (GetDate() != stored) archive.NoteChanged();
}
