#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/archive.h"
#include "platform/dates.h"

class CAction;
class CVELMBlock;
struct Plan;

struct CScheduleDay {
  velm::TimeSpan duration = 0;
  bool scheduled = false;
  bool committed = false;

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
};

struct CScheduleWeek {
  velm::Time weekKey = 0;
  std::array<CScheduleDay, 7> days;  // Sunday first
  bool committed = false;
  velm::TimeSpan weekDuration = 0;
  bool planned = false;

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
};

// The weeks and days on which an action or a block is scheduled and
// committed. Setting a day or a week also brings the plan's day plans and
// week pages in line, so the planners list the blocks scheduled onto them.
class CSchedule {
 public:
  explicit CSchedule(const CAction& owner) : ownerAction_(&owner) {}
  explicit CSchedule(const CVELMBlock& owner) : ownerBlock_(&owner) {}
  CSchedule(const CSchedule&) = delete;
  CSchedule& operator=(const CSchedule&) = delete;

  // Weeks are found by their calendar Sunday, whatever daylight saving does.
  CScheduleWeek* FindWeek(velm::Time date, bool create);
  const CScheduleWeek* FindWeek(velm::Time date) const;
  CScheduleDay* FindDay(velm::Time date, bool create);
  const CScheduleDay* FindDay(velm::Time date) const;

  void SetDay(Plan& plan, velm::Time day, bool scheduled, velm::TimeSpan duration, bool committed);
  void SetWeek(Plan& plan, velm::Time week, bool planned, velm::TimeSpan duration, bool committed);

  // Committing changes no list itself, except that committing a week with
  // nothing planned schedules its seven days.
  void CommitDay(velm::Time day);
  void CommitWeek(Plan& plan, velm::Time week);
  void UncommitDay(velm::Time day);
  void UncommitWeek(velm::Time week);

  bool IsScheduledOn(velm::Time day) const;
  bool IsCommittedOn(velm::Time day) const;
  bool IsPlannedInWeek(velm::Time date) const;
  bool IsCommittedInWeek(velm::Time date) const;
  velm::TimeSpan GetDayDuration(velm::Time day) const;
  // "" unless scheduled; "****" (with stars) for less than a minute.
  std::string FormatDayDuration(velm::Time day, bool stars) const;
  std::string FormatWeekDuration(velm::Time week, bool stars) const;
  velm::Time GetFirstScheduledDate(velm::Time start, int days) const;
  velm::Time GetLastScheduledDate(velm::Time start, int days) const;

  void UpdateLists(Plan& plan, velm::Time date) const;
  void UpdateAllLists(Plan& plan) const;

  const std::vector<CScheduleWeek>& weeks() const { return weeks_; }

  void Save(velm::ArchiveWriter& archive) const;
  // Week keys move by the time-zone shift like the record's other dates.
  void Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift);

 private:
  const CAction* ownerAction_ = nullptr;
  const CVELMBlock* ownerBlock_ = nullptr;
  // By value: pointers FindWeek and FindDay give last only until the next week is added.
  std::vector<CScheduleWeek> weeks_;
};
