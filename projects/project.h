#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/palm_capture_source.h"
#include "core/planner_dialogs.h"
#include "core/popup_menu.h"
#include "platform/archive.h"
#include "platform/dates.h"
#include "projects/game_plan.h"
#include "projects/numbered_entries.h"

class CAction;
class CActionStore;
class CBlockList;
class CVELMBlock;
struct Plan;

namespace velm {

// A selected cell of the project Capture grid: column 0 lists the captured
// items, column 1 the communication items.
struct CaptureCell {
  int section = 0;
  int item = 0;
  int column = 0;
};

}  // namespace velm

// One project of the plan: its name, start Sunday and weeks, the must
// outcome it serves, its outcome and purpose, flash report, the ids of its
// blocks, captures and communications (the records live in the plan's
// stores) and one game plan per week.
class CVELMProject {
 public:
  CVELMProject();
  CVELMProject(const CVELMProject&) = delete;
  CVELMProject& operator=(const CVELMProject&) = delete;

  std::int32_t id = -1;
  std::string name;
  // 1..156 once the project dialog has set it.
  std::int32_t weeks = -1;
  // The project's first day, a Sunday.
  velm::Time start = 0;
  std::string flashReport;
  // When the flash report was last changed.
  velm::Time flashReportTime;
  std::string ultimateOutcome;
  std::string ultimatePurpose;
  velm::IdList communicationIds;
  velm::IdList captureIds;
  velm::IdList blockIds;
  std::int32_t areaId = -1;
  std::int32_t categoryId = -1;
  std::int32_t mustOutcomeId = -1;
  std::int32_t keyResultAreaId = -1;

  std::string GetName() const { return name; }

  // Blocks, in project order; with mustOnly only those flagged as must outcomes count.
  CVELMBlock* AddNewBlock(CBlockList& blocks, bool must);
  void AddBlock(CBlockList& blocks, std::int32_t blockId);
  int GetBlockCount(const CBlockList& blocks, bool mustOnly) const;
  CVELMBlock* GetBlock(CBlockList& blocks, int i, bool mustOnly) const;
  const CVELMBlock* GetBlock(const CBlockList& blocks, int i, bool mustOnly) const;
  // Drops entry i and closes the gap in the numbers; the block stays in the plan.
  void RemoveBlockAt(CBlockList& blocks, int i);
  // The Move VELM Block dialog; true when the block went where it says.
  bool MoveBlock(Plan& plan, velm::MoveBlockDialog& dialog, int i);
  // Block i's number pop-up over all the project's blocks; with mustOnly
  // only the starred numbers can be chosen. None without the block.
  std::optional<velm::PopupMenu> BlockNumberMenu(const CBlockList& blocks, int i, bool mustOnly) const;
  // Block i takes the number its pop-up's command chose; the others shift.
  void ApplyBlockNumber(CBlockList& blocks, int i, int commandId, bool mustOnly);
  bool HasKeyResult(const CBlockList& blocks) const;
  int GetKeyResultCount(const CBlockList& blocks) const;
  // A section of week 1 named after the block's outcome, with a line for
  // each of its open actions.
  void CopyBlockToGamePlan(const CBlockList& blocks, const CActionStore& actions, int blockIndex);

  // Accomplished blocks whose accomplishment has not been cleared.
  int GetAccomplishmentCount(const CBlockList& blocks) const;
  CVELMBlock* GetAccomplishment(CBlockList& blocks, int i) const;
  void ClearAccomplishments(CBlockList& blocks) const;

  CAction* AddCapture(CActionStore& actions);
  CAction* GetCapture(CActionStore& actions, int i) const;
  int GetCaptureCount() const { return static_cast<int>(captureIds.size()); }
  void RemoveCaptureAt(int i);
  CAction* AddCommunication(CActionStore& actions);
  CAction* GetCommunication(CActionStore& actions, int i) const;
  int GetCommunicationCount() const { return static_cast<int>(communicationIds.size()); }
  void RemoveCommunicationAt(int i);
  // The capture pop-up over the project's blocks, without the move entry.
  velm::PopupMenu CaptureMenu(const CBlockList& blocks, bool showNickNames, velm::PalmCaptureSource* palm) const;
  // Turns the selected captures and communications into blocks or actions
  // of the project; returns the number of communications left.
  int DoCaptureCommand(Plan& plan, const std::vector<velm::CaptureCell>& selection, int commandId);

  int GetProjectItemCount() const { return projectItems_.GetCount(); }
  CProjectItem* GetProjectItem(int i) { return projectItems_.GetAt(i); }
  CProjectItem* AddProjectItem() { return projectItems_.Add(); }
  void RemoveProjectItem(int i) { projectItems_.RemoveAt(i); }
  int TrackProjectItemMenu(velm::PopupMenuTracker& menus, int i, velm::MenuPoint at);
  // Gives the tracked item the number; its new index, -1 when not found.
  int MoveProjectItemTo(std::int32_t number);

  int GetNumberedTextCount() const { return numberedTexts_.GetCount(); }
  CNumberedText* GetNumberedText(int i) { return numberedTexts_.GetAt(i); }
  CNumberedText* AddNumberedText() { return numberedTexts_.Add(); }
  void RemoveNumberedText(int i) { numberedTexts_.RemoveAt(i); }

  int GetGamePlanCount() const { return static_cast<int>(gamePlans_.size()); }
  CGamePlan* GetGamePlan(int i);
  const CGamePlan* GetGamePlan(int i) const;
  CGamePlan* AddGamePlan(velm::Time weekDate);
  void RemoveGamePlan(int i);
  void RemoveAllGamePlans() { gamePlans_.clear(); }
  int GetCurrentGamePlanIndex() const { return currentGamePlan_; }
  void SetCurrentGamePlanIndex(int i) { currentGamePlan_ = i; }
  CGamePlan* GetCurrentGamePlan() { return GetGamePlan(currentGamePlan_); }
  const CGamePlan* GetCurrentGamePlan() const { return GetGamePlan(currentGamePlan_); }
  bool IsLastGamePlan() const { return currentGamePlan_ + 1 >= GetGamePlanCount(); }
  // Copies of one section of the shown week, or of all its sections in
  // order, appended to the next week or to every other week in week order;
  // the shown week stays as it is.
  enum class CopyTo { NextWeek, AllOtherWeeks };
  void CopyGamePlanSections(std::optional<int> section, bool withNotes, CopyTo weeks);

  // The plan file's form.
  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);

 private:
  velm::NumberedEntries<CNumberedText> numberedTexts_;
  velm::NumberedEntries<CProjectItem> projectItems_;
  std::vector<std::unique_ptr<CGamePlan>> gamePlans_;
  int currentGamePlan_ = 0;
  // The entries whose number pop-up is open.
  int trackedItem_ = -1;
};

namespace velm {

// A new project's flash report: headings with room to write under them.
std::string DefaultFlashReport();

}  // namespace velm
