/*
 * Adds one memo to a memo pad file by building the new content in memory and then swapping the
 * file. The category comes from the caller or is looked up from a menu command; the file is then
 * read and parsed, AppendMemoRecord builds the bytes and ReplaceKeepingBackup puts them on disk.
 * The append uses offsets found by ParseMemoPad, so both must be given the same bytes.
 */
#include "palm/memo_export.h"

#include "core/file_messages.h"
#include "palm/file_replace.h"
#include "palm/palm_bytes.h"
#include "palm/palm_debug.h"
#include "palm/palm_messages.h"
#include "platform/file_io.h"

namespace velm::palm {
namespace {

constexpr std::uint32_t kMaxEntryCount = 0xFFFFFF;  // only three bytes are read back

}  // namespace

std::vector<std::uint8_t> AppendMemoRecord(std::span<const std::uint8_t> bytes, const MemoPadContents& contents,
                                           const std::string& text, int category) {
  const std::uint32_t entryCount = contents.entryCount + 6;
  // A count of 16777209 still passes, since adding 6 gives exactly 0xFFFFFF; a higher one would
  // need a fourth byte.
  if (entryCount > kMaxEntryCount) throw PalmFormatError("The memo pad cannot count another memo.");
  std::vector<std::uint8_t> result(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(contents.recordsEnd));
  for (std::size_t i = 0; i < 3; ++i) {
    // Low byte first: a count of 250 becomes 256 and is stored as 0, 1, 0.
    result[contents.entryCountOffset + i] = static_cast<std::uint8_t>(entryCount >> (8 * i));
  }
  PalmWriter record;
  // The high bytes of the previous record's category value, or the fourth
  // byte of the number of entries when there is no record yet.
  const std::size_t zeros = contents.memos.empty() ? 1 : 3;
  for (std::size_t i = 0; i < zeros; ++i) record.Byte(0);
  record.Long(1).Long(0);           // record id
  record.Long(1).Long(1);           // status
  record.Long(1).Long(0x7FFFFFFF);  // position
  record.Long(5).Long(0);
  record.PalmString(text, kMaxMemoCharacters);
  record.Long(6).Long(0);  // private
  record.Long(1).Long(category);
  result.insert(result.end(), record.bytes().begin(), record.bytes().end());
  return result;
}

bool ExportMemoToPalm(const std::string& memoPadPath, const std::string& text, int category, Ui& ui) {
  const ReadResult read = ReadWholeFile(memoPadPath);
  if (read.error) {
    ui.Message(ReadFailureMessage(*read.error));
    return false;
  }
  std::vector<std::uint8_t> rewritten;
  try {
    // Both calls throw PalmFormatError, so a full count is also shown as a damaged file; nothing
    // has been written by then.
    rewritten = AppendMemoRecord(read.bytes, ParseMemoPad(read.bytes), text, category);
  } catch (const PalmFormatError& error) {
    PalmDebugLine(error.what());
    ui.Message(DamagedPalmFileMessage(memoPadPath));
    return false;
  }
  if (auto error = ReplaceKeepingBackup(memoPadPath, "VELMmemopad.dat", "memopadBU.dat", rewritten)) {
    ui.Message(WriteFailureMessage(*error));
    return false;
  }
  return true;
}

bool ExportMemoForCommand(const std::string& memoPadPath, int commandId, const std::string& text, Ui& ui) {
  const auto category = MemoCategoryForCommand(commandId, ReadPalmMemoCategories(memoPadPath));
  // Without a category this stops before the file is read a second time for the append.
  return category && ExportMemoToPalm(memoPadPath, text, *category, ui);
}

}  // namespace velm::palm
