#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "palm/palm_bytes.h"

namespace velm::palm {

// One user category of a Palm Desktop file; records carry its index.
struct CPalmCategory {
  bool valid = false;
  std::int32_t index = 0;
  std::int32_t id = 0;
  std::int32_t nameDirty = 0;
  std::string longName;
  std::string shortName;

  static CPalmCategory MakeUnfiled(std::int32_t id = 0);
};

// The header shared by address.dat, datebook.dat and memopad.dat, read up
// to the first record.
struct PalmFileHeader {
  std::string generalHeader;
  std::string showHeader;
  std::vector<CPalmCategory> categories;  // the file's own, in file order
  std::int32_t fieldsPerRow = 0;
  std::int16_t fieldCount = 0;
  std::vector<std::uint16_t> fieldTypes;  // one for each field of a row
  std::int32_t entryCount = 0;
  std::size_t entryCountOffset = 0;  // where the number of entries is stored
  std::size_t recordsOffset = 0;     // the first byte of the first record
};

enum class HeaderStrings { Palm, Archive };

// Reads from the first byte: the tag, the two header texts, the category
// table and the schema block, whose field types are counted by the fields
// per row. Throws PalmFormatError when the bytes end early or a count is negative.
PalmFileHeader ReadPalmFileHeader(PalmReader& reader, HeaderStrings strings);

// "Unfiled" first, then the file's categories in file order.
std::vector<CPalmCategory> CategoriesWithUnfiled(const PalmFileHeader& header);

}  // namespace velm::palm
