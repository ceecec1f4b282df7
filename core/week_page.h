#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/planner_page.h"
#include "core/week_role.h"
#include "platform/archive.h"
#include "platform/dates.h"

// One week of the weekly planner, keyed by its Sunday: the same lists as a
// day plan, and the week's roles.
class CWeekPage : public CPlannerPage {
 public:
  explicit CWeekPage(velm::Time weekStart) : CPlannerPage(weekStart, CBlockIndex::Mode::Week) {}

  // Roles.
  // A new role: continuation 0, no outcome list (-1, -1).
  CWeekRole& AddRole();
  int GetRoleCount() const { return static_cast<int>(roles_.size()); }
  CWeekRole* GetRoleAt(int i) const { return i >= 0 && i < GetRoleCount() ? roles_[i].get() : nullptr; }
  void RemoveRoleAt(int i);
  // The first role outcome whose linked block id is the id, linked or not.
  CRoleOutcome* FindRoleOutcomeByBlockId(std::int32_t blockId) const;
  // Also removes the outcome's role when that leaves it untitled and empty.
  void RemoveRoleOutcomeByBlockId(std::int32_t blockId);

  // Accomplishments: the accomplished blocks of the week not yet cleared.
  int GetAccomplishedCount() const;
  CVELMBlock* GetAccomplishedBlock(int n) const;
  void ClearAccomplishments();

  // Capture commands: "Move Capture(s) to Next Week", New Outcome(s) (which
  // also gives the new block a linked role), New Action(s) in a block (and
  // in its linked role outcome), and New Action(s) entry n + m for the m-th
  // unlinked role outcome, n being the number of block order entries.
  void ApplyCaptureCommand(Plan& plan, const std::vector<int>& selection, int commandId) override;
  void ApplyCommCommand(Plan& plan, const std::vector<int>& selection, int commandId) override;

  // The next week is the page of the Sunday seven calendar days on.
  CWeekPage& GetNextWeek(Plan& plan) const;
  // Copies a role with its outcomes not yet sent on into this week; without
  // a source, a new empty role.
  CWeekRole& AddCopyOfRole(Plan& plan, CWeekRole* source);
  // "Send All Roles to Next Week".
  void CopyRolesToNextWeek(Plan& plan);
  // "&Move Uncompleted VELM Blocks to Next Week".
  void MoveUncompletedToNextWeek(Plan& plan);

  // An old file's second page of the same week (keyed an hour off the
  // Sunday) joins this one.
  void TakeOver(CWeekPage& other);

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift);

 protected:
  void BeforeBlockLeaves(const CVELMBlock& block) override;

 private:
  void RunRoleCaptureCommand(Plan& plan, velm::IdList shown, const std::vector<int>& selection, int commandId,
                             bool captureList);

  std::vector<std::unique_ptr<CWeekRole>> roles_;
};
