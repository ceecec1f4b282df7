/*
 * Checks how Palm date books are parsed, scanned for a time window and rewritten with new events.
 * The difficult part is the repeat data closing each record: it carries no total length, and its
 * class is either named or given as a number that refers to a name earlier in the file. A parser
 * must therefore follow that numbering from the first record on to find where the next one starts.
 * The helpers build such data, and the tests compare events, messages and the exact bytes of the
 * file and its backup. The last test covers the dump that VELM_DEBUG turns on.
 */
#include "palm/datebook.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "palm/palm_messages.h"
#include "platform/scripted_ui.h"
#include "tests/palm/palm_fixtures.h"
#include "tests/support/temp_folder.h"

namespace velm::palm {
namespace {

using test::ByteBuilder;
using test::TempFolder;
using test::palm::DatebookRecord;
using test::palm::FileHeader;
using test::palm::FixtureCategory;
using test::palm::IntField;

// Repeat data naming its class: leading value, tag 0xFFFF, schema, name, numbers.
std::vector<std::uint8_t> NamedRepeat(const std::string& name, std::size_t numbers) {
  ByteBuilder bytes;
  // For "CWeekly" this writes 3, 0xFFFF, 1 and the length 7, two bytes each, and then the seven
  // letters.
  bytes.U16(3).U16(0xFFFF).U16(1).U16(static_cast<std::uint16_t>(name.size()));
  for (const char c : name) bytes.Byte(static_cast<std::uint8_t>(c));
  // `numbers` counts bytes, not larger values. They run up from 1, so a parser that stops too
  // early lands on bytes that are not zero.
  for (std::size_t i = 0; i < numbers; ++i) bytes.Byte(static_cast<std::uint8_t>(i + 1));
  return bytes.bytes();
}

// Repeat data of a class named earlier, by the archive's class index.
std::vector<std::uint8_t> NumberedRepeat(std::uint16_t classIndex, std::size_t numbers) {
  ByteBuilder bytes;
  // The high bit marks a reference instead of a name: class 1 becomes 0x8001, class 4 becomes
  // 0x8004.
  bytes.U16(3).U16(static_cast<std::uint16_t>(0x8000 | classIndex));
  for (std::size_t i = 0; i < numbers; ++i) bytes.Byte(static_cast<std::uint8_t>(0x40 + i));
  return bytes.bytes();
}

// Repeat data as Palm Desktop writes an event with exceptions: the count of
// exception dates, the dates, then the class tag and its numbers
// (`object` is NamedRepeat or NumberedRepeat without their leading value).
std::vector<std::uint8_t> WithExceptionDates(const std::vector<std::int32_t>& dates,
                                             const std::vector<std::uint8_t>& object) {
  ByteBuilder bytes;
  bytes.U16(static_cast<std::uint16_t>(dates.size()));
  for (const std::int32_t date : dates) bytes.Int(date);
  // Skips the two bytes of the object's leading value, whose place the count has taken, so
  // `object` must hold at least two bytes. Two dates with NumberedRepeat(1, 20) give 2 + 8 + 2 +
  // 20 = 32 bytes.
  for (auto at = object.begin() + 2; at != object.end(); ++at) bytes.Byte(*at);
  return bytes.bytes();
}

// What a record without repeat carries: a leading value and a class tag that are both zero, with
// nothing behind them.
const std::vector<std::uint8_t> kNoRepeat{0, 0, 0, 0};

const std::vector<FixtureCategory> kCategories{{1, "Work", "Work"}};
// A point in time in seconds, not the length of a day. Tests add seconds to it, such as 3600 for
// an hour.
constexpr std::int32_t kDay = 1'000'000'000;

// Records that repeat weekly (named, then by index) and monthly by day
// (named, then by index), the last one repeating too.
std::vector<std::uint8_t> RepeatingDatebook() {
  ByteBuilder bytes;
  FileHeader(bytes, kCategories, 15, 6 * 15);
  DatebookRecord(bytes, kDay, kDay + 3600, "plain");
  // Classes and repeating records draw from the same counter, while the plain record takes no
  // number. CWeekly is 1, its record 2 and the next weekly one 3, so CDayOfMonth becomes 4. A
  // parser that counted classes alone would look for it under 2 and fail on "monthly again".
  DatebookRecord(bytes, kDay + 100, kDay + 200, "weekly", NamedRepeat("CWeekly", 21));     // class 1, object 2
  DatebookRecord(bytes, kDay + 300, kDay + 400, "weekly again", NumberedRepeat(1, 21));    // object 3
  DatebookRecord(bytes, kDay + 500, kDay + 600, "monthly", NamedRepeat("CDayOfMonth", 24));  // class 4, object 5
  DatebookRecord(bytes, kDay + 700, kDay + 800, "monthly again", NumberedRepeat(4, 24));
  DatebookRecord(bytes, kDay + 900, kDay + 1000, "last", NumberedRepeat(1, 21));
  return bytes.bytes();
}

std::vector<std::string> Descriptions(const ParsedDatebook& parsed) {
  std::vector<std::string> texts;
  for (const auto& record : parsed.records) texts.push_back(record.event.description);
  return texts;
}

// The bytes a rewrite must produce for a new event; only the times and the text vary. It has 15
// fields, matching the 15 entries a record counts for, in the order the dump test lists them from
// the record ID to the repeat event. The four zero bytes at the end equal kNoRepeat.
std::vector<std::uint8_t> NewRecordBytes(std::int32_t start, std::int32_t end, const std::string& text) {
  ByteBuilder bytes;
  IntField(bytes, 0);
  IntField(bytes, 1);
  IntField(bytes, 0x7FFFFFFF);
  bytes.Int(3).Int(start);
  IntField(bytes, end);
  bytes.Int(5).Int(0).Str(text);
  IntField(bytes, 0);
  bytes.Int(5).Int(0).Str("");
  bytes.Int(6).Int(0).Int(6).Int(0);
  IntField(bytes, 0);
  bytes.Int(6).Int(0);
  IntField(bytes, -1);
  IntField(bytes, 0);
  bytes.Int(8).Int(0);
  return bytes.bytes();
}

// Measures a header built with kCategories, so the result does not fit files built with other
// categories.
std::size_t EntryCountOffset() {
  ByteBuilder header;
  FileHeader(header, kCategories, 15, 0);
  return header.bytes().size() - 4;
}

TEST(Datebook, ReadsRepeatingRecordsOfEveryShape) {
  const auto bytes = RepeatingDatebook();
  const ParsedDatebook parsed = ParseDatebook(bytes);
  EXPECT_EQ(Descriptions(parsed), (std::vector<std::string>{"plain", "weekly", "weekly again", "monthly",
                                                            "monthly again", "last"}));
  EXPECT_EQ(parsed.records[3].event, (DatebookEvent{kDay + 500, kDay + 600, "monthly"}));
  // recordsEnd is the offset behind the last record. Nothing follows the records here, so it
  // equals the file's size.
  EXPECT_EQ(parsed.recordsEnd, bytes.size());
  ASSERT_EQ(parsed.header.categories.size(), 1u);
  EXPECT_EQ(parsed.header.categories[0].longName, "Work");
}

TEST(Datebook, CountsWholeRecordsAndStopsWhereTheFileEndsAtARecord) {
  ByteBuilder sixteen;
  // 16 / 15 is 1 in whole numbers, so the second record is ignored although it is there.
  FileHeader(sixteen, {}, 15, 16);
  DatebookRecord(sixteen, kDay, kDay + 1, "one");
  DatebookRecord(sixteen, kDay, kDay + 1, "not counted");
  EXPECT_EQ(Descriptions(ParseDatebook(sixteen.bytes())), std::vector<std::string>{"one"});

  ByteBuilder short_;
  // The header announces 45 / 15 = 3 records and the file ends after one. Ending exactly between
  // two records is accepted; ending inside one is not.
  FileHeader(short_, {}, 15, 45);
  DatebookRecord(short_, kDay, kDay + 1, "one");
  EXPECT_EQ(Descriptions(ParseDatebook(short_.bytes())), std::vector<std::string>{"one"});
}

TEST(Datebook, ScanTakesEventsStrictlyInsideTheWindow) {
  TempFolder folder;
  ByteBuilder bytes;
  const std::int32_t start = kDay;
  const std::int32_t end = kDay + 28 * 86400;
  FileHeader(bytes, {}, 15, 4 * 15);
  // Both limits are exclusive. An event that starts at the window's start or ends at its end is
  // left out; moving the start by one second is enough to bring it in.
  DatebookRecord(bytes, start, start + 60, "at the start");
  // The event also repeats, yet the scan returns it once, with the times in its record.
  DatebookRecord(bytes, start + 1, start + 60, "inside", NamedRepeat("CDayName", 20));
  DatebookRecord(bytes, end - 60, end, "at the end");
  DatebookRecord(bytes, end - 60, end + 60, "past the end");
  folder.Write("datebook.dat", bytes.bytes());
  ScriptedUi ui;
  const auto events = ScanPalmDatebook(folder.Path("datebook.dat"), start, end, ui);
  ASSERT_TRUE(events);
  EXPECT_EQ(*events, (std::vector<DatebookEvent>{{start + 1, start + 60, "inside"}}));
}

TEST(Datebook, RewriteAppendsNewRecordsAfterTheLastAndKeepsABackup) {
  TempFolder folder;
  const auto original = RepeatingDatebook();
  folder.Write("datebook.dat", original);
  ScriptedUi ui;
  const std::vector<DatebookEvent> added{{kDay + 5000, kDay + 8600, "Dentist"}, {kDay + 9000, kDay + 9001, "Call"}};
  ASSERT_TRUE(RewritePalmDatebook(folder.Path("datebook.dat"), added, ui));
  EXPECT_TRUE(ui.messages().empty());

  ByteBuilder expected;
  const std::size_t countAt = EntryCountOffset();
  // The expected file is the old one with a new count, (6 + 2) * 15 = 120, and the two new records
  // behind it. The four bytes of the old count are skipped, not kept.
  for (std::size_t i = 0; i < countAt; ++i) expected.Byte(original[i]);
  expected.Int(8 * 15);
  for (std::size_t i = countAt + 4; i < original.size(); ++i) expected.Byte(original[i]);
  for (const auto& event : added) {
    for (const auto byte : NewRecordBytes(static_cast<std::int32_t>(event.start),
                                          static_cast<std::int32_t>(event.end), event.description)) {
      expected.Byte(byte);
    }
  }
  EXPECT_EQ(folder.Read("datebook.dat"), expected.bytes());
  EXPECT_EQ(folder.Read("datebookBU.dat"), original);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"datebook.dat", "datebookBU.dat"}));

  // The new record parses back as one without repeat; a second rewrite replaces the backup.
  ASSERT_TRUE(RewritePalmDatebook(folder.Path("datebook.dat"), {{kDay, kDay + 1, "third"}}, ui));
  // The backup is now the result of the first rewrite, not the file the test began with.
  EXPECT_EQ(folder.Read("datebookBU.dat"), expected.bytes());
  const auto reread = ParseDatebook(folder.Read("datebook.dat"));
  // 6 + 2 + 1 = 9 records, so the second event of the first rewrite sits at index 7.
  ASSERT_EQ(reread.records.size(), 9u);
  EXPECT_EQ(reread.records[7].event, added[1]);
}

