/*
 * Edits a list of texts by position, ignoring positions out of range, and stores it as a count
 * followed by the strings.
 */
#include "core/purpose_list.h"

#include "core/file_header.h"

std::string CPurposeList::GetPurpose(int i) const { return InRange(i) ? purposes_[i] : std::string(); }

void CPurposeList::RemovePurpose(int i) {
  if (InRange(i)) purposes_.erase(purposes_.begin() + i);
}

void CPurposeList::SetPurpose(int i, const std::string& text) {
  if (InRange(i)) purposes_[i] = text;
}

void CPurposeList::Save(velm::ArchiveWriter& archive) const {
  archive.WriteCount(purposes_.size());
  for (const std::string& purpose : purposes_) archive.WriteString(purpose);
}

void CPurposeList::Load(velm::ArchiveReader& archive, int version) {
  // Version 144, for example, reads nothing: the archive stays where it was and the list keeps its
  // contents.
  if (version < 145) return;
  const std::size_t count = archive.ReadCount(1);
  purposes_.resize(count);
  for (std::string& purpose : purposes_) purpose = velm::ReadText(archive, version);
}
