#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/planner_dialogs.h"
#include "core/role_outcome.h"
#include "platform/archive.h"
#include "platform/dates.h"

// A row of the weekly Roles screens: a title, usually a ZUVI category, and
// the role's outcomes, each with its actions.
struct CWeekRole {
  // Set in roles of files before 1.4.6 that continued the role above; such
  // a role loads without its title.
  std::int32_t continuation = 0;
  std::string title;
  // Actions of the role layout before 1.4.6: kept, stored and found, not shown.
  std::vector<std::unique_ptr<CRoleAction>> legacyActions;
  std::string text;
  std::string shortText;
  velm::Time date = 0;
  std::int32_t reservedInt1 = 0;
  std::string purpose;
  std::int32_t reservedInt2 = 0;
  std::vector<std::unique_ptr<CRoleOutcome>> outcomes;
  std::int32_t key = -1;
  std::int32_t reservedInt3 = 0;
  // The ZUVI category the role is named after (screen 702/703/704 and the
  // category id); they pick the role's outcome list. -1, -1 for none.
  std::int32_t outcomeListKeyA = -1;
  std::int32_t outcomeListKeyB = -1;

  // A new outcome numbered with the new count.
  CRoleOutcome& AddOutcome();
  void AppendOutcome(std::unique_ptr<CRoleOutcome> outcome);
  int GetOutcomeCount() const { return static_cast<int>(outcomes.size()); }
  CRoleOutcome* GetOutcomeAt(int i) const;
  // The following outcomes are numbered by their new positions; the removed
  // outcome is handed back unless it is deleted.
  std::unique_ptr<CRoleOutcome> RemoveOutcomeAt(int i);
  int GetActionCount() const { return static_cast<int>(legacyActions.size()); }
  CRoleAction* GetActionAt(int i) const;

  // Outcome i's number pop-up; none without the outcome.
  std::optional<velm::PopupMenu> NumberMenu(int i) const;
  // Outcome i takes the number its pop-up's command chose.
  void ApplyNumber(int i, int commandId);

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);

 private:
  void LoadSingleOutcomeLayout(velm::ArchiveReader& archive, int version);
};
