/*
 * Reads, extends and saves a Palm address book. The file is held twice, as raw bytes and as parsed
 * records, and AppendRecord has to update both together with the entry count in the header. Save
 * writes the raw bytes, so records that were loaded go back exactly as they came. Load wraps
 * FromBytes and turns its format errors into messages for the user.
 */
#include "palm/address_book.h"

#include <utility>

#include "core/file_messages.h"
#include "palm/file_replace.h"
#include "palm/palm_debug.h"
#include "palm/palm_messages.h"
#include "platform/file_io.h"

namespace velm::palm {
namespace {

constexpr std::int32_t kIntegerTag = 1;
constexpr std::int32_t kStringTag = 5;
constexpr std::int32_t kBooleanTag = 6;

// An integer field is a tag followed by the value; the tag is skipped.
std::int32_t ReadInteger(PalmReader& reader) {
  reader.Long();
  return reader.Long();
}

// A text field has two longs before the string, the tag and one more that WriteText fills with 0.
// Both must be consumed or the following fields would be read from the wrong place.
std::string ReadText(PalmReader& reader) {
  reader.Long();
  reader.Long();
  return reader.PalmString();
}

void WriteInteger(PalmWriter& writer, std::int32_t value, std::int32_t tag = kIntegerTag) {
  writer.Long(tag).Long(value);
}

void WriteText(PalmWriter& writer, const std::string& text) {
  writer.Long(kStringTag).Long(0).PalmString(text);
}

}  // namespace

// The fields carry no names, so their order alone gives them meaning, and it must match Write.
// They come to 30: 3 integers, 4 texts, 5 label and phone pairs, 6 texts, 2 integers, 4 customs
// and the display phone.
CPalmAddressRecord CPalmAddressRecord::Read(PalmReader& reader) {
  CPalmAddressRecord record;
  record.recordId = ReadInteger(reader);
  record.status = ReadInteger(reader);
  record.position = ReadInteger(reader);
  record.lastName = ReadText(reader);
  record.firstName = ReadText(reader);
  record.title = ReadText(reader);
  record.company = ReadText(reader);
  for (std::size_t i = 0; i < record.phones.size(); ++i) {
    record.phoneLabels[i] = ReadInteger(reader);
    record.phones[i] = ReadText(reader);
  }
  record.address = ReadText(reader);
  record.city = ReadText(reader);
  record.state = ReadText(reader);
  record.zip = ReadText(reader);
  record.country = ReadText(reader);
  record.note = ReadText(reader);
  record.privateFlag = ReadInteger(reader);
  record.category = ReadInteger(reader);
  for (std::string& custom : record.customs) custom = ReadText(reader);
  record.displayPhone = ReadInteger(reader);
  return record;
}

void CPalmAddressRecord::Write(PalmWriter& writer) const {
  WriteInteger(writer, recordId);
  WriteInteger(writer, status);
  WriteInteger(writer, position);
  for (const std::string* text : {&lastName, &firstName, &title, &company}) WriteText(writer, *text);
  for (std::size_t i = 0; i < phones.size(); ++i) {
    WriteInteger(writer, phoneLabels[i]);
    WriteText(writer, phones[i]);
  }
  for (const std::string* text : {&address, &city, &state, &zip, &country, &note}) WriteText(writer, *text);
  // The private flag is the one integer written with the boolean tag. Read does not notice the
  // difference, since it skips tags.
  WriteInteger(writer, privateFlag, kBooleanTag);
  WriteInteger(writer, category);
  for (const std::string& custom : customs) WriteText(writer, custom);
  WriteInteger(writer, displayPhone);
}

CPalmAddressFile CPalmAddressFile::Load(const std::string& path) {
  ReadResult read = ReadWholeFile(path);
  if (read.error) {
    PalmDebugLine("Can't open Palm Address book file!");
    throw PalmFileError(ReadFailureMessage(*read.error));
  }
  try {
    // Only format errors are translated here; the debug line keeps the technical reason while the
    // user gets the message for a damaged file.
    return FromBytes(path, std::move(read.bytes));
  } catch (const PalmFormatError& error) {
    PalmDebugLine(std::string("Palm Address book file is damaged: ") + error.what());
    throw PalmFileError(DamagedPalmFileMessage(path));
  }
}

CPalmAddressFile CPalmAddressFile::FromBytes(std::string path, std::vector<std::uint8_t> bytes) {
  CPalmAddressFile file;
  file.path_ = std::move(path);
  file.bytes_ = std::move(bytes);
  // The reader works on the file's own copy of the bytes, so its offsets hold for later insertions
  // into them.
  PalmReader reader(file.bytes_);
  file.header_ = ReadPalmFileHeader(reader, HeaderStrings::Palm);
  // The header counts fields, not records: 90 entries are 3 records. A remainder is dropped by the
  // division, so 75 entries give 2.
  const int count = file.header_.entryCount / kAddressFieldsPerRecord;
  for (int i = 0; i < count; ++i) file.records_.push_back(CPalmAddressRecord::Read(reader));
  // Marks where the next record goes, which need not be the end of the file.
  file.recordsEnd_ = reader.offset();
  return file;
}

std::vector<CPalmAddressRecord> CPalmAddressFile::RecordsFlaggedFor(std::int32_t categoryIndex) const {
  std::vector<CPalmAddressRecord> flagged = records_;
  // The flags are set on a copy; the loaded records keep theirs.
  for (CPalmAddressRecord& record : flagged) record.inCategory = record.category == categoryIndex;
  return flagged;
}

void CPalmAddressFile::AppendRecord(const CPalmAddressRecord& record) {
  PalmWriter writer;
  record.Write(writer);
  // Bytes after the last record stay after it, where no reader takes them for a record.
  bytes_.insert(bytes_.begin() + static_cast<std::ptrdiff_t>(recordsEnd_), writer.bytes().begin(),
                writer.bytes().end());
  // Moving the end along makes a second append land behind the first.
  recordsEnd_ += writer.bytes().size();
  records_.push_back(record);
  // Recomputed from the records: 3 loaded and 1 appended give 120. The insertion was behind the
  // header, so the offset of the count is still right.
  header_.entryCount = static_cast<std::int32_t>(records_.size()) * kAddressFieldsPerRecord;
  WriteLongAt(bytes_, header_.entryCountOffset, header_.entryCount);
}

void CPalmAddressFile::Save() const {
  if (auto error = ReplaceKeepingBackup(path_, "VELMaddress.dat", "addressBU.dat", bytes_)) {
    PalmDebugLine("Can't write to Palm Address book file!");
    throw PalmFileError(WriteFailureMessage(*error));
  }
}

}  // namespace velm::palm
