#pragma once

#include <cstdint>

class CActionStore;
class COutcomeListStore;

// Where a project points into the area tree; kraId is -1 for an unassigned
// must outcome.
struct MustOutcomeLink {
  std::int32_t categoryId = -1;
  std::int32_t mustOutcomeId = -1;
  std::int32_t kraId = -1;

  bool operator==(const MustOutcomeLink&) const = default;
};

// Projects refer to must outcomes by id. When a must outcome is copied into
// another record (assigned to a key result area, or set free when its key
// result area is deleted) the projects that pointed at it follow it.
class MustOutcomeFollowers {
 public:
  virtual ~MustOutcomeFollowers() = default;
  virtual void MustOutcomeMoved(const MustOutcomeLink& from, const MustOutcomeLink& to) = 0;
};

// What the area tree's operations reach outside it: the document's
// must-outcome id counter, its action store, its projects and the weekly
// outcome lists filed under categories. All but the counter may be missing
// (no open document); operations then give their neutral result.
struct PlanLinks {
  std::int32_t& nextMustOutcomeId;
  CActionStore* actions = nullptr;
  MustOutcomeFollowers* projects = nullptr;
  COutcomeListStore* outcomeLists = nullptr;

  std::int32_t TakeMustOutcomeId() { return nextMustOutcomeId++; }
  // Projects linked to a must outcome that is deleted are left without one,
  // so none keeps an id that names nothing.
  void ReleaseProjects(const MustOutcomeLink& deleted) const {
    if (projects != nullptr) projects->MustOutcomeMoved(deleted, {deleted.categoryId, -1, -1});
  }
};
