#include "journal/journal.h"

#include <algorithm>

#include "platform/rtf_to_plain.h"

using velm::ArchiveReader;
using velm::ArchiveWriter;

namespace {

// Date (4 bytes) and two empty strings (1 byte each).
constexpr std::size_t kMinEntryBytes = 6;

void AppendJoined(std::string& to, const std::string& more, const char* separator) {
  if (more.empty()) return;
  if (!to.empty()) to += separator;
  to += more;
}

// Rich text shows only its first document and plain text shows a rich one as
// its codes, so two texts that are not both plain are joined as plain text.
void AppendText(std::string& to, const std::string& more) {
  const std::string plainMore = velm::RtfToPlainText(more);
  if (plainMore.empty()) return;
  to = velm::RtfToPlainText(to);
  AppendJoined(to, plainMore, "\r\n");
}

}  // namespace

bool CJournalEntry::IsEmpty() const { return keywords.empty() && velm::RtfToPlainText(text).empty(); }

CJournalEntry* CJournal::GetEntry(velm::Time date, bool create) {
  const auto place = std::lower_bound(entries_.begin(), entries_.end(), date,
                                      [](const auto& entry, velm::Time d) { return entry->date < d; });
  if (place != entries_.end() && (*place)->date == date) return place->get();
  if (!create) return nullptr;
  auto entry = std::make_unique<CJournalEntry>();
  entry->date = date;
  return entries_.insert(place, std::move(entry))->get();
}

CJournalEntry* CJournal::GetAt(int index) {
  return index >= 0 && index < GetCount() ? entries_[static_cast<std::size_t>(index)].get() : nullptr;
}

const CJournalEntry* CJournal::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? entries_[static_cast<std::size_t>(index)].get() : nullptr;
}

int CJournal::RemoveEmptyEntries() {
  return static_cast<int>(std::erase_if(entries_, [](const auto& entry) { return entry->IsEmpty(); }));
}

void CJournal::Save(ArchiveWriter& archive) const {
  const auto kept = std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->IsEmpty(); });
  archive.WriteCount(static_cast<std::size_t>(kept));
  for (const auto& entry : entries_) {
    if (entry->IsEmpty()) continue;
    archive.WriteTime(entry->date);
    archive.WriteString(entry->text);
    archive.WriteString(entry->keywords);
  }
}

void CJournal::Load(ArchiveReader& archive, int, velm::TimeSpan shift) {
  // Stored signed: a count of zero or less holds no entry.
  const std::int32_t stored = archive.ReadInt();
  if (stored < 0) archive.NoteChanged();
  const auto count = static_cast<std::size_t>(std::max<std::int32_t>(stored, 0));
  if (count > archive.remaining() / kMinEntryBytes) {
    throw velm::ArchiveError(velm::ArchiveError::Kind::EndOfFile, "a journal count larger than the file");
  }
  for (std::size_t i = 0; i < count; ++i) {
    auto entry = std::make_unique<CJournalEntry>();
    // A plan from a zone with other summer-time dates can put a day an hour off its midnight.
    const velm::Time storedDate = archive.ReadTime();
    entry->date = velm::NormalizeDayKey(storedDate + shift);
    entry->text = archive.ReadString();
    entry->keywords = archive.ReadString();
    // The date moved, or the entry is one a save leaves out.
    if (entry->date != storedDate || entry->IsEmpty()) archive.NoteChanged();
    entries_.push_back(std::move(entry));
  }
  const auto notBefore = [](const auto& a, const auto& b) { return a->date >= b->date; };
  if (std::adjacent_find(entries_.begin(), entries_.end(), notBefore) == entries_.end()) return;
  archive.NoteChanged();
  SortAndMergeSameDates();
}

void CJournal::SortAndMergeSameDates() {
  std::stable_sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) { return a->date < b->date; });
  // A second entry of a date could never be found again; its words join the first.
  std::vector<std::unique_ptr<CJournalEntry>> merged;
  for (auto& entry : entries_) {
    if (!merged.empty() && merged.back()->date == entry->date) {
      AppendText(merged.back()->text, entry->text);
      AppendJoined(merged.back()->keywords, entry->keywords, ", ");
    } else {
      merged.push_back(std::move(entry));
    }
  }
  entries_ = std::move(merged);
}
