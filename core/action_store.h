#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/action.h"
#include "core/planner_dialogs.h"
#include "core/records_by_id.h"
#include "platform/archive.h"

// Every action of the plan. Ids are handed out from 1, never reused, and an
// action stays here until the plan is cleared: lists drop only its id.
class CActionStore {
 public:
  CAction* NewAction();
  CAction* FindById(std::int32_t id);
  const CAction* FindById(std::int32_t id) const;
  std::int32_t GetNextId() const { return nextId_; }
  int GetCount() const { return static_cast<int>(actions_.size()); }
  void RemoveAll();

  // The priority pop-up; returns the chosen command (0 for none).
  static int TrackNumberMenu(velm::PopupMenuTracker& menus, int count, int current, bool must, velm::MenuPoint at);
  // Gives the action the number of a pop-up command within ids and re-sorts
  // ids by number.
  void ApplyNumber(int commandId, std::int32_t actionId, velm::IdList& ids);
  void SortIdsByNumber(velm::IdList& ids);

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift);

 private:
  RecordsById<CAction> actions_;
  std::int32_t nextId_ = 1;
};
