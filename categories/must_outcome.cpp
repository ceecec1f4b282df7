/*
 * Writes a must outcome to an archive and reads it back from several file versions. Save writes
 * one fixed sequence, and Load takes the fields in that order, skipping those a version lacks; a
 * skipped field keeps the value it already has. A change to the sequence therefore needs a
 * matching version test in Load.
 */
#include "categories/must_outcome.h"

#include "core/file_header.h"

CMustOutcome::CMustOutcome(CategoryFamily family)
    : horizon(family == CategoryFamily::Fulfillment ? k30Day : kNoHorizon), family_(family) {}

std::int32_t CMustOutcome::GetActionId(int index) const {
  return index >= 0 && index < GetActionCount() ? actionIds[index] : -1;
}

void CMustOutcome::Save(velm::ArchiveWriter& archive) const {
  archive.WriteInt(id);
  archive.WriteString(text);
  archive.WriteInt(horizon);
  archive.WriteInt(number);
  archive.WriteBool(accomplished);
  archive.WriteBool(accomplishmentCleared);
  archive.WriteBool(heading);
  archive.WriteBool(subItem);
  archive.WriteInt(reserved);
  archive.WriteIdList(actionIds);
  archive.WriteBool(blockMade);
  archive.WriteBool(projectMade);
  archive.WriteInt(projectId);
}

void CMustOutcome::Load(velm::ArchiveReader& archive, int version) {
  const bool fulfillment = family_ == CategoryFamily::Fulfillment;
  if (version >= 130) {
    id = archive.ReadInt();
    text = velm::ReadText(archive, version);
    // Fulfilment files of versions 130 and 131 give no horizon, so a newly made object keeps the
    // constructor's k30Day.
    if (!fulfillment || version >= 132) horizon = archive.ReadInt();
    if (version >= 131) number = archive.ReadInt();
  }
  if (version >= 142) {
    accomplished = archive.ReadBool();
    accomplishmentCleared = archive.ReadBool();
    heading = archive.ReadBool();
    subItem = archive.ReadBool();
    reserved = archive.ReadInt();
  }
  // For version 142 the flags are read above and reset here, because the archive must still move
  // past them.
  if (version < 143) {
    subItem = false;
    // A 1.4.2 improvement must outcome keeps its heading flag.
    if (fulfillment) heading = false;
  }
  if (version >= 146) {
    actionIds = archive.ReadIdList();
    blockMade = archive.ReadBool();
    projectMade = archive.ReadBool();
    projectId = archive.ReadInt();
  }
}
