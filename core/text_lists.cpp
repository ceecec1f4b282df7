/*
 * Lets a list dialog edit two different stores through one interface. Each adapter holds a
 * reference to its store and passes every call straight on, so edits reach the store at once and
 * the store must outlive the adapter. The PickerLines functions read the same stores without an
 * adapter.
 */
#include "core/text_lists.h"

#include "core/outcome_list.h"
#include "core/purpose_list.h"
#include "core/text_prefix.h"

namespace velm {
namespace {

constexpr std::size_t kPickerLineLength = 50;

}  // namespace

int OutcomeListTexts::Count() const { return store_.GetCount(keyA_, keyB_); }
// The index counts within what the key pair sees, so it means nothing without the same two keys.
std::string OutcomeListTexts::Text(int i) const { return store_.GetText(i, keyA_, keyB_); }
void OutcomeListTexts::Append(const std::string& text) { store_.AddEntry(text, keyA_, keyB_); }
void OutcomeListTexts::Remove(int i) { store_.RemoveEntry(i, keyA_, keyB_); }
void OutcomeListTexts::Replace(int i, const std::string& text) { store_.SetText(i, text, keyA_, keyB_); }

int PurposeListTexts::Count() const { return purposes_.GetCount(); }
std::string PurposeListTexts::Text(int i) const { return purposes_.GetPurpose(i); }
void PurposeListTexts::Append(const std::string& text) { purposes_.AddPurpose(text); }
void PurposeListTexts::Remove(int i) { purposes_.RemovePurpose(i); }
void PurposeListTexts::Replace(int i, const std::string& text) { purposes_.SetPurpose(i, text); }

std::vector<std::string> PickerLines(const COutcomeListStore& store, std::int32_t keyA, std::int32_t keyB) {
  std::vector<std::string> lines;
  // Line i is entry i, with none skipped, so a picked line's position serves as the store's index
  // under the same keys.
  for (int i = 0; i < store.GetCount(keyA, keyB); ++i) {
    lines.push_back(ShortenedPlain(store.GetText(i, keyA, keyB), kPickerLineLength));
  }
  return lines;
}

std::vector<std::string> PickerLines(const CPurposeList& purposes) {
  std::vector<std::string> lines;
  for (int i = 0; i < purposes.GetCount(); ++i)
    lines.push_back(ShortenedPlain(purposes.GetPurpose(i), kPickerLineLength));
  return lines;
}

}  // namespace velm
