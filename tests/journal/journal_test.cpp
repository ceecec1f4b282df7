/*
 * Tests the journal as a list of entries in date order, one for each day, and its way to and from
 * stored bytes. GetEntry finds a day or, when asked to, creates it in its place. Saving writes
 * just the entries with content, while loading shifts the dates by a number of seconds, moves them
 * to the nearest midnight, sorts them and merges those that fall on the same day. The last test
 * follows the same path through whole plan files in two time zones.
 */
#include "journal/journal.h"

#include <gtest/gtest.h>

#include "core/plan_file.h"
#include "platform/clock.h"
#include "platform/rtf_to_plain.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using test::ByteBuilder;

constexpr Time kMarch1 = 1772323200;  // 2026-03-01 00:00 UTC
constexpr Time kDay = kSecondsPerDay;

std::vector<Time> Dates(const CJournal& journal) {
  std::vector<Time> dates;
  for (int i = 0; i < journal.GetCount(); ++i) dates.push_back(journal.GetAt(i)->date);
  return dates;
}

// Save takes a const journal, so empty entries are left out of the bytes without being removed
// from the list.
std::vector<std::uint8_t> Saved(const CJournal& journal) {
  ArchiveWriter archive;
  journal.Save(archive);
  return archive.bytes();
}

TEST(Journal, EntriesAreFoundOrCreatedInDateOrder) {
  CJournal journal;
  EXPECT_EQ(journal.GetEntry(kMarch1, false), nullptr);
  CJournalEntry* first = journal.GetEntry(kMarch1, true);
  // Leaving out March 2 makes a gap, so that the entry created for it further down must go between
  // the two others.
  journal.GetEntry(kMarch1 + 2 * kDay, true);
  EXPECT_EQ(journal.GetEntry(kMarch1, true), first) << "an existing day is found, not created again";
  // Asking without creating leaves the gap alone, and the count stays at 2.
  EXPECT_EQ(journal.GetEntry(kMarch1 + kDay, false), nullptr);
  EXPECT_EQ(journal.GetCount(), 2);

  CJournalEntry* second = journal.GetEntry(kMarch1 + kDay, true);
  EXPECT_EQ(journal.GetAt(1), second);
  EXPECT_EQ(Dates(journal), (std::vector<Time>{kMarch1, kMarch1 + kDay, kMarch1 + 2 * kDay}));
  EXPECT_EQ(journal.GetAt(3), nullptr);
  EXPECT_EQ(journal.GetAt(-1), nullptr);
}

TEST(Journal, SavingDropsOnlyEntriesWithNeitherTextNorKeywords) {
  CJournal journal;
  journal.GetEntry(kMarch1, true);                                      // only looked at
  journal.GetEntry(kMarch1 + kDay, true)->keywords = "work, family";    // keywords alone are kept
  journal.GetEntry(kMarch1 + 2 * kDay, true)->text = " ";               // a blank is text
  journal.GetEntry(kMarch1 + 3 * kDay, true)->text = "{\\rtf1\\ansi }"; // rich text showing nothing

  // The count written is that of the entries kept, 2 of the 4; a reader relying on it would run
  // past the end if it counted the dropped ones. Each entry is its date, its text and its
  // keywords.
  const auto expected = ByteBuilder()
                            .Int(2)
                            .Int(static_cast<std::int32_t>(kMarch1 + kDay)).Str("").Str("work, family")
                            .Int(static_cast<std::int32_t>(kMarch1 + 2 * kDay)).Str(" ").Str("")
                            .bytes();
  EXPECT_EQ(Saved(journal), expected);
  EXPECT_EQ(journal.GetCount(), 4) << "writing alone changes nothing in memory";

  // Removes from memory the same two entries that the save left out: March 1, and March 4 with its
  // rich text that shows nothing.
  EXPECT_EQ(journal.RemoveEmptyEntries(), 2);
  EXPECT_EQ(Dates(journal), (std::vector<Time>{kMarch1 + kDay, kMarch1 + 2 * kDay}));
}