// Date books as Palm Desktop and other programs leave them: records with
// repeat data of each shape, each followed by a plain record so that a
// misread length shows, and last records with a tail.
struct RepeatShape {
  const char* name;
  std::vector<std::vector<std::uint8_t>> repeats;  // one record each
  std::vector<std::uint8_t> afterRecords;
  // Whether afterRecords stays in the rewritten file, in front of the new record. Where
  // afterRecords is empty the flag makes no difference.
  bool afterRecordsKept;
};

// GoogleTest calls this to print a parameter, so a failure shows the shape's name instead of its
// bytes.
void PrintTo(const RepeatShape& shape, std::ostream* out) { *out << shape.name; }

constexpr std::int32_t kExceptionDate = 0x35A1B200;  // 1998, as Palm Desktop wrote them

// Known classes have 20, 21 or 24 bytes behind their name, an unknown one none. A class number
// counts within its own file, so 1 means CDayOfMonth in one shape and CDayName in another. The
// last three shapes put repeat data into the last record: no record has to be found behind it, so
// even a class that was never named is accepted, and what follows is kept. Behind a last record
// without repeat, extra bytes are dropped.
const RepeatShape kRepeatShapes[] = {
    {"NoRepeat", {kNoRepeat, kNoRepeat}, {0xEE, 0xEE}, false},
    {"DayName", {NamedRepeat("CDayName", 20), kNoRepeat}, {}, false},
    {"DateOfMonth", {NamedRepeat("CDateOfMonth", 20), kNoRepeat}, {}, false},
    {"Weekly", {NamedRepeat("CWeekly", 21), kNoRepeat}, {}, false},
    {"DayOfMonth", {NamedRepeat("CDayOfMonth", 24), kNoRepeat}, {}, false},
    {"DateOfYear", {NamedRepeat("CDateOfYear", 24), kNoRepeat}, {}, false},
    {"ClassNamedEarlier", {NamedRepeat("CDayOfMonth", 24), NumberedRepeat(1, 24), kNoRepeat}, {}, false},
    {"ClassNamedEarlierAfterExceptionDates",
     {NamedRepeat("CDayName", 20), WithExceptionDates({kExceptionDate, kExceptionDate + 86400}, NumberedRepeat(1, 20)),
      kNoRepeat},
     {},
     false},
    {"ClassNamedAfterAnExceptionDate", {WithExceptionDates({kExceptionDate}, NamedRepeat("CWeekly", 21)), kNoRepeat},
     {},
     false},
    {"UnknownClassHasNothingAfterItsName",
     {NamedRepeat("CFortnightly", 0), NumberedRepeat(1, 0), kNoRepeat},
     {},
     false},
    {"TailAfterARepeatingLastRecord", {kNoRepeat, NamedRepeat("CWeekly", 21)}, {0xEE, 0xEE, 0xEE}, true},
    {"LastRecordWithExceptionDates", {kNoRepeat, WithExceptionDates({kExceptionDate}, NumberedRepeat(7, 20))}, {},
     true},
    {"UnmatchedRepeatDataInTheLastRecord", {kNoRepeat, {0, 0, 0x05, 0x01, 0x33, 0x44}}, {}, true},
};

