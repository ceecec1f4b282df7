#pragma once

#include <optional>
#include <string>
#include <vector>

#include "palm/memo_pad.h"
#include "platform/ui.h"

namespace velm::palm {

// The texts of the items a memo becomes: the memo cut at every ".", the
// dots dropped, a part that begins with a line break without it, and empty
// parts left out. Blanks stay.
std::vector<std::string> SplitMemoText(const std::string& text);

// The item texts of every memo of the category in file order, deleted memos skipped.
std::vector<std::string> MemoItemTextsOfCategory(const std::vector<Memo>& memos, int category);

// The journal entry's text with the category's memos appended, each whole
// and followed by two line breaks.
std::string JournalTextWithMemos(const std::string& entryText, const std::vector<Memo>& memos, int category);

// Reads the memo pad afresh (its categories too) for the chosen command:
// the texts of the items to add, none when the command's category no longer
// exists; nullopt after a failure has been shown.
std::optional<std::vector<std::string>> ImportMemoItemTexts(const std::string& memoPadPath, int commandId, Ui& ui);

// The same for the journal entry: its new text; nullopt after a failure.
std::optional<std::string> ImportMemosIntoJournal(const std::string& memoPadPath, int commandId,
                                                  const std::string& entryText, Ui& ui);

}  // namespace velm::palm
