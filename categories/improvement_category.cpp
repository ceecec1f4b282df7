/*
 * Stores an improvement category in the archive and reads it back from files of several versions.
 * Save writes one layout, with an empty count in place of the legacy items; Load uses the version
 * to pass over what a file lacks.
 */
#include "categories/improvement_category.h"

#include "core/file_header.h"

namespace {

constexpr std::size_t kMinStoredLegacyItemBytes = 13;

// Items of an older layout: read past and never kept.
void SkipLegacyItems(velm::ArchiveReader& archive) {
  const std::size_t count = archive.ReadCount(kMinStoredLegacyItemBytes);
  // The next save leaves these items out, so dropping some counts as a change.
  if (count > 0) archive.NoteChanged();
  for (std::size_t i = 0; i < count; ++i) {
    // Each field has to be read to reach reservedValue2 behind the items.
    archive.ReadInt();
    archive.ReadString();
    archive.ReadInt();
    archive.ReadIdList();
  }
}

}  // namespace

void CImprovementCategory::Save(velm::ArchiveWriter& archive) const {
  archive.WriteInt(id);
  archive.WriteString(name);
  archive.WriteString(owner);
  archive.WriteString(legacyPurpose);
  archive.WriteInt(number);
  SaveMustOutcomes(archive);
  archive.WriteInt(reservedValue);
  archive.WriteCount(0);  // the legacy items
  archive.WriteInt(reservedValue2);
  SavePlanningTail(archive);
}

void CImprovementCategory::Load(velm::ArchiveReader& archive, int version) {
  if (version < 130) return;
  id = archive.ReadInt();
  name = archive.ReadString();
  owner = archive.ReadString();
  legacyPurpose = archive.ReadString();
  number = archive.ReadInt();
  LoadMustOutcomes(archive, version);
  reservedValue = archive.ReadInt();
  if (version >= 142) {
    SkipLegacyItems(archive);
    reservedValue2 = archive.ReadInt();
  }
  if (version >= 146) {
    LoadPlanningTail(archive, version);
  } else {
    // Files without a planning tail have the purpose in the legacy field alone.
    purpose = legacyPurpose;
  }
  NumberUnplacedEntries(archive);
  if (version >= 147) {
    for (std::string* text : {&name, &owner, &legacyPurpose, &thriveText, &purpose, &vision}) {
      velm::MakePlainText(archive, *text);
    }
  }
}