class DatebookShapes : public testing::TestWithParam<RepeatShape> {};

TEST_P(DatebookShapes, AreReadAndRewrittenWithTheirBytesKept) {
  const RepeatShape& shape = GetParam();
  const auto records = static_cast<std::int32_t>(shape.repeats.size());
  ByteBuilder bytes;
  FileHeader(bytes, kCategories, 15, records * 15);
  std::vector<std::string> descriptions;
  for (std::int32_t i = 0; i < records; ++i) {
    // Each record has its own text, so reading from a wrong offset shows up in the list of
    // descriptions.
    descriptions.push_back("event " + std::to_string(i));
    DatebookRecord(bytes, kDay + 100 * i, kDay + 100 * i + 50, descriptions.back(), shape.repeats[i]);
  }
  // Taken before the tail is added: this is the file a rewrite starts from when the tail is to be
  // dropped.
  const std::vector<std::uint8_t> records_ = bytes.bytes();
  for (const auto byte : shape.afterRecords) bytes.Byte(byte);
  const auto original = bytes.bytes();

  const ParsedDatebook parsed = ParseDatebook(original);
  EXPECT_EQ(Descriptions(parsed), descriptions);

  TempFolder folder;
  folder.Write("datebook.dat", original);
  ScriptedUi ui;
  // Events start 100 seconds apart and last 50, so the window holds them all: the first starts one
  // second after it opens, the last ends 50 seconds before it closes.
  const auto inWindow = ScanPalmDatebook(folder.Path("datebook.dat"), kDay - 1, kDay + 100 * records, ui);
  ASSERT_TRUE(inWindow);
  EXPECT_EQ(inWindow->size(), shape.repeats.size());
  ASSERT_TRUE(RewritePalmDatebook(folder.Path("datebook.dat"), {{kDay, kDay + 60, "new"}}, ui));
  EXPECT_TRUE(ui.messages().empty());

  ByteBuilder expected;
  const std::size_t countAt = EntryCountOffset();
  for (std::size_t i = 0; i < countAt; ++i) expected.Byte(original[i]);
  // One more record than before: a shape with three records ends up with a count of 4 * 15 = 60.
  expected.Int((records + 1) * 15);
  // The choice affects the rewritten file alone. The backup must equal the original, tail
  // included, in either case.
  const auto& kept = shape.afterRecordsKept ? original : records_;
  for (std::size_t i = countAt + 4; i < kept.size(); ++i) expected.Byte(kept[i]);
  for (const auto byte : NewRecordBytes(kDay, kDay + 60, "new")) expected.Byte(byte);
  EXPECT_EQ(folder.Read("datebook.dat"), expected.bytes());
  EXPECT_EQ(folder.Read("datebookBU.dat"), original);
}

