#pragma once

#include <cstdint>

#include "platform/archive.h"

// The stores of the plan file whose records this build does not hold yet.
// Each writes its empty form where the plan file puts it and reads that form
// back, keeping its id counters; a file that holds records of them is refused
// rather than half read.
struct UnbuiltStores {
  std::int32_t nextActionId = 1;
  std::int32_t nextBlockId = 1;
  std::int32_t nextProjectNumber = 1;
  std::int32_t currentProjectId = -1;
  std::int32_t nextAreaId = 0;
  std::int32_t nextDecisionId = 0;
  std::int32_t nextAssessmentId = 0;

  void SaveActions(velm::ArchiveWriter& archive) const;
  void LoadActions(velm::ArchiveReader& archive, int version);
  void SaveBlocks(velm::ArchiveWriter& archive) const;
  void LoadBlocks(velm::ArchiveReader& archive, int version);
  void SaveDayPlans(velm::ArchiveWriter& archive) const;
  void LoadDayPlans(velm::ArchiveReader& archive, int version);
  void SaveWeeks(velm::ArchiveWriter& archive) const;
  void LoadWeeks(velm::ArchiveReader& archive, int version);
  void SaveMonths(velm::ArchiveWriter& archive) const;
  void LoadMonths(velm::ArchiveReader& archive, int version);
  void SaveProjects(velm::ArchiveWriter& archive) const;
  void LoadProjects(velm::ArchiveReader& archive, int version);
  void SaveJournal(velm::ArchiveWriter& archive) const;
  void LoadJournal(velm::ArchiveReader& archive, int version);
  void SaveContacts(velm::ArchiveWriter& archive) const;
  void LoadContacts(velm::ArchiveReader& archive, int version);
  void SaveAreas(velm::ArchiveWriter& archive) const;
  void LoadAreas(velm::ArchiveReader& archive, int version);
  void SaveDecisions(velm::ArchiveWriter& archive) const;
  void LoadDecisions(velm::ArchiveReader& archive, int version);
  void SaveAssessments(velm::ArchiveWriter& archive) const;
  void LoadAssessments(velm::ArchiveReader& archive, int version);
  void SavePurposes(velm::ArchiveWriter& archive) const;
  void LoadPurposes(velm::ArchiveReader& archive, int version);
  void SaveOutcomeLists(velm::ArchiveWriter& archive) const;
  void LoadOutcomeLists(velm::ArchiveReader& archive, int version);
};
