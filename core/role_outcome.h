#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/planner_dialogs.h"
#include "platform/archive.h"
#include "platform/dates.h"

namespace velm {

// Text, date and reserved integer 1: the least any layout stores for a role action.
inline constexpr std::size_t kSmallestRoleAction = 9;

}  // namespace velm

// An action of a role outcome on the weekly Roles screens.
struct CRoleAction {
  std::string text;
  velm::Time date = 0;
  std::int32_t reservedInt1 = 0;
  std::int32_t reservedInt2 = 0;
  bool done = false;
  std::int32_t number = -1;
  bool must = false;
  std::int32_t reservedInt3 = 0;
  std::string note;

  // "" without a number, else "2" or "2*".
  std::string FormatNumber() const;

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
};

// An outcome of a week role. A linked outcome stands for the VELM block
// whose id it carries; the Roles and Create screens keep the two in step.
struct CRoleOutcome {
  std::vector<std::unique_ptr<CRoleAction>> actions;
  std::string nickName;
  // Each new action takes it as its reserved integer 2.
  std::int32_t reservedInt1 = 0;
  std::int32_t reservedInt2 = 0;
  bool done = false;
  std::int32_t number = -1;
  bool must = false;
  std::int32_t reservedInt3 = 0;
  std::string text;
  std::string purpose;
  std::int32_t linkedBlockId = -1;
  bool linked = false;
  bool sentToNextWeek = false;

  // A new action numbered by its position.
  CRoleAction& AddAction();
  int GetActionCount() const { return static_cast<int>(actions.size()); }
  CRoleAction* GetActionAt(int i) const;
  // The following actions are numbered by their new positions.
  void RemoveActionAt(int i);
  void SetLinkedBlockId(std::int32_t id) { linkedBlockId = id; }
  std::string FormatNumber() const;

  // Action i's number pop-up; none without the action.
  std::optional<velm::PopupMenu> NumberMenu(int i) const;
  // Action i takes the number its pop-up's command chose.
  void ApplyNumber(int i, int commandId);

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
};
