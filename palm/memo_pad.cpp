/*
 * Walks the bytes of a Palm memo file from front to back and turns them into categories and memos.
 * Both parsers begin with ReadHeader, which leaves the reader just behind the category table;
 * ParseMemoPad then carries on through the schema block, the entry count and the records. Nothing
 * realigns the reader on the way, so the skips must add up to the exact layout. The category path
 * keeps what it read before any damage, while ReadPalmMemoPad shows a message and gives nothing.
 */
#include "palm/memo_pad.h"

#include "core/command_ids.h"
#include "core/file_messages.h"
#include "palm/palm_bytes.h"
#include "palm/palm_debug.h"
#include "palm/palm_messages.h"
#include "platform/file_io.h"

namespace velm::palm {
namespace {

constexpr std::size_t kSchemaBlockSize = 34;
constexpr std::size_t kMemoFieldsPerRecord = 6;
constexpr std::size_t kRecordHeadSize = 32;
constexpr std::size_t kStatusOffset = 12;

void SkipHeaderText(PalmReader& reader) {
  std::size_t length = reader.Byte();
  if (length == 0xFF) length = reader.Short();
  reader.Skip(length);
}

std::string ShortLengthText(PalmReader& reader) { return reader.Chars(reader.Byte()); }

// Reads up to the number of entries; categories are appended as each is read whole.
void ReadHeader(PalmReader& reader, std::vector<MemoCategory>& categories) {
  reader.Skip(4);
  SkipHeaderText(reader);
  SkipHeaderText(reader);
  reader.Skip(4);
  const std::int32_t count = reader.Long();
  // A negative count runs no round, and one that is too large ends when the reader throws.
  for (std::int32_t i = 0; i < count; ++i) {
    MemoCategory category;
    category.number = reader.Byte();
    reader.Skip(3 + 4 + 4);
    category.name = ShortLengthText(reader);
    ShortLengthText(reader);  // short name
    // Appended only after both names are read, so an exception leaves no half-filled category in
    // the caller's list.
    categories.push_back(std::move(category));
  }
}

}  // namespace

std::vector<MemoCategory> ParseMemoCategories(std::span<const std::uint8_t> bytes) {
  std::vector<MemoCategory> categories;
  PalmReader reader(bytes);
  try {
    ReadHeader(reader, categories);
  } catch (const PalmFormatError& error) {
    PalmDebugLine(std::string("Palm memo pad header is damaged: ") + error.what());
  }
  return categories;
}

MemoPadContents ParseMemoPad(std::span<const std::uint8_t> bytes) {
  MemoPadContents contents;
  PalmReader reader(bytes);
  ReadHeader(reader, contents.categories);
  reader.Skip(kSchemaBlockSize);
  contents.entryCountOffset = reader.offset();
  const std::uint32_t low = reader.Byte();
  const std::uint32_t middle = reader.Byte();
  const std::uint32_t high = reader.Byte();
  // Bytes 0C 00 00 give 12 entries, which at six fields a record make two memos; a remainder is
  // dropped.
  contents.entryCount = low | (middle << 8) | (high << 16);
  const std::size_t count = contents.entryCount / kMemoFieldsPerRecord;
  // With no records this stays on the fourth byte of the entry count.
  contents.recordsEnd = reader.offset();
  for (std::size_t i = 0; i < count; ++i) {
    // The fourth byte of the number of entries, or the three high bytes of
    // the previous record's category value.
    reader.Skip(i == 0 ? 1 : 3);
    reader.Skip(kStatusOffset);
    Memo memo;
    memo.status = reader.Byte();
    // Skips 19 bytes, so that with the 12 before the status and the status itself the head comes
    // to 32.
    reader.Skip(kRecordHeadSize - kStatusOffset - 1);
    std::size_t length = reader.Byte();
    if (length == 0xFF) length = reader.Short();
    memo.text = reader.Chars(length);
    reader.Skip(12);  // private tag and value, category tag
    memo.category = reader.Byte();
    contents.memos.push_back(std::move(memo));
    // Lies three bytes before the next record, which is why later rounds begin by skipping 3.
    contents.recordsEnd = reader.offset();
  }
  return contents;
}

std::vector<MemoCategory> ReadPalmMemoCategories(const std::string& memoPadPath) {
  const ReadResult read = ReadWholeFile(memoPadPath);
  if (read.error) return {};
  return ParseMemoCategories(read.bytes);
}

std::vector<std::string> ReadPalmMemoCategoryNames(const std::string& memoPadPath) {
  std::vector<std::string> names;
  for (const MemoCategory& category : ReadPalmMemoCategories(memoPadPath)) names.push_back(category.name);
  return names;
}

std::optional<int> MemoCategoryForCommand(int commandId, const std::vector<MemoCategory>& categories) {
  if (commandId == command::kPalmUnfiled) return 0;
  // Command 3627 gives position 1, the second category of the file.
  const int position = commandId - command::kPalmUnfiled - 1;
  if (position < 0 || commandId > command::kLastPalmCategory || position >= static_cast<int>(categories.size())) {
    return std::nullopt;
  }
  return categories[static_cast<std::size_t>(position)].number;
}

std::optional<MemoPadContents> ReadPalmMemoPad(const std::string& memoPadPath, Ui& ui) {
  ReadResult read = ReadWholeFile(memoPadPath);
  if (read.error) {
    ui.Message(ReadFailureMessage(*read.error));
    return std::nullopt;
  }
  try {
    return ParseMemoPad(read.bytes);
  } catch (const PalmFormatError& error) {
    PalmDebugLine(error.what());
    ui.Message(DamagedPalmFileMessage(memoPadPath));
    return std::nullopt;
  }
}

}  // namespace velm::palm
