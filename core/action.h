#pragma once

#include <cstdint>
#include <string>

#include "core/planner_dialogs.h"
#include "core/schedule.h"
#include "platform/archive.h"
#include "platform/dates.h"

struct Plan;

// One action of a VELM block; the same record serves for a captured item, a
// communication item, a follow-up and a Top 12 goal. Lists refer to it by id.
class CAction {
 public:
  CAction() : schedule(*this) {}
  CAction(const CAction&) = delete;
  CAction& operator=(const CAction&) = delete;

  // Not stored: set on a captured item once a capture command has used it.
  bool handled = false;
  // Not stored: the action's check box in the VELM Block Scheduler.
  bool selected = false;

  std::int32_t id = 0;
  std::int32_t ownerBlockId = -1;
  bool done = false;
  std::string leverage;
  velm::Time byWhen = 0;
  bool hasDate = false;
  velm::TimeSpan defaultDuration = 0;
  std::int32_t number = -1;
  bool must = false;
  float amount = 0.0f;
  std::string text;
  std::string resources;
  CSchedule schedule;
  bool pFlag = false;

  // "" without a number, else "3" or "3*".
  std::string FormatNumber() const;
  std::string FormatDuration() const;
  // "" without a date; "03/05/99" long, "05" short.
  std::string FormatByWhen(bool longForm) const;
  bool EditByWhen(velm::ByWhenDialog& dialog);
  bool EditDuration(velm::DurationDialog& dialog);

  velm::TimeSpan GetDayDuration(velm::Time day) const { return schedule.GetDayDuration(day); }
  std::string FormatDayDuration(velm::Time day, bool stars) const { return schedule.FormatDayDuration(day, stars); }
  std::string FormatWeekDuration(velm::Time week, bool stars) const { return schedule.FormatWeekDuration(week, stars); }
  bool EditDayDuration(Plan& plan, velm::DurationDialog& dialog, velm::Time day);
  bool EditWeekDuration(Plan& plan, velm::DurationDialog& dialog, velm::Time week);
  // For an action of a block scheduled onto the day: the day becomes
  // scheduled and committed even with a zero result.
  bool EditCommittedDayDuration(Plan& plan, velm::DurationDialog& dialog, velm::Time day);
  // Day n (1..6 after Sunday, anything else counts as Sunday) of the week.
  bool EditWeekdayDuration(Plan& plan, velm::DurationDialog& dialog, int n, velm::Time weekStart);
  std::string FormatWeekdayDuration(int n, velm::Time weekStart) const;

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift);
};

namespace velm {

// The date of weekday n of the week that begins at weekStart, by calendar days.
Time WeekdayOf(int n, Time weekStart);

// Shared by actions and blocks.
std::string FormatNumberText(std::int32_t number, bool must);
std::string FormatDateText(Time date, bool longForm);
// Layouts before 1.2 kept seven day durations and a list of ids that no
// later version uses.
void SkipOldDayTimes(ArchiveReader& archive);

}  // namespace velm
