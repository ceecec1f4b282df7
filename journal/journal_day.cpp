#include "journal/journal_day.h"

void StoreInJournalDay(CJournal& journal, velm::Time day, std::string CJournalEntry::*field,
                       const std::string& value) {
  if (CJournalEntry* entry = journal.GetEntry(day, !value.empty())) entry->*field = value;
}

std::string AddedToKeywords(const std::string& keywords, std::string_view words) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = words.find_first_not_of(kBlanks);
  const std::string_view trimmed = first == std::string_view::npos
                                       ? std::string_view()
                                       : words.substr(first, words.find_last_not_of(kBlanks) - first + 1);
  if (keywords.empty()) return std::string(trimmed);
  return keywords + ", " + std::string(trimmed);
}
