/*
 * Reads the common start of a Palm Desktop file in one forward pass and stops at the first record.
 * The strings argument selects the text form for the whole header, because a wrong length form
 * would misplace everything after it. The offsets kept on the way let a caller return to the entry
 * count or the records.
 */
#include "palm/palm_header.h"

namespace velm::palm {
namespace {

std::string ReadText(PalmReader& reader, HeaderStrings strings) {
  return strings == HeaderStrings::Palm ? reader.PalmString() : reader.ArchiveString();
}

std::size_t CheckedCount(std::int32_t count) {
  // Converted to an unsigned size, a negative count would become an enormous one.
  if (count < 0) throw PalmFormatError("A count of the file is negative.");
  return static_cast<std::size_t>(count);
}

}  // namespace

CPalmCategory CPalmCategory::MakeUnfiled(std::int32_t id) {
  CPalmCategory unfiled;
  unfiled.valid = true;
  unfiled.id = id;
  unfiled.longName = "Unfiled";
  unfiled.shortName = "Unfiled";
  return unfiled;
}

PalmFileHeader ReadPalmFileHeader(PalmReader& reader, HeaderStrings strings) {
  PalmFileHeader header;
  reader.Skip(4);
  header.generalHeader = ReadText(reader, strings);
  header.showHeader = ReadText(reader, strings);
  reader.Long();  // next free category id
  const std::size_t categoryCount = CheckedCount(reader.Long());
  for (std::size_t i = 0; i < categoryCount; ++i) {
    CPalmCategory category;
    category.index = reader.Long();
    category.id = reader.Long();
    category.nameDirty = reader.Long();
    category.longName = ReadText(reader, strings);
    category.shortName = ReadText(reader, strings);
    category.valid = true;
    header.categories.push_back(std::move(category));
  }
  reader.Long();  // resource id
  header.fieldsPerRow = reader.Long();
  reader.Skip(3 * 4);  // record id, status and placement positions
  header.fieldCount = static_cast<std::int16_t>(reader.Short());
  const std::size_t fieldTypeCount = CheckedCount(header.fieldsPerRow);
  // Each type takes two bytes, so six fields need 12; checking first keeps a damaged count from
  // filling the list before the reader fails.
  if (fieldTypeCount * 2 > reader.remaining()) throw PalmFormatError("The file ends inside its field types.");
  for (std::size_t i = 0; i < fieldTypeCount; ++i) header.fieldTypes.push_back(reader.Short());
  header.entryCountOffset = reader.offset();
  header.entryCount = reader.Long();
  // Called only for its exception; the count itself stays signed in the header.
  CheckedCount(header.entryCount);
  header.recordsOffset = reader.offset();
  return header;
}

std::vector<CPalmCategory> CategoriesWithUnfiled(const PalmFileHeader& header) {
  std::vector<CPalmCategory> all{CPalmCategory::MakeUnfiled()};
  all.insert(all.end(), header.categories.begin(), header.categories.end());
  return all;
}

}  // namespace velm::palm
