/*
 * Lists the journal's entries in the journal's own order, one row each with date and keywords, and
 * turns a double-click into a jump to that day. A row number is used directly as the index for
 * GetAt, so a row stands for another entry once earlier ones are added or removed.
 */
#include "journal/journal_contents.h"

#include "journal/journal.h"
#include "platform/date_format.h"

int JournalContents::ItemCount(int, int, bool) const { return journal_.GetCount(); }

std::optional<std::string> JournalContents::Text(const velm::GridCell& cell, bool) const {
  const CJournalEntry* entry = journal_.GetAt(cell.i);
  if (!entry) return std::nullopt;
  if (cell.column == kDate) return velm::FormatLocalTime(entry->date, "%m/%d/%y");
  // The placeholder is only shown; the entry's keywords stay empty.
  return entry->keywords.empty() ? std::string("<No Keywords>") : entry->keywords;
}

velm::GridResult JournalContents::DoubleClick(const velm::GridCell& cell) {
  const CJournalEntry* entry = journal_.GetAt(cell.i);
  if (!entry) return {};
  // The target carries the entry's date rather than its row.
  return velm::GridResult::GoTo({group::kJournal, screen::kJournalEntry, entry->date});
}

// The keywords make a row tall; the date stands level with them.
std::vector<velm::GridColumn> JournalContents::Columns() {
  using velm::GridColumn;
  GridColumn date = GridColumn::Of(kDate, "Date", velm::ColumnWidth::Share(20), velm::CellClick::Select, 0.1f);
  date.heightOf = {kKeywords};
  return {date, GridColumn::Of(kKeywords, "Keywords", velm::ColumnWidth::Share(80), velm::CellClick::Select, 0.9f)};
}
