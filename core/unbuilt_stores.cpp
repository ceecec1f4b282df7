/*
 * Stands in for thirteen stores of the plan file that are written without records. Each Save
 * method writes a zero record count, followed by the id counters or current id that its store
 * keeps. The matching Load method reads the same integers in the same order, because the archive
 * is a plain sequence in which one integer too many or too few would shift everything after it.
 * The counters are the only state carried from a load to the next save.
 */
#include "core/unbuilt_stores.h"

using velm::ArchiveError;
using velm::ArchiveReader;
using velm::ArchiveWriter;

namespace {

// Consumes one count from the archive, so it has to be called exactly where a count stands. Any
// value but 0 throws, negative ones included.
void ExpectNoRecords(ArchiveReader& archive) {
  if (archive.ReadInt() != 0) {
    throw ArchiveError(ArchiveError::Kind::Generic, "records this build cannot read");
  }
}

}  // namespace

void UnbuiltStores::SaveActions(ArchiveWriter& archive) const {
  archive.WriteInt(0);
  archive.WriteInt(nextActionId);
}
void UnbuiltStores::LoadActions(ArchiveReader& archive, int) {
  // The count is checked before the counter is assigned, so a refused file leaves nextActionId as
  // it was.
  ExpectNoRecords(archive);
  nextActionId = archive.ReadInt();
}

void UnbuiltStores::SaveBlocks(ArchiveWriter& archive) const {
  archive.WriteInt(0);
  archive.WriteInt(nextBlockId);
}
void UnbuiltStores::LoadBlocks(ArchiveReader& archive, int) {
  ExpectNoRecords(archive);
  nextBlockId = archive.ReadInt();
}

void UnbuiltStores::SaveDayPlans(ArchiveWriter& archive) const { archive.WriteInt(0); }
void UnbuiltStores::LoadDayPlans(ArchiveReader& archive, int) { ExpectNoRecords(archive); }

void UnbuiltStores::SaveWeeks(ArchiveWriter& archive) const { archive.WriteInt(0); }
void UnbuiltStores::LoadWeeks(ArchiveReader& archive, int) { ExpectNoRecords(archive); }

void UnbuiltStores::SaveMonths(ArchiveWriter& archive) const { archive.WriteInt(0); }
void UnbuiltStores::LoadMonths(ArchiveReader& archive, int) { ExpectNoRecords(archive); }

void UnbuiltStores::SaveProjects(ArchiveWriter& archive) const {
  archive.WriteInt(0);
  archive.WriteInt(nextProjectNumber);
  archive.WriteInt(currentProjectId);
}
void UnbuiltStores::LoadProjects(ArchiveReader& archive, int) {
  ExpectNoRecords(archive);
  nextProjectNumber = archive.ReadInt();
  currentProjectId = archive.ReadInt();
}

void UnbuiltStores::SaveJournal(ArchiveWriter& archive) const { archive.WriteInt(0); }
void UnbuiltStores::LoadJournal(ArchiveReader& archive, int) {
  // A count of zero or less holds no entry.
  if (archive.ReadInt() > 0) throw ArchiveError(ArchiveError::Kind::Generic, "records this build cannot read");
}

void UnbuiltStores::SaveContacts(ArchiveWriter& archive) const { archive.WriteInt(0); }
void UnbuiltStores::LoadContacts(ArchiveReader& archive, int) { ExpectNoRecords(archive); }

void UnbuiltStores::SaveAreas(ArchiveWriter& archive) const {
  archive.WriteInt(0);
  archive.WriteInt(0);
  archive.WriteInt(0);
  archive.WriteInt(nextAreaId);
}
// The number of counts before the area counter depends on the file's version: none below 130, two
// from 130 to 141, three from 142. A version 135 file thus gives 0, 0, nextAreaId, while a version
// 142 file gives 0, 0, 0, nextAreaId, which is the form SaveAreas writes. Reading a count that an
// older file lacks would take its area counter for a record count.
void UnbuiltStores::LoadAreas(ArchiveReader& archive, int version) {
  if (version >= 130) {
    ExpectNoRecords(archive);
    ExpectNoRecords(archive);
  }
  if (version >= 142) ExpectNoRecords(archive);
  nextAreaId = archive.ReadInt();
}

void UnbuiltStores::SaveDecisions(ArchiveWriter& archive) const {
  archive.WriteInt(0);
  archive.WriteInt(nextDecisionId);
}
void UnbuiltStores::LoadDecisions(ArchiveReader& archive, int) {
  ExpectNoRecords(archive);
  nextDecisionId = archive.ReadInt();
}

void UnbuiltStores::SaveAssessments(ArchiveWriter& archive) const {
  archive.WriteInt(0);
  archive.WriteInt(nextAssessmentId);
}
void UnbuiltStores::LoadAssessments(ArchiveReader& archive, int) {
  ExpectNoRecords(archive);
  nextAssessmentId = archive.ReadInt();
}

void UnbuiltStores::SavePurposes(ArchiveWriter& archive) const { archive.WriteInt(0); }
void UnbuiltStores::LoadPurposes(ArchiveReader& archive, int) { ExpectNoRecords(archive); }

void UnbuiltStores::SaveOutcomeLists(ArchiveWriter& archive) const { archive.WriteInt(0); }
void UnbuiltStores::LoadOutcomeLists(ArchiveReader& archive, int) { ExpectNoRecords(archive); }
