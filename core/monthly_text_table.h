#pragma once

#include "platform/archive.h"

// A twelve-column text table the plan document owns; it holds nothing in
// this version and adds no bytes to the plan file.
class CMonthlyTextTable {
 public:
  void Save(velm::ArchiveWriter&) const {}
  void Load(velm::ArchiveReader&, int) {}
};
