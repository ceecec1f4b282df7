#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "palm/palm_header.h"

namespace velm::palm {

inline constexpr int kAddressFieldsPerRecord = 30;

// One record of address.dat. The defaults are those of a new record.
struct CPalmAddressRecord {
  bool inCategory = false;
  std::string lastName;
  std::string firstName;
  std::string title;
  std::string company;
  std::array<std::int32_t, 5> phoneLabels{};
  std::array<std::string, 5> phones;
  std::string address;
  std::string city;
  std::string state;
  std::string zip;
  std::string country;
  std::string note;
  std::int32_t privateFlag = 0;
  std::int32_t category = 0;
  std::array<std::string, 4> customs;  // custom 1 to custom 4
  std::int32_t displayPhone = 1;
  std::int32_t recordId = 0;
  std::int32_t status = 1;
  std::int32_t position = 0x7FFFFFFF;

  // The 30 typed fields; tags are read and not tested.
  static CPalmAddressRecord Read(PalmReader& reader);
  void Write(PalmWriter& writer) const;
};

// A whole address.dat in memory. It is only ever loaded complete: a file
// that ends before its header or its announced records is refused, so a
// save never writes back a short or headerless address book.
class CPalmAddressFile {
 public:
  // Throws PalmFileError with the message for the user.
  static CPalmAddressFile Load(const std::string& path);
  // Throws PalmFormatError.
  static CPalmAddressFile FromBytes(std::string path, std::vector<std::uint8_t> bytes);

  // "Unfiled" first, then the file's categories.
  std::vector<CPalmCategory> Categories() const { return CategoriesWithUnfiled(header_); }
  const std::vector<CPalmAddressRecord>& Records() const { return records_; }
  // In-category flags set for the category of that index.
  std::vector<CPalmAddressRecord> RecordsFlaggedFor(std::int32_t categoryIndex) const;

  // Puts the record after the last one and raises the number of entries by 30.
  void AppendRecord(const CPalmAddressRecord& record);
  // Writes through "VELMaddress.dat" and keeps the previous file as
  // "addressBU.dat". Throws PalmFileError.
  void Save() const;

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::string path_;
  std::vector<std::uint8_t> bytes_;
  PalmFileHeader header_;
  std::vector<CPalmAddressRecord> records_;
  std::size_t recordsEnd_ = 0;
};

}  // namespace velm::palm
