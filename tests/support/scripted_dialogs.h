#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/block_scheduler.h"
#include "core/outcome_list.h"
#include "core/plan.h"
#include "core/planner_dialogs.h"
#include "core/purpose_list.h"
#include "tests/core/scripted_planner_dialogs.h"

namespace velm::test {

using KeyPair = std::pair<std::int32_t, std::int32_t>;

// Answers every dialog the record screens open from a script and records
// what each was opened with. An unscripted dialog is cancelled; an
// unscripted list editor changes nothing.
class ScriptedDialogs : public ScriptedPlannerDialogs,
                        public BlockSchedulerDialog,
                        public OutcomeDialog,
                        public SelectOutcomeDialog,
                        public SelectPurposeDialog,
                        public OutcomeListDialog,
                        public PurposeListDialog {
 public:
  struct SchedulerRun {
    std::int32_t blockId;
    bool weekly;
    Time date;
  };
  struct OutcomeRun {
    OutcomeTexts preset;
    OutcomeDialogTitle title;
  };

  // Each answer a commit button, carried out on the block with its texts as
  // they stand; nullopt is Cancel.
  std::deque<std::optional<block_scheduler::Commit>> commits;
  std::deque<std::optional<OutcomeTexts>> outcomes;
  std::deque<std::optional<int>> outcomeChoices;
  std::deque<std::optional<int>> purposeChoices;
  // What each run of a list editor does to the list.
  std::deque<std::function<void(COutcomeListStore&)>> outcomeListEdits;
  std::deque<std::function<void(CPurposeList&)>> purposeListEdits;

  std::vector<SchedulerRun> schedulerRuns;
  std::vector<OutcomeRun> outcomeRuns;
  std::vector<KeyPair> outcomePickerKeys;
  int purposePickerRuns = 0;
  std::vector<KeyPair> outcomeListKeys;
  int purposeListRuns = 0;

  bool RunScheduler(Plan& plan, CVELMBlock& block, bool weekly, Time date) override {
    schedulerRuns.push_back({block.id, weekly, date});
    const auto commit = Next(commits);
    if (!commit) return false;
    block.MarkCommittedActions(plan.actions, weekly, date);
    block_scheduler::CommitBlock(plan, block, weekly, date, *commit, block_scheduler::ShownTexts(block));
    return true;
  }
  std::optional<OutcomeTexts> EditOutcome(const OutcomeTexts& preset, OutcomeDialogTitle title) override {
    outcomeRuns.push_back({preset, title});
    return Next(outcomes);
  }
  std::optional<int> SelectOutcome(const COutcomeListStore&, std::int32_t keyA, std::int32_t keyB) override {
    outcomePickerKeys.emplace_back(keyA, keyB);
    return Next(outcomeChoices);
  }
  std::optional<int> SelectPurpose(const CPurposeList&) override {
    ++purposePickerRuns;
    return Next(purposeChoices);
  }
  void EditOutcomeList(COutcomeListStore& store, std::int32_t keyA, std::int32_t keyB) override {
    outcomeListKeys.emplace_back(keyA, keyB);
    RunNext(outcomeListEdits, store);
  }
  void EditPurposeList(CPurposeList& purposes) override {
    ++purposeListRuns;
    RunNext(purposeListEdits, purposes);
  }

 private:
  template <class List>
  static void RunNext(std::deque<std::function<void(List&)>>& script, List& list) {
    if (script.empty()) return;
    const auto edit = std::move(script.front());
    script.pop_front();
    edit(list);
  }
};

}  // namespace velm::test
