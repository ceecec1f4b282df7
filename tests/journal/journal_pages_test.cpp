// What the journal's pages read from and write into the journal: the
// contents rows, the stores of the entry page, the keywords added from the
// notes.
#include <gtest/gtest.h>

#include "journal/journal.h"
#include "journal/journal_contents.h"
#include "journal/journal_day.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

// The time zone comes first because the two dates below are midnights worked out by MakeLocalTime
// in the zone then in force; declared later, it would leave them in the zone of the machine.
class JournalPages : public testing::Test {
 protected:
  test::ScopedTimeZone zone_{test::kNewYork};
  CJournal journal_;
  const Time march2_ = MakeLocalTime(1999, 3, 2);
  const Time march10_ = MakeLocalTime(1999, 3, 10);
};

TEST_F(JournalPages, TheContentsListEveryEntryInDateOrderAndADoubleClickShowsItsDay) {
  // The later day is entered first, so the order of the rows must come from the dates and not from
  // the order of creation.
  journal_.GetEntry(march10_, true)->text = "Golf";
  CJournalEntry& second = *journal_.GetEntry(march2_, true);
  second.keywords = "golf, tennis";
  JournalContents contents(journal_);
  ASSERT_EQ(contents.ItemCount(0, JournalContents::kDate, false), 2);
  const auto text = [&](int column, int i) { return contents.Text({0, column, i}, false).value_or("<none>"); };
  EXPECT_EQ(text(JournalContents::kDate, 0), "03/02/99");
  EXPECT_EQ(text(JournalContents::kKeywords, 0), "golf, tennis");
  EXPECT_EQ(text(JournalContents::kDate, 1), "03/10/99");
  EXPECT_EQ(text(JournalContents::kKeywords, 1), "<No Keywords>");
  EXPECT_EQ(text(JournalContents::kDate, 2), "<none>");

  // Row 1 is March 10, so the address to go to carries that day. Row 2 lies past the last entry
  // and leads nowhere.
  const GridResult clicked = contents.DoubleClick({0, JournalContents::kKeywords, 1});
  ASSERT_TRUE(clicked.goTo);
  EXPECT_EQ(*clicked.goTo, (ScreenAddress{group::kJournal, screen::kJournalEntry, march10_}));
  EXPECT_FALSE(contents.DoubleClick({0, JournalContents::kDate, 2}).goTo);
}

TEST_F(JournalPages, AStoreFindsTheDayAgainAndMakesNoEntryForNothing) {
  // The member pointer chooses which text of the entry is stored. The function takes the day and
  // not an entry, because a save may delete an empty entry while its page is still open.
  StoreInJournalDay(journal_, march2_, &CJournalEntry::text, "");
  EXPECT_EQ(journal_.GetCount(), 0) << "nothing to keep makes no entry";

  StoreInJournalDay(journal_, march2_, &CJournalEntry::keywords, "golf");
  ASSERT_NE(journal_.GetEntry(march2_, false), nullptr) << "keywords alone make one";
  EXPECT_EQ(journal_.GetEntry(march2_, false)->keywords, "golf");

  // Asking for a day with true leaves an empty entry behind, as merely viewing it would.
  journal_.GetEntry(march10_, true);
  EXPECT_EQ(journal_.RemoveEmptyEntries(), 1) << "the entry only looked at goes, the one with keywords stays";
  StoreInJournalDay(journal_, march10_, &CJournalEntry::text, "Typed after the save");
  ASSERT_NE(journal_.GetEntry(march10_, false), nullptr);
  EXPECT_EQ(journal_.GetEntry(march10_, false)->text, "Typed after the save");

  StoreInJournalDay(journal_, march10_, &CJournalEntry::text, "");
  EXPECT_EQ(journal_.GetEntry(march10_, false)->text, "") << "an existing entry takes an emptied text";
}

TEST_F(JournalPages, WordsAddedToTheKeywordsAreTrimmedAndJoinedByACommaAndABlank) {
  // Blanks, tabs and line breaks go from both ends, while the blank inside "golf club" stays. The
  // separator is added whenever there are keywords already, even if trimming leaves no word:
  // "golf" and three blanks give "golf, ".
  const struct {
    const char* name;
    const char* keywords;
    const char* words;
    const char* result;
  } cases[] = {
      {"first word", "", " golf ", "golf"},
      {"second word", "golf", "tennis", "golf, tennis"},
      {"line breaks and tabs", "", "\r\n\tgolf club\r\n", "golf club"},
      {"blanks only on keywords", "golf", "   ", "golf, "},
      {"blanks only on none", "", "  ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AddedToKeywords(c.keywords, c.words), c.result) << c.name;
}

}  // namespace
}  // namespace velm
