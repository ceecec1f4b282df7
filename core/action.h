#pragma once

#include <cstdint>
#include <string>

#include "core/planned_item.h"
#include "core/schedule.h"
#include "platform/archive.h"
#include "platform/dates.h"

struct Plan;

// One action of a VELM block; the same record serves for a captured item, a
// communication item, a follow-up and a Top 12 goal. Lists refer to it by id.
class CAction : public PlannedItem<CAction> {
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

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift);
};

namespace velm {

// Layouts before 1.2 kept seven day durations and a list of ids that no
// later version uses.
void SkipOldDayTimes(ArchiveReader& archive);

}  // namespace velm
