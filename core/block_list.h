#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/planner_dialogs.h"
#include "core/records_by_id.h"
#include "core/velm_block.h"
#include "platform/archive.h"

class CActionStore;

// Every VELM block of the plan. Ids are handed out from 1 and never reused;
// a block stays here until the plan is cleared, whatever lists drop its id.
class CBlockList {
 public:
  CVELMBlock* NewBlock();
  CVELMBlock* FindBlock(std::int32_t id);
  const CVELMBlock* FindBlock(std::int32_t id) const;
  int GetCount() const { return static_cast<int>(blocks_.size()); }
  std::int32_t GetNextId() const { return nextId_; }
  void RemoveAll();

  // The block priority pop-up; with grayPlain only the starred numbers can
  // be chosen. Returns the chosen command (0 for none).
  static int TrackNumberMenu(velm::PopupMenuTracker& menus, int count, int current, bool must, velm::MenuPoint at,
                             bool grayPlain);
  void ApplyNumber(int commandId, std::int32_t blockId, velm::IdList& ids);
  void SortIdsByNumber(velm::IdList& ids);

  void Save(velm::ArchiveWriter& archive) const;
  // The actions are read first; each block then claims its own.
  void Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift, CActionStore& actions);

 private:
  RecordsById<CVELMBlock> blocks_;
  std::int32_t nextId_ = 1;
};
