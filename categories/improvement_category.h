#pragma once

#include <cstdint>
#include <string>

#include "categories/master_category.h"

// A master category of improvement, of a professional or a company area.
class CImprovementCategory : public CMasterCategory {
 public:
  CImprovementCategory() : CMasterCategory(CategoryFamily::Improvement) {}

  std::string owner;  // "Owner / Identity / Role"
  // The purpose text of plans before 1.4.6, written back as it was read.
  std::string legacyPurpose;
  std::int32_t reservedValue2 = 0;

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);
  static constexpr std::size_t kMinStoredBytes = 19;
};
