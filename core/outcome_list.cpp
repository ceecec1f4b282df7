/*
 * Keeps the prepared texts of all key pairs in one list and shows each pair its own part of it.
 * Positions passed to the text methods count just the entries the pair sees, and FindSeen turns
 * them into positions in the whole list; GetEntry takes whole-list positions directly. Removing an
 * entry therefore moves later ones up in every view that contains them.
 */
#include "core/outcome_list.h"

#include <algorithm>

namespace {

constexpr std::size_t kSmallestEntry = 9;

// One negative key is enough to see everything, whatever the other key is.
bool Sees(const COutcomeListEntry& entry, std::int32_t a, std::int32_t b) {
  return a < 0 || b < 0 || (entry.keyA == a && entry.keyB == b);
}

}  // namespace

void COutcomeListEntry::Save(velm::ArchiveWriter& archive) const {
  archive.WriteString(text);
  archive.WriteInt(keyA);
  archive.WriteInt(keyB);
}

void COutcomeListEntry::Load(velm::ArchiveReader& archive, int version) {
  // Nothing is read for older files, so the reading position stays where it was.
  if (version < 147) return;
  text = archive.ReadString();
  keyA = archive.ReadInt();
  keyB = archive.ReadInt();
}

int COutcomeListStore::GetCount(std::int32_t a, std::int32_t b) const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [a, b](const auto& entry) { return Sees(*entry, a, b); }));
}

int COutcomeListStore::FindSeen(int i, std::int32_t a, std::int32_t b) const {
  if (i < 0) return -1;
  for (std::size_t k = 0; k < entries_.size(); ++k) {
    // The countdown runs only for entries the pair sees, because && skips it otherwise. With pairs
    // (702,1), (703,1), (702,1) and i = 1 for (702,1), the first entry lowers i to 0, the second
    // is passed over and the third answers 2.
    if (Sees(*entries_[k], a, b) && i-- == 0) return static_cast<int>(k);
  }
  return -1;
}

std::string COutcomeListStore::GetText(int i, std::int32_t a, std::int32_t b) const {
  const int k = FindSeen(i, a, b);
  return k < 0 ? std::string() : entries_[k]->text;
}

void COutcomeListStore::AddEntry(const std::string& text, std::int32_t a, std::int32_t b) {
  COutcomeListEntry& entry = AddNewEntry();
  entry.text = text;
  entry.keyA = a;
  entry.keyB = b;
}

void COutcomeListStore::RemoveEntry(int i, std::int32_t a, std::int32_t b) {
  const int k = FindSeen(i, a, b);
  if (k >= 0) entries_.erase(entries_.begin() + k);
}

void COutcomeListStore::SetText(int i, const std::string& text, std::int32_t a, std::int32_t b) {
  const int k = FindSeen(i, a, b);
  if (k >= 0) entries_[k]->text = text;
}

void COutcomeListStore::RemoveList(std::int32_t a, std::int32_t b) {
  // Compares the keys directly instead of through Sees, so a negative key does not empty the whole
  // list.
  std::erase_if(entries_, [a, b](const auto& entry) { return entry->keyA == a && entry->keyB == b; });
}

COutcomeListEntry* COutcomeListStore::GetEntry(int i) const {
  return i >= 0 && i < static_cast<int>(entries_.size()) ? entries_[i].get() : nullptr;
}

COutcomeListEntry& COutcomeListStore::AddNewEntry() {
  return *entries_.emplace_back(std::make_unique<COutcomeListEntry>());
}

void COutcomeListStore::Save(velm::ArchiveWriter& archive) const {
  archive.WriteCount(entries_.size());
  for (const auto& entry : entries_) entry->Save(archive);
}

void COutcomeListStore::Load(velm::ArchiveReader& archive, int version) {
  if (version < 147) return;
  const std::size_t count = archive.ReadCount(kSmallestEntry);
  for (std::size_t k = 0; k < count; ++k) AddNewEntry().Load(archive, version);
}
