#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace velm::palm {

inline constexpr std::uint8_t kDeletedMemoStatus = 0x81;

struct MemoCategory {
  std::string name;    // the long name
  int number = 0;      // the low byte of its index, as memos carry it
};

struct Memo {
  std::uint8_t status = 0;  // the status value's low byte
  std::string text;
  int category = 0;         // the category value's low byte
};

// memopad.dat as the memo routines walk it: the header and category table,
// a fixed 34-byte schema block, and records of six typed fields.
struct MemoPadContents {
  std::vector<MemoCategory> categories;
  std::vector<Memo> memos;
  std::size_t entryCountOffset = 0;
  std::uint32_t entryCount = 0;  // low three bytes only
  std::size_t recordsEnd = 0;    // after the last record's category low byte
};

// The category table only; a file too short for it yields the categories read whole.
std::vector<MemoCategory> ParseMemoCategories(std::span<const std::uint8_t> bytes);
// Every record; throws PalmFormatError when the file ends before the records it announces.
MemoPadContents ParseMemoPad(std::span<const std::uint8_t> bytes);

// The categories for a submenu: none when the file cannot be read.
std::vector<MemoCategory> ReadPalmMemoCategories(const std::string& memoPadPath);
std::vector<std::string> ReadPalmMemoCategoryNames(const std::string& memoPadPath);

// 0 for "Unfiled" (3625), the number of category 3626 + n, nullopt outside the list.
std::optional<int> MemoCategoryForCommand(int commandId, const std::vector<MemoCategory>& categories);

// The whole memo pad; nullopt after the failure has been shown.
std::optional<MemoPadContents> ReadPalmMemoPad(const std::string& memoPadPath, Ui& ui);

}  // namespace velm::palm