TEST(Journal, LoadingShiftsSortsAndMergesEntriesOfTheSameDate) {
  // The dates are out of order and one occurs twice, so the load has to sort and merge as well as
  // shift.
  const auto bytes = ByteBuilder()
                         .Int(3)
                         .Int(static_cast<std::int32_t>(kMarch1 + kDay)).Str("later").Str("b")
                         .Int(static_cast<std::int32_t>(kMarch1)).Str("first").Str("a")
                         .Int(static_cast<std::int32_t>(kMarch1 + kDay)).Str("again").Str("c")
                         .bytes();
  ArchiveReader archive(bytes);
  CJournal journal;
  // Written 21 hours west of here: each date lands on the midnight nearest.
  journal.Load(archive, 100, 21 * 3600);

  // March 1 at 0:00 plus 21 hours is 21:00, nearer to the midnight that follows, so it becomes
  // March 2. In the same way both entries of March 2 become March 3.
  ASSERT_EQ(Dates(journal), (std::vector<Time>{kMarch1 + kDay, kMarch1 + 2 * kDay}));
  EXPECT_EQ(journal.GetAt(0)->text, "first");
  // The merged texts follow the order of the file and are joined by a line break, the keywords by
  // a comma and a blank.
  EXPECT_EQ(journal.GetAt(1)->text, "later\r\nagain");
  EXPECT_EQ(journal.GetAt(1)->keywords, "b, c");
  EXPECT_EQ(journal.GetEntry(kMarch1 + 2 * kDay, false), journal.GetAt(1));
}

// Older plans hold rich text; a merged day shows the words of both entries.
TEST(Journal, MergedEntriesShowTheWordsOfBothTexts) {
  const std::string rich1 = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Ran five miles\\par}";
  const std::string rich2 = "{\\rtf1\\ansi\\b Called mother\\b0\\par}";
  struct Case {
    const char* name;
    std::string first;
    std::string second;
    std::string shown;
  };
  // The last case has a second text that shows nothing, so no empty line may follow the first.
  for (const Case& c : {Case{"both rich", rich1, rich2, "Ran five miles\r\nCalled mother"},
                        Case{"plain then rich", "Slept well", rich2, "Slept well\r\nCalled mother"},
                        Case{"rich then plain", rich1, "Slept well", "Ran five miles\r\nSlept well"},
                        Case{"rich then empty rich", rich1, "{\\rtf1\\ansi }", "Ran five miles"}}) {
    ByteBuilder bytes;
    bytes.Int(2);
    // Both entries get the same date and no shift, so they are merged whatever their texts hold.
    for (const std::string* text : {&c.first, &c.second}) {
      bytes.Int(static_cast<std::int32_t>(kMarch1)).Str(*text).Str("");
    }
    ArchiveReader archive(bytes.bytes());
    CJournal journal;
    journal.Load(archive, 162, 0);
    ASSERT_EQ(journal.GetCount(), 1) << c.name;
    // The comparison is made on the plain text, so it does not matter whether the merged entry is
    // stored as rich text or not.
    EXPECT_EQ(RtfToPlainText(journal.GetAt(0)->text), c.shown) << c.name;
  }
}

TEST(Journal, CountsOfZeroOrLessReadNothingAndADamagedCountFails) {
  for (const std::int32_t count : {0, -5}) {
    // The 99 after the count must still be there for the next reader; if the load took it, the
    // rest of a plan would be read out of step.
    const auto bytes = ByteBuilder().Int(count).Int(99).bytes();
    ArchiveReader archive(bytes);
    CJournal journal;
    journal.Load(archive, 162, 0);
    EXPECT_EQ(journal.GetCount(), 0);
    EXPECT_EQ(archive.ReadInt(), 99) << "nothing after the count is taken";
  }
  // A million entries are promised but a single integer follows, so the load has to throw instead
  // of returning a partly filled journal.
  const auto damaged = ByteBuilder().Int(1000000).Int(0).bytes();
  ArchiveReader archive(damaged);
  CJournal journal;
  EXPECT_THROW(journal.Load(archive, 162, 0), ArchiveError);
}

// A plan written in New York and opened in Los Angeles finds the entry of
// the same day at the reader's midnight.
TEST(Journal, EntriesFollowTheReadersTimeZone) {
  std::vector<std::uint8_t> file;
  Time newYorkMidnight = 0;
  {
    // This zone ends with the block, before the next one is set; the file and the New York
    // midnight are kept outside so that they last longer.
    const test::ScopedTimeZone zone(test::kNewYork);
    newYorkMidnight = MakeLocalTime(2026, 1, 15);
    Plan plan;
    plan.journal.GetEntry(newYorkMidnight, true)->text = "snow";
    file = WritePlanFile(plan, DocumentSettings{});
  }
  const test::ScopedTimeZone zone(test::kLosAngeles);
  const LoadedPlan loaded = ReadPlanFile(file);
  const CJournalEntry* entry = loaded.plan.journal.GetAt(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->date, MakeLocalTime(2026, 1, 15));
  // Midnight comes three hours later in Los Angeles: on that day it is 8:00 UTC against 5:00 UTC
  // in New York. The stored moment has to move for the calendar day to stay the same.
  EXPECT_EQ(entry->date - newYorkMidnight, 3 * kSecondsPerHour);
  EXPECT_EQ(entry->text, "snow");
}

}  // namespace
}  // namespace velm
