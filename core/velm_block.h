#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/planned_item.h"
#include "core/popup_menu.h"
#include "core/schedule.h"
#include "platform/archive.h"
#include "platform/dates.h"

class CAction;
class CActionStore;
struct Plan;

// The planning unit: one outcome with its purpose, role and the ordered ids
// of the actions that reach it (the actions live in the action store).
class CVELMBlock : public PlannedItem<CVELMBlock> {
 public:
  CVELMBlock() : schedule(*this) {}
  CVELMBlock(const CVELMBlock&) = delete;
  CVELMBlock& operator=(const CVELMBlock&) = delete;

  std::string numberedNickLabel;
  std::string nickName;
  std::string numberedFullLabel;
  // Not stored: the text a grid shows for the outcome column.
  std::string displayText;
  std::int32_t id = 0;
  std::int32_t projectId = -1;
  // Stored and moved by the time-zone shift; nothing else uses it.
  velm::Time reservedDate = 0;
  bool accomplished = false;
  std::string role;
  std::string leverage;
  velm::Time byWhen = 0;
  bool hasDate = false;
  velm::TimeSpan defaultDuration = 0;
  std::int32_t number = -1;
  bool must = false;
  std::int32_t reservedInt = 0;
  bool cleared = false;
  std::string resources;
  CSchedule schedule;
  std::string outcome;
  std::string purpose;
  velm::IdList actionIds;
  bool keyResult = false;
  // Not stored: the weekly Create screen scrolls the flagged block into view.
  bool reveal = false;
  bool sentToNextWeek = false;
  bool pFlag = false;

  int GetActionCount() const { return static_cast<int>(actionIds.size()); }
  CAction* GetAction(CActionStore& actions, int i) const;
  const CAction* GetAction(const CActionStore& actions, int i) const;
  CAction* AddNewAction(CActionStore& actions);
  // Makes an existing action the block's last one.
  void InsertAction(CAction* action);
  // Drops entry i and closes the gap in the numbers; the action stays in the store.
  void RemoveAction(CActionStore& actions, int i);
  // The actions listed take this block as their owner; true when one of
  // them named another.
  bool SetActionOwners(CActionStore& actions) const;
  // Action i's number pop-up; none without the action.
  std::optional<velm::PopupMenu> ActionNumberMenu(const CActionStore& actions, int i) const;
  // Action i takes the number its pop-up's command chose.
  void ApplyActionNumber(CActionStore& actions, int i, int commandId);
  void MarkCommittedActions(CActionStore& actions, bool weekly, velm::Time date) const;

  // The block's schedule or any of its actions' schedules.
  bool IsScheduledOnDeep(const CActionStore& actions, velm::Time day) const;
  bool IsPlannedInWeekDeep(const CActionStore& actions, velm::Time date) const;
  // The block's own schedule only.
  bool IsCommittedOn(velm::Time day) const { return schedule.IsCommittedOn(day); }
  bool IsCommittedInWeek(velm::Time date) const { return schedule.IsCommittedInWeek(date); }
  bool HasUncommittedOnDay(const CActionStore& actions, velm::Time day) const;
  bool HasUncommittedInWeek(const CActionStore& actions, velm::Time date) const;
  // After blocks arrive from a file: puts them on the days and weeks their
  // schedules name.
  void RefreshScheduleLinks(Plan& plan) const;

  // The plan file's form.
  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift);
  // Block and project files: the actions in full, given fresh ids on reading.
  void SaveWithActions(velm::ArchiveWriter& archive, const CActionStore& actions) const;
  void LoadWithActions(velm::ArchiveReader& archive, int version, CActionStore& actions);

 private:
  // The fields from the reserved date to the purpose, alike in both forms.
  void SaveTexts(velm::ArchiveWriter& archive) const;
};
