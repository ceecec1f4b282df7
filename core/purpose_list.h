#pragma once

#include <string>
#include <vector>

#include "platform/archive.h"

// The prepared purpose texts the purpose dialogs pick from, in insertion order.
class CPurposeList {
 public:
  int GetCount() const { return static_cast<int>(purposes_.size()); }
  // "" for i out of range.
  std::string GetPurpose(int i) const;
  void AddPurpose(const std::string& text) { purposes_.push_back(text); }
  void RemovePurpose(int i);
  void SetPurpose(int i, const std::string& text);
  void RemoveAll() { purposes_.clear(); }

  void Save(velm::ArchiveWriter& archive) const;
  // Files before 1.4.5 hold no list; from 1.5 on rich text becomes plain.
  void Load(velm::ArchiveReader& archive, int version);

 private:
  bool InRange(int i) const { return i >= 0 && i < GetCount(); }

  std::vector<std::string> purposes_;
};
