#pragma once

#include <string>
#include <string_view>

#include "journal/journal.h"

// What the entry page writes into the entry of the day it shows. The entry
// is looked up by its date at every store and never kept: a save drops the
// entries that hold nothing, also while the page still shows or leaves the
// day. An empty value makes no entry for a day that has none.
void StoreInJournalDay(CJournal& journal, velm::Time day, std::string CJournalEntry::*field,
                       const std::string& value);

// The keywords with the words added, trimmed of blanks at both ends, after
// ", " unless there were no keywords.
std::string AddedToKeywords(const std::string& keywords, std::string_view words);
