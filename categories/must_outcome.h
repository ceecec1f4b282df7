#pragma once

#include <cstdint>
#include <string>

#include "categories/plan_links.h"
#include "platform/archive.h"

class CAction;

// Personal areas hold categories of fulfilment, professional and company areas
// categories of improvement. Their must outcomes and key result areas share one
// layout; the family decides a new must outcome's horizon and what older files hold.
enum class CategoryFamily { Fulfillment, Improvement };

// Horizons of a must outcome; None only in the improvement family, where the
// panes place it by the days left to its projects.
enum Horizon : std::int32_t { kNoHorizon = 0, k30Day = 1, k90Day = 2, k6Month = 3, k1Year = 4 };

// A numbered statement of what a category must achieve, with the actions that
// serve it (ids in the document's action store) and the marks the panes show.
class CMustOutcome {
 public:
  explicit CMustOutcome(CategoryFamily family);

  CategoryFamily family() const { return family_; }

  std::int32_t id = -1;
  std::string text;
  std::int32_t horizon;
  std::int32_t number = -1;
  bool accomplished = false;
  bool accomplishmentCleared = false;
  bool heading = false;
  bool subItem = false;
  std::int32_t reserved = 0;  // kept as read
  velm::IdList actionIds;
  bool blockMade = false;
  bool projectMade = false;
  std::int32_t projectId = -1;

  int GetActionCount() const { return static_cast<int>(actionIds.size()); }
  std::int32_t GetActionId(int index) const;
  // The listed action from the store; null out of range, without a store or
  // when the action is gone.
  CAction* GetAction(const PlanLinks& links, int index) const;
  // A new action of the store owned by this must outcome, numbered last.
  CAction* NewAction(const PlanLinks& links);
  void AppendAction(CAction* action);
  void AddActionById(const PlanLinks& links, std::int32_t actionId);
  // The action stays in the store; those numbered after it move up.
  void RemoveAction(const PlanLinks& links, int index);
  std::string FormatNumber() const { return std::to_string(number); }

  void Save(velm::ArchiveWriter& archive) const;
  // Keeps the stored id; the area-file reader replaces it afterwards.
  void Load(velm::ArchiveReader& archive, int version);
  // The least a stored must outcome takes on disk, for checking list counts.
  static constexpr std::size_t kMinStoredBytes = 5;

 private:
  CategoryFamily family_;
};
