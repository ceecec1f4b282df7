#pragma once

#include <optional>
#include <string>

#include "core/planner_dialogs.h"
#include "core/popup_menu.h"
#include "platform/dates.h"

class CAction;
class CVELMBlock;
struct Plan;

namespace velm {

class ProjectBlockTarget;

// The blocks a Master Plan grid works out, by position, with their actions:
// a day plan's or a week page's index, or a project's block order. Block i's
// action j is its j-th action as shown.
class PlannedBlocks {
 public:
  virtual ~PlannedBlocks() = default;

  virtual int GetBlockCount() const = 0;
  virtual CVELMBlock* GetBlock(int i) const = 0;
  virtual int GetActionCount(int i) const = 0;
  virtual CAction* GetAction(int i, int j) const = 0;
  // Action j's place in the block's own action list.
  virtual int GetActionPos(int i, int j) const = 0;
  // A block shown here that belongs elsewhere.
  virtual bool IsScheduledBlock(int i) const = 0;

  virtual CVELMBlock* AddNewBlock(Plan& plan) = 0;
  virtual void RemoveBlock(Plan& plan, int i) = 0;
  virtual CAction* AddNewAction(Plan& plan, int i) = 0;
  virtual void RemoveAction(Plan& plan, int i, int j) = 0;
  // The Move VELM Block dialog; true when the block went where it says.
  virtual bool MoveBlock(Plan& plan, MoveBlockDialog& dialog, int i, ProjectBlockTarget* projects) = 0;
  // After the block's actions were numbered anew.
  virtual void RebuildIndex(Plan& plan) = 0;

  virtual std::optional<PopupMenu> BlockNumberMenu(int i) const = 0;
  virtual void ApplyBlockNumber(Plan& plan, int i, int commandId) = 0;
  virtual std::string FormatBlockNumber(int i) const = 0;
  virtual std::string FormatActionNumber(int i, int j) const = 0;

  virtual std::string FormatBlockDuration(int i) const = 0;
  virtual std::string FormatActionDuration(int i, int j) const = 0;
  virtual bool EditBlockDuration(Plan& plan, DurationDialog& dialog, int i) = 0;
  virtual bool EditActionDuration(Plan& plan, DurationDialog& dialog, int i, int j) = 0;
  virtual TimeSpan GetActionDuration(int i, int j) const = 0;
};

}  // namespace velm
