/*
 * Turns the memos of one category into item texts or into an addition to a journal entry. Both
 * imports go through ReadChosen, which reads the file and resolves the menu command, and then pass
 * the memos to a function that works on text alone. An empty optional from an import means the
 * read failed, while a category that is gone gives a normal result with nothing added.
 */
#include "palm/memo_import.h"


namespace velm::palm {
namespace {

constexpr const char* kLineBreak = "\r\n";

void TakeItemText(std::string itemText, std::vector<std::string>& itemTexts) {
  // Removes a single break of two characters; further breaks and leading blanks stay in the item.
  if (!itemText.empty() && itemText.front() == '\r') itemText.erase(0, 2);
  // A memo that ends in ".", then a line break would otherwise give an empty item.
  if (!itemText.empty()) itemTexts.push_back(std::move(itemText));
}

struct ChosenMemos {
  std::vector<Memo> memos;
  std::optional<int> category;
};

std::optional<ChosenMemos> ReadChosen(const std::string& memoPadPath, int commandId, Ui& ui) {
  auto contents = ReadPalmMemoPad(memoPadPath, ui);
  if (!contents) return std::nullopt;
  // Memos and categories come from the same read, so the category number fits the memos it is
  // compared with.
  const auto category = MemoCategoryForCommand(commandId, contents->categories);
  return ChosenMemos{std::move(contents->memos), category};
}

bool Imported(const Memo& memo, int category) {
  return memo.status != kDeletedMemoStatus && memo.category == category;
}

}  // namespace

std::vector<std::string> SplitMemoText(const std::string& text) {
  std::vector<std::string> itemTexts;
  std::string::size_type from = 0;
  // Every dot cuts, even inside a number: "Pay 3.50" gives "Pay 3" and "50". "Milk.\r\nEggs."
  // gives "Milk" and "Eggs", the empty rest after the last dot being dropped.
  for (auto dot = text.find('.'); dot != std::string::npos; dot = text.find('.', from)) {
    TakeItemText(text.substr(from, dot - from), itemTexts);
    from = dot + 1;
  }
  TakeItemText(text.substr(from), itemTexts);
  return itemTexts;
}

std::vector<std::string> MemoItemTextsOfCategory(const std::vector<Memo>& memos, int category) {
  std::vector<std::string> itemTexts;
  for (const Memo& memo : memos) {
    if (!Imported(memo, category)) continue;
    for (std::string& itemText : SplitMemoText(memo.text)) itemTexts.push_back(std::move(itemText));
  }
  return itemTexts;
}

std::string JournalTextWithMemos(const std::string& entryText, const std::vector<Memo>& memos, int category) {
  // This break is added even if no memo matches: "A" becomes "A\r\n", and with a memo "B" it
  // becomes "A\r\nB\r\n\r\n".
  std::string text = entryText + kLineBreak;
  for (const Memo& memo : memos) {
    if (Imported(memo, category)) text += memo.text + kLineBreak + kLineBreak;
  }
  return text;
}

std::optional<std::vector<std::string>> ImportMemoItemTexts(const std::string& memoPadPath, int commandId, Ui& ui) {
  const auto chosen = ReadChosen(memoPadPath, commandId, ui);
  if (!chosen) return std::nullopt;
  if (!chosen->category) return std::vector<std::string>{};
  return MemoItemTextsOfCategory(chosen->memos, *chosen->category);
}

std::optional<std::string> ImportMemosIntoJournal(const std::string& memoPadPath, int commandId,
                                                  const std::string& entryText, Ui& ui) {
  const auto chosen = ReadChosen(memoPadPath, commandId, ui);
  if (!chosen) return std::nullopt;
  // The entry comes back unchanged here, without the added line break.
  if (!chosen->category) return entryText;
  return JournalTextWithMemos(entryText, chosen->memos, *chosen->category);
}

}  // namespace velm::palm
