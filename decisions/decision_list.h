#pragma once

#include "core/named_records.h"
#include "decisions/decision.h"
#include "platform/archive.h"

// The plan's decisions in creation order.
class CDecisionList : public velm::NamedRecords<CDecision> {
 public:
  void Save(velm::ArchiveWriter& archive) const { SaveRecords(archive); }
  // Plans before 144 hold no decisions.
  void Load(velm::ArchiveReader& archive, int version);
};
