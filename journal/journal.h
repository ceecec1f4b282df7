#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/archive.h"
#include "platform/dates.h"

// One day of the journal: the notes and a line of keywords.
struct CJournalEntry {
  velm::Time date = 0;
  std::string text;
  std::string keywords;

  // Nothing worth keeping: no visible text and no keywords.
  bool IsEmpty() const;
};

// The journal: at most one entry per date, in ascending date order. Entries
// are owned here and keep their addresses while they stay in the journal.
class CJournal {
 public:
  // The entry of exactly that date; a missing one is created in date order
  // when `create` is set, else nullptr.
  CJournalEntry* GetEntry(velm::Time date, bool create);
  int GetCount() const { return static_cast<int>(entries_.size()); }
  CJournalEntry* GetAt(int index);
  const CJournalEntry* GetAt(int index) const;

  // Drops the entries that hold neither text nor keywords and returns how
  // many went. The document runs it before each save, so days only looked
  // at do not pile up.
  int RemoveEmptyEntries();
  void RemoveAll() { entries_.clear(); }

  // Writes the entries that hold something; empty ones never reach the file.
  void Save(velm::ArchiveWriter& archive) const;
  // The same layout in every version. `shift` moves the writer's local
  // midnights to the reader's; the entries end in date order with entries of
  // the same date merged, whatever order the file held.
  void Load(velm::ArchiveReader& archive, int version, velm::TimeSpan shift);

 private:
  void SortAndMergeSameDates();

  std::vector<std::unique_ptr<CJournalEntry>> entries_;
};
