#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/archive.h"

// A prepared outcome text filed under a key pair: the ZUVI screen of an
// area kind (702, 703, 704) and a category id.
struct COutcomeListEntry {
  std::string text;
  std::int32_t keyA = 0;
  std::int32_t keyB = 0;

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
};

// The prepared outcome texts of every role-specific outcome list. A key
// pair with both keys 0 or more sees only its own entries, in list order; a
// pair with a negative key sees every entry.
class COutcomeListStore {
 public:
  int GetCount(std::int32_t a, std::int32_t b) const;
  // "" when the pair sees no entry i.
  std::string GetText(int i, std::int32_t a, std::int32_t b) const;
  void AddEntry(const std::string& text, std::int32_t a, std::int32_t b);
  void RemoveEntry(int i, std::int32_t a, std::int32_t b);
  void SetText(int i, const std::string& text, std::int32_t a, std::int32_t b);
  // Drops every entry filed under exactly this pair.
  void RemoveList(std::int32_t a, std::int32_t b);
  // Entry i of the whole list, or nullptr.
  COutcomeListEntry* GetEntry(int i) const;
  COutcomeListEntry& AddNewEntry();
  void RemoveAll() { entries_.clear(); }

  void Save(velm::ArchiveWriter& archive) const;
  // Texts are taken as stored; files before 1.5 hold no list.
  void Load(velm::ArchiveReader& archive, int version);

 private:
  // The position in the whole list of the i-th entry the pair sees, or -1.
  int FindSeen(int i, std::int32_t a, std::int32_t b) const;

  std::vector<std::unique_ptr<COutcomeListEntry>> entries_;
};
