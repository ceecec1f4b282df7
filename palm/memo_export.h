#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "palm/memo_pad.h"
#include "platform/ui.h"

namespace velm::palm {

inline constexpr std::size_t kMaxMemoCharacters = 4000;

// The memo pad with one new memo after its last record and the number of
// entries raised by 6. Bytes after the last record are not carried over.
// Throws PalmFormatError when the memo pad is not whole or cannot count one more memo.
std::vector<std::uint8_t> AppendMemoRecord(std::span<const std::uint8_t> bytes, const MemoPadContents& contents,
                                           const std::string& text, int category);

// Appends a memo through "VELMmemopad.dat", keeping the previous memo pad
// as "memopadBU.dat". False after a failure has been shown; the memo pad is
// then as it was.
bool ExportMemoToPalm(const std::string& memoPadPath, const std::string& text, int category, Ui& ui);
// The same into the category of a submenu's command, as the memo pad names
// it now; false, with nothing shown, when the category is gone.
bool ExportMemoForCommand(const std::string& memoPadPath, int commandId, const std::string& text, Ui& ui);

}  // namespace velm::palm
