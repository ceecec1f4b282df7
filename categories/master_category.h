#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "categories/key_result_area.h"
#include "categories/must_outcome.h"
#include "categories/plan_links.h"
#include "core/popup_menu.h"
#include "platform/archive.h"

class CAction;

// The six lists of goals and resources that the More Fulfillment pages edit,
// in their stored order.
enum class GoalList { OneYear, Resources, Q1, Q2, Q3, Q4 };
inline constexpr std::size_t kGoalListCount = 6;

// What a master category of fulfilment and one of improvement have alike: its
// key result areas and must outcomes, its captured items, the three vision
// texts and the six goal lists. The two category classes add their own fields
// and their own stored forms.
class CMasterCategory {
 public:
  using MustOutcomeList = std::vector<std::unique_ptr<CMustOutcome>>;
  using KRAList = std::vector<std::unique_ptr<CKeyResultArea>>;

  explicit CMasterCategory(CategoryFamily family) : family_(family) {}
  virtual ~CMasterCategory() = default;
  CMasterCategory(const CMasterCategory&) = delete;
  CMasterCategory& operator=(const CMasterCategory&) = delete;

  CategoryFamily family() const { return family_; }

  std::int32_t id = -1;
  std::string name;
  std::int32_t number = -1;
  MustOutcomeList mustOutcomes;  // the unassigned ones
  std::int32_t reservedValue = 0;
  velm::IdList capturedIds;
  KRAList kras;
  std::int32_t nextKRAId = 0;
  std::string thriveText;
  std::string purpose;
  std::string vision;
  std::array<velm::IdList, kGoalListCount> goalLists;

  std::string FormatNumber() const { return std::to_string(number); }

  // Unassigned must outcomes.
  int GetMustOutcomeCount() const { return static_cast<int>(mustOutcomes.size()); }
  CMustOutcome* GetMustOutcomeAt(int index) const;
  CMustOutcome* FindMustOutcome(std::int32_t mustOutcomeId) const;
  CMustOutcome& NewMustOutcome(PlanLinks& links);
  // Projects linked to a deleted must outcome are left without one.
  void DeleteMustOutcome(PlanLinks& links, int index);
  void DeleteMustOutcomeById(PlanLinks& links, std::int32_t mustOutcomeId);
  // kraId below 0 looks among the unassigned must outcomes.
  std::int32_t FindOrAddMustOutcome(PlanLinks& links, std::int32_t kraId, const std::string& name, bool create);
  // -1 when an unassigned must outcome has the name.
  std::int32_t FindKRAOfMustOutcome(const std::string& name) const;

  // Key result areas.
  int GetKRACount() const { return static_cast<int>(kras.size()); }
  CKeyResultArea* GetKRAAt(int index) const;
  CKeyResultArea* FindKRA(std::int32_t kraId) const;
  CKeyResultArea& NewKRA();
  // Its must outcomes become unassigned ones with fresh ids; their projects follow.
  void DeleteKRA(PlanLinks& links, int index);
  void DeleteKRAById(PlanLinks& links, std::int32_t kraId);

  // The flat order: unassigned first, then each key result area's in turn.
  int GetTotalMustOutcomeCount() const;
  CMustOutcome* GetMustOutcomeByFlatIndex(int index) const;
  CMustOutcome* FindMustOutcomeAnywhere(std::int32_t mustOutcomeId) const;

  // Commands of the must-outcome menu. `from` is the key result area that
  // holds the must outcome, null for an unassigned one.
  // "Assign Must Outcome to": false when nothing moved.
  bool AssignMustOutcome(PlanLinks& links, CKeyResultArea* from, const CMustOutcome& mustOutcome, int targetIndex);
  // "Create KRA": a key result area named after the must outcome, which goes.
  CKeyResultArea& CreateKRAFromMustOutcome(PlanLinks& links, CKeyResultArea* from, const CMustOutcome& mustOutcome);

  // One number menu serves the unassigned must outcomes and the key result areas.
  velm::PopupMenu TrackMustOutcomeNumberMenu(int index);
  int ApplyMustOutcomeNumber(int chosen, int index = -1);
  int SortMustOutcomesByNumber(int index);
  velm::PopupMenu TrackKRANumberMenu(int index);
  int ApplyKRANumber(int chosen, int index = -1);
  int SortKRAsByNumber(int index);

  // Captured items: actions of the document's store, listed by id.
  int GetCapturedCount() const { return static_cast<int>(capturedIds.size()); }
  CAction* GetCaptured(const PlanLinks& links, int index) const;
  CAction* NewCaptured(const PlanLinks& links);
  void RemoveCaptured(int index);

  // The goal and resource lists, by the same rules as the captured items.
  int GetGoalCount(GoalList list) const { return static_cast<int>(Goals(list).size()); }
  CAction* GetGoal(const PlanLinks& links, GoalList list, int index) const;
  CAction* AddGoal(const PlanLinks& links, GoalList list);
  void RemoveGoal(GoalList list, int index);

  // The highest must-outcome id the category holds, -1 for none.
  std::int32_t HighestMustOutcomeId() const;
  // The category is going: projects linked to any of its must outcomes are
  // left without one.
  void ReleaseProjects(const PlanLinks& links) const;

 protected:
  // Both stored forms end alike: captured ids, key result areas, the KRA
  // counter, the three texts and the six lists.
  void SavePlanningTail(velm::ArchiveWriter& archive) const;
  void LoadPlanningTail(velm::ArchiveReader& archive, int version);
  void SaveMustOutcomes(velm::ArchiveWriter& archive) const;
  void LoadMustOutcomes(velm::ArchiveReader& archive, int version);
  // Entries of older files without numbers take their places.
  void NumberUnplacedEntries(velm::ArchiveReader& archive);

 private:
  // From the key result area `from`, or from the unassigned ones when it is null.
  void DeleteMustOutcomeFrom(PlanLinks& links, CKeyResultArea* from, std::int32_t mustOutcomeId);
  velm::IdList& Goals(GoalList list) { return goalLists[static_cast<std::size_t>(list)]; }
  const velm::IdList& Goals(GoalList list) const { return goalLists[static_cast<std::size_t>(list)]; }

  CategoryFamily family_;
  int numberMenuIndex_ = -1;
};
