#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/block_index.h"
#include "core/palm_capture_source.h"
#include "core/planned_blocks.h"
#include "core/planner_dialogs.h"
#include "platform/archive.h"
#include "platform/dates.h"

class CAction;
class CActionStore;
class CBlockList;
class CVELMBlock;
struct Plan;

namespace velm {
class ProjectBlockTarget;
}

// What a day plan and a week page share: the order of their blocks
// (negative entries are blocks scheduled there from elsewhere), the index of
// what they show of it, and their captured items, communication items and
// follow-ups. The day works on its date, the week on its Sunday.
class CPlannerPage : public velm::PlannedBlocks {
 public:
  CPlannerPage(velm::Time date, CBlockIndex::Mode mode) : date_(date), mode_(mode) {}
  ~CPlannerPage() override = default;
  CPlannerPage(const CPlannerPage&) = delete;
  CPlannerPage& operator=(const CPlannerPage&) = delete;

  velm::Time GetDate() const { return date_; }
  bool IsWeekly() const { return mode_ == CBlockIndex::Mode::Week; }

  // The block order.
  const velm::IdList& GetBlockOrder() const { return blockOrder_; }
  void AppendOrderEntry(std::int32_t value) { blockOrder_.push_back(value); }
  // Nothing for ids <= 0 or a block already scheduled here.
  void AddScheduledBlockId(std::int32_t id);
  void RemoveScheduledBlockId(std::int32_t id);
  void RemoveOrderEntry(std::int32_t value);
  int GetOrderCount() const { return static_cast<int>(blockOrder_.size()); }
  // The block named by entry k, or nullptr.
  CVELMBlock* GetOrderBlock(CBlockList& blocks, int k) const;

  // Blocks and actions by index position.
  void RebuildIndex(CBlockList& blocks, CActionStore& actions);
  void RebuildIndex(Plan& plan) override;
  const CBlockIndex& index() const { return index_; }
  int GetBlockCount() const override { return index_.GetCount(); }
  CVELMBlock* GetBlock(int i) const override { return index_.GetBlock(i); }
  int GetActionCount(int i) const override { return index_.GetActionCount(i); }
  CAction* GetAction(int i, int j) const override { return index_.GetAction(i, j); }
  int GetActionPos(int i, int j) const override { return index_.GetActionPos(i, j); }
  bool IsScheduledBlock(int i) const override;
  CVELMBlock* AddNewBlock(Plan& plan) override;
  // Drops the entry only; the block stays in the block list.
  void RemoveBlock(Plan& plan, int i) override;
  // An action added to a block scheduled here is scheduled and committed here too.
  CAction* AddNewAction(Plan& plan, int i) override;
  void RemoveAction(Plan& plan, int i, int j) override;
  // Command 2002: a block of this page goes where the Move/Create VELM
  // Block dialog says; a block scheduled here cannot be moved from here.
  bool MoveBlock(Plan& plan, velm::MoveBlockDialog& dialog, int i, velm::ProjectBlockTarget* projects) override;

  // The blocks scheduled here that still have something open and
  // uncommitted here, and those of their actions.
  int GetScheduledBlockCount(Plan& plan) const;
  CVELMBlock* GetScheduledBlock(Plan& plan, int n) const;
  int GetScheduledActionCount(Plan& plan, int n) const;
  CAction* GetScheduledAction(Plan& plan, int n, int k) const;
  bool RunBlockScheduler(Plan& plan, velm::BlockSchedulerDialog& dialog, int n);

  // Numbers.
  // Block i's number pop-up; none without the block.
  std::optional<velm::PopupMenu> BlockNumberMenu(int i) const override;
  // Block i takes the number its pop-up's command chose.
  void ApplyBlockNumber(Plan& plan, int i, int commandId) override;
  std::string FormatBlockNumber(int i) const override;
  std::string FormatActionNumber(int i, int j) const override;

  // Durations: a block scheduled here shows, edits and totals its duration
  // here (the day's entry, or the week's entry); any other its default.
  std::string FormatBlockDuration(int i) const override;
  std::string FormatActionDuration(int i, int j) const override;
  bool EditBlockDuration(Plan& plan, velm::DurationDialog& dialog, int i) override;
  bool EditActionDuration(Plan& plan, velm::DurationDialog& dialog, int i, int j) override;
  velm::TimeSpan GetActionDuration(int i, int j) const override;

  // Captured items.
  CAction* AddCaptureItem(CActionStore& actions);
  void RemoveCaptureItem(int i);
  CAction* GetCaptureItem(CActionStore& actions, int i) const;
  int GetCaptureItemCount() const { return static_cast<int>(captureItems_.size()); }
  velm::IdList& captureItems() { return captureItems_; }
  const velm::IdList& captureItems() const { return captureItems_; }

  // The communication list: the follow-ups, then the typed items.
  int GetCommItemCount() const { return static_cast<int>(followUps_.size() + commItems_.size()); }
  CAction* GetCommItem(CActionStore& actions, int i) const;
  void RemoveCommItem(int i);
  int GetFollowUpCount() const { return static_cast<int>(followUps_.size()); }
  CAction* AddCommItem(CActionStore& actions);
  // Appends unless present.
  void AddFollowUpId(std::int32_t id);
  void RemoveFollowUpId(std::int32_t id);
  velm::IdList& commItems() { return commItems_; }
  // The communication list as one list of ids, in display order.
  velm::IdList CommListIds() const;
  velm::IdList& followUps() { return followUps_; }

  // The capture pop-ups of the capture list and of the communication list.
  velm::PopupMenu CaptureMenu(const Plan& plan, bool showNickNames, velm::PalmCaptureSource* palm) const;
  velm::PopupMenu CommMenu(const Plan& plan, bool showNickNames, bool weekly, velm::PalmCaptureSource* palm) const;
  // What the capture pop-ups' commands do for the selected rows of each
  // list; a week also keeps its roles in step.
  virtual void ApplyCaptureCommand(Plan& plan, const std::vector<int>& selection, int commandId) = 0;
  virtual void ApplyCommCommand(Plan& plan, const std::vector<int>& selection, int commandId) = 0;

 protected:
  // A week also lets go of the role outcome linked to a block that leaves it.
  virtual void BeforeBlockLeaves(const CVELMBlock&) {}
  // The block order position behind index position i, or -1 (also when the
  // order changed since the index was built).
  int OrderPosOf(int i) const;
  // Drops the items a capture command has used from the capture list or
  // from the communication list; the actions stay in the store.
  void RemoveHandledItems(CActionStore& actions, bool commList);
  // 120 <= version <= 140 kept the scheduled blocks in a list of their own:
  // entry k of it becomes block order position k.
  void MigrateScheduledList(const velm::IdList& old);
  void ReadBlockOrder(velm::ArchiveReader& archive);
  void SetDate(velm::Time date) { date_ = date; }
  // A second stored page of the same date joins this one: its items and
  // blocks follow this page's own, and a block scheduled on both is listed once.
  void TakeOverItems(CPlannerPage& other);

  velm::IdList blockOrder_;
  velm::IdList captureItems_;
  velm::IdList commItems_;
  velm::IdList followUps_;

 private:
  velm::Time date_;
  CBlockIndex::Mode mode_;
  CBlockIndex index_;
  // Not stored: the block whose number pop-up was opened last.
};
