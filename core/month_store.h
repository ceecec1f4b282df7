#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/archive.h"
#include "platform/dates.h"

class CAction;
class CActionStore;

// A month of the Monthly Calendar: the ids of the actions that are its
// "Monthly Outcomes" and its "Achievements", in entry order.
struct CMonthRecord {
  velm::Time month = 0;
  velm::IdList outcomeIds;
  velm::IdList achievementIds;

  CAction* NewOutcome(CActionStore& actions);
  // Entries out of range are ignored; the action stays in the store.
  void RemoveOutcome(int i);
  int GetOutcomeCount() const { return static_cast<int>(outcomeIds.size()); }
  // nullptr out of range or for an id that names no action.
  CAction* GetOutcome(CActionStore& actions, int i) const;

  CAction* NewAchievement(CActionStore& actions);
  void RemoveAchievement(int i);
  int GetAchievementCount() const { return static_cast<int>(achievementIds.size()); }
  CAction* GetAchievement(CActionStore& actions, int i) const;

  // A second stored record of the same month: its entries follow this one's.
  void TakeOver(const CMonthRecord& other);

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
};

// The month records of the plan, ascending by month, at most one a month.
class CMonthStore {
 public:
  // The record keyed by the 1st of the date's month at local midnight, or nullptr.
  CMonthRecord* FindMonth(velm::Time date) const;
  // The record, created at its sorted place when missing.
  CMonthRecord& FindOrCreateMonth(velm::Time date);
  int GetCount() const { return static_cast<int>(months_.size()); }
  CMonthRecord* GetAt(int i) const { return i >= 0 && i < GetCount() ? months_[i].get() : nullptr; }
  void RemoveAll() { months_.clear(); }

  void Save(velm::ArchiveWriter& archive) const;
  // Month dates move by the time-zone shift like every other dated record
  // and land on the reader's 1st, so a plan opened in another zone still
  // finds its months.
  void Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift);

 private:
  std::vector<std::unique_ptr<CMonthRecord>> months_;
};