// The shapes' names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Repeats, DatebookShapes, testing::ValuesIn(kRepeatShapes),
                         [](const testing::TestParamInfo<RepeatShape>& info) { return info.param.name; });

TEST(Datebook, RewriteCountsTheRecordsItWrites) {
  TempFolder folder;
  ByteBuilder bytes;
  FileHeader(bytes, {}, 15, 45);  // announces three, holds one
  DatebookRecord(bytes, kDay, kDay + 1, "one");
  folder.Write("datebook.dat", bytes.bytes());
  ScriptedUi ui;
  ASSERT_TRUE(RewritePalmDatebook(folder.Path("datebook.dat"), {{kDay, kDay + 1, "two"}}, ui));
  const auto reread = ParseDatebook(folder.Read("datebook.dat"));
  // The count comes from the records found and added, (1 + 1) * 15 = 30. Adding 15 to the
  // announced 45 would give 60 and promise four records where there are two.
  EXPECT_EQ(reread.header.entryCount, 30);
  EXPECT_EQ(Descriptions(reread), (std::vector<std::string>{"one", "two"}));
}

TEST(Datebook, UncertainOrDamagedFilesAreNeitherUsedNorChanged) {
  // Puts the repeat data in the first of two records. Its length then decides where the second
  // starts, so data that is tolerated in a last record has to be refused here.
  auto withRepeat = [](const std::vector<std::uint8_t>& repeat) {
    ByteBuilder bytes;
    FileHeader(bytes, {}, 15, 30);
    DatebookRecord(bytes, kDay + 10, kDay + 20, "first", repeat);
    DatebookRecord(bytes, kDay + 30, kDay + 40, "second");
    return bytes.bytes();
  };
  auto truncated = RepeatingDatebook();
  // The cut has to end inside a record; at the border between two, the file would pass as a
  // shorter date book.
  truncated.resize(truncated.size() - 200);
  ByteBuilder hugeCategories;
  // A minimal header that ends right after announcing 0x7FFFFFFF categories.
  hugeCategories.Int(0).Str("g").Str("s").Int(1).Int(0x7FFFFFFF);

  struct Case {
    std::vector<std::uint8_t> bytes;
    bool repeatProblem;
  };
  for (const Case& c : {Case{withRepeat(NumberedRepeat(1, 21)), true},        // class never named
                        Case{withRepeat({0, 0, 0x05, 0x01}), true},           // back reference to an object
                        Case{truncated, false}, Case{hugeCategories.bytes(), false}}) {
    TempFolder folder;
    folder.Write("datebook.dat", c.bytes);
    const std::string path = folder.Path("datebook.dat");
    ScriptedUi ui;
    // The window is wide enough for all the events, so an empty result can't come from the time
    // limits.
    EXPECT_FALSE(ScanPalmDatebook(path, 0, 2'000'000'000, ui));
    EXPECT_FALSE(RewritePalmDatebook(path, {{kDay, kDay + 1, "new"}}, ui));
    if (c.repeatProblem) {
      // Scan and rewrite each report once, in this order, and repeat data has different texts for
      // reading and writing. Damage gives the same text both times.
      EXPECT_EQ(ui.messageTexts(),
                (std::vector<std::string>{kDatebookRepeatReadFailed, kDatebookRepeatWriteFailed}));
    } else {
      EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>(2, DamagedPalmFileMessage(path))));
    }
    EXPECT_EQ(folder.Read("datebook.dat"), c.bytes);
    // Neither the backup nor the working copy may be left after a refusal.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"datebook.dat"});
  }
}

