#pragma once

#include "core/planned_blocks.h"

class CVELMProject;

namespace velm {

// A project's blocks in project order, each with its own actions in its own
// order, for the project's Master Plan: numbers, durations and dates are
// the blocks' and actions' own.
class ProjectPlannedBlocks : public PlannedBlocks {
 public:
  ProjectPlannedBlocks(Plan& plan, CVELMProject& project) : plan_(plan), project_(project) {}

  CVELMProject& project() const { return project_; }

  int GetBlockCount() const override;
  CVELMBlock* GetBlock(int i) const override;
  int GetActionCount(int i) const override;
  CAction* GetAction(int i, int j) const override;
  int GetActionPos(int, int j) const override { return j; }
  bool IsScheduledBlock(int) const override { return false; }

  // A block made here is no must outcome.
  CVELMBlock* AddNewBlock(Plan& plan) override;
  void RemoveBlock(Plan& plan, int i) override;
  CAction* AddNewAction(Plan& plan, int i) override;
  void RemoveAction(Plan& plan, int i, int j) override;
  bool MoveBlock(Plan& plan, MoveBlockDialog& dialog, int i, ProjectBlockTarget* projects) override;
  void RebuildIndex(Plan&) override {}

  std::optional<PopupMenu> BlockNumberMenu(int i) const override;
  void ApplyBlockNumber(Plan& plan, int i, int commandId) override;
  std::string FormatBlockNumber(int i) const override;
  std::string FormatActionNumber(int i, int j) const override;

  std::string FormatBlockDuration(int i) const override;
  std::string FormatActionDuration(int i, int j) const override;
  bool EditBlockDuration(Plan& plan, DurationDialog& dialog, int i) override;
  bool EditActionDuration(Plan& plan, DurationDialog& dialog, int i, int j) override;
  TimeSpan GetActionDuration(int i, int j) const override;

 private:
  Plan& plan_;
  CVELMProject& project_;
};

}  // namespace velm