TEST(Datebook, ACopyThatCannotBeWrittenLeavesTheDatebookAsItWas) {
  TempFolder folder;
  const auto original = RepeatingDatebook();
  folder.Write("datebook.dat", original);
  folder.Write("VELMdatebook.dat", {});
  // An existing read-only file under the working copy's name makes opening it for writing fail.
  // This needs an account bound by file permissions; root could still write to it.
  std::filesystem::permissions(folder.Path("VELMdatebook.dat"), std::filesystem::perms::owner_read);
  ScriptedUi ui;
  EXPECT_FALSE(RewritePalmDatebook(folder.Path("datebook.dat"), {{kDay, kDay + 1, "new"}}, ui));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{kDatebookCopyNotOpened});
  EXPECT_EQ(folder.Read("datebook.dat"), original);
  // No backup was made, and the file that was in the way is still there. Capital letters sort
  // first, so VELMdatebook.dat leads the list.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"VELMdatebook.dat", "datebook.dat"}));
}

TEST(Datebook, MissingDateBookIsReported) {
  TempFolder folder;
  ScriptedUi ui;
  const std::string path = folder.Path("datebook.dat");
  EXPECT_FALSE(ScanPalmDatebook(path, 0, 1, ui));
  EXPECT_FALSE(RewritePalmDatebook(path, {{kDay, kDay + 1, "new"}}, ui));
  ASSERT_EQ(ui.messageTexts().size(), 2u);
  // The scan names the cause, while the rewrite below has its own text for a date book that cannot
  // be opened. The rewrite must not create the file either, so the folder stays empty.
  EXPECT_NE(ui.messageTexts()[0].find("Cannot find this file."), std::string::npos);
  EXPECT_EQ(ui.messageTexts()[1], kDatebookNotOpened);
  EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace velm::palm

namespace velm::palm {
namespace {

// Standard error while a date book is parsed, with or without VELM_DEBUG.
std::string DumpOf(const std::vector<std::uint8_t>& bytes, bool debugging) {
  // The variable is set just for this parse and removed afterwards, so later tests run without the
  // dump. The bytes must be parseable: an exception from ParseDatebook would skip both the end of
  // the capture and the removal.
  if (debugging) setenv("VELM_DEBUG", "1", 1);
  testing::internal::CaptureStderr();
  ParseDatebook(bytes);
  std::string dump = testing::internal::GetCapturedStderr();
  unsetenv("VELM_DEBUG");
  return dump;
}

TEST(DatebookDump, WritesTheHeaderAndEveryFieldOfEveryRecordOnlyWhenAskedTo) {
  ByteBuilder bytes;
  FileHeader(bytes, kCategories, 15, 2 * 15);
  DatebookRecord(bytes, kDay, kDay + 3600, "weekly", NamedRepeat("CWeekly", 21));
  DatebookRecord(bytes, kDay + 100, kDay + 200, "plain");
  std::string fieldTypes;
  for (int n = 1; n <= 15; ++n) fieldTypes += " -Field " + std::to_string(n) + " Type: 1\n";
  const std::string stars(51, '*');
  // Records are numbered from 1 here, whereas the categories in the dump start at 0.
  const auto banner = [&](int n) {
    return stars + "\n             ** Record " + std::to_string(n) + " Info **\n" + stars + "\n";
  };
  // Only the times and the description are passed in; the rest is the same for both records. The
  // duration is the stored field, not computed: it is 60 although the events last 3600 and 100
  // seconds.
  const auto fields = [](const std::string& start, const std::string& end, const std::string& text) {
    return "Record ID: 5\nStatus Field: 0\nPosition: 9\nStart Time: " + start + "\nEnd Time: " + end +
           "\nThis is Zero: 0\nDescription: " + text +
           "\nDuration: 60\nThis is Zero: 0\nNote: a note\nUntimed: 0\nPrivate: 0\nCategory: 2\n"
           "Alarm Set: 1\nAlarm Advance: 5\nAdvance Type: 1\n";
  };
  // The whole text is compared, so a change in wording or line breaks fails the test. The count
  // appears both as stored, 30, and as records, 30 / 15 = 2. "Repeat Event: -1" is the tag 0xFFFF
  // read as a signed 16-bit number, and the class name with its length of 7 follows it; the plain
  // record shows 0 and no class.
  EXPECT_EQ(DumpOf(bytes.bytes(), true),
            "General Header: Palm Desktop general header\nShow Header: show\nNumber of Categories: 1\n"
            "-Category 0 Info:\n  * index: 1\n  * ID: 21\n  * name dirty: 0\n  * long name: Work\n"
            "  * short name: Work\nNum Fields(Long): 15\nNum Fields(Short): 15\n" +
                fieldTypes + "Number of Entries(from DB): 30\nNumber of Entries(Actual): 2\n" + banner(1) +
                fields("1000000000", "1000003600", "weekly") +
                "Repeat Event: -1\n -CObject Length: 7\n -CObject Name: CWeekly\n" + banner(2) +
                fields("1000000100", "1000000200", "plain") + "Repeat Event: 0\n");
  EXPECT_EQ(DumpOf(bytes.bytes(), false), "");

  ByteBuilder empty;
  // Zero fields per row and zero entries: parsing must get through without dividing by that row
  // size. In place of a category list the dump has a line of its own.
  FileHeader(empty, {}, 0, 0);
  EXPECT_NE(DumpOf(empty.bytes(), true).find("Number of Categories: 0\n-No Categories!\nNum Fields(Long): 0\n"),
            std::string::npos);
}

}  // namespace
}  // namespace velm::palm
