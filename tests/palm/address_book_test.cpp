/*
 * Checks that Palm address files are read, extended and saved without disturbing bytes that were
 * already there. The fixtures build files in memory; tests go through FromBytes where the content
 * is enough, and through Load and Save in a temporary folder where the backup and the file on disk
 * matter. The number of entries at the end of the header ties the tests together: a record counts
 * as 30 entries, so an append must raise that number and put the new bytes right behind the last
 * counted record. A damaged file must be refused before anything is written.
 */
#include "palm/address_book.h"

#include <gtest/gtest.h>

#include "tests/palm/palm_fixtures.h"
#include "tests/support/temp_folder.h"

namespace velm::palm {
namespace {

using test::ByteBuilder;
using test::TempFolder;
using test::palm::AddressFile;
using test::palm::FileHeader;
using test::palm::FixtureAddress;
using test::palm::FixtureCategory;
using test::palm::IntField;
using test::palm::Person;
using test::palm::TextField;

// The indexes leave a gap on purpose of the tests: QuickList has index 5 but ends up at position 3
// once Unfiled is put in front, so mixing up index and position shows.
const std::vector<FixtureCategory> kCategories{{1, "Business", "Bus"}, {2, "Personal", "Pers"}, {5, "QuickList", "QL"}};

// Smith and Brown are in category 1, Jones between them in category 2. The category test relies on
// this order.
std::vector<std::uint8_t> ThreeRecords() {
  return AddressFile(kCategories, {{"Smith", "Ann", 1, "1 Main St", "Springfield", "IL", "62701", "USA", "555-1", "note"},
                                   Person("Jones", "Bob", 2), Person("Brown", "Cy", 1)});
}

// Where the fixture keeps the number of entries: right before the first record.
std::size_t EntryCountOffset(const std::vector<FixtureCategory>& categories) {
  // Builds the same header with a count of zero just to measure it. The count is its last four
  // bytes, and the length depends on the categories, so the caller must pass the ones the file was
  // built with.
  ByteBuilder header;
  FileHeader(header, categories, 30, 0);
  return header.bytes().size() - 4;
}

// Reads four bytes with the lowest first, so 78 00 00 00 gives 120. The top byte is made unsigned
// before the shift, because a value of 0x80 or more would not fit a signed int there.
std::int32_t LongAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return static_cast<std::int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                   static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

TEST(AddressBook, ReadsCategoriesWithUnfiledFirstAndEveryRecord) {
  const auto file = CPalmAddressFile::FromBytes("address.dat", ThreeRecords());
  const auto categories = file.Categories();
  ASSERT_EQ(categories.size(), 4u);
  EXPECT_EQ(categories[0].longName, "Unfiled");
  EXPECT_EQ(categories[0].index, 0);
  EXPECT_EQ(categories[3].longName, "QuickList");
  EXPECT_EQ(categories[3].shortName, "QL");
  EXPECT_EQ(categories[3].index, 5);

  // The argument does not filter: all three records come back, and inCategory tells which belong
  // to category 1. Jones, in category 2, is returned with false.
  const auto records = file.RecordsFlaggedFor(1);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].lastName, "Smith");
  EXPECT_EQ(records[0].city, "Springfield");
  EXPECT_EQ(records[0].phones[0], "555-1");
  EXPECT_EQ(records[0].phoneLabels[4], 4);
  EXPECT_EQ(records[0].customs[3], "custom4");
  EXPECT_EQ(records[0].privateFlag, 1);
  EXPECT_EQ(records[0].recordId, 11);
  EXPECT_EQ(records[2].firstName, "Cy");
  EXPECT_EQ((std::vector<bool>{records[0].inCategory, records[1].inCategory, records[2].inCategory}),
            (std::vector<bool>{true, false, true}));
}

TEST(AddressBook, RecordCountIsEntriesOverThirtyTruncated) {
  ByteBuilder bytes;
  // 59 / 30 is 1 in whole numbers. Rounding up would ask for a second record, which these bytes do
  // not hold.
  FileHeader(bytes, {}, 30, 59);
  test::palm::AddressRecord(bytes, Person("Smith", "Ann"));
  EXPECT_EQ(CPalmAddressFile::FromBytes("a", bytes.bytes()).Records().size(), 1u);
  EXPECT_TRUE(CPalmAddressFile::FromBytes("a", AddressFile({}, {})).Records().empty());
}

TEST(AddressBook, AppendsAfterTheLastRecordAndSavesKeepingABackup) {
  TempFolder folder;
  const auto original = ThreeRecords();
  folder.Write("address.dat", original);

  auto file = CPalmAddressFile::Load(folder.Path("address.dat"));
  CPalmAddressRecord added;
  added.lastName = "New";
  added.firstName = "Nia";
  added.phones[3] = "555-9";
  added.phoneLabels[3] = 7;
  added.category = 2;
  file.AppendRecord(added);
  file.Save();

  // Spells out the record AppendRecord must write. Its fields add up to the 30 entries a record
  // counts for: 3 numbers, 4 texts, 5 label and phone pairs, 6 texts, 2 numbers, 4 texts and a
  // last number.
  ByteBuilder expected;
  IntField(expected, 0);
  IntField(expected, 1);
  IntField(expected, 0x7FFFFFFF);
  for (const char* text : {"New", "Nia", "", ""}) TextField(expected, text);
  // All five slots are written even though only slot 3 was filled; the others get label 0 and an
  // empty text. Leaving one out would shift the fields behind it.
  for (int phone = 0; phone < 5; ++phone) {
    IntField(expected, phone == 3 ? 7 : 0);
    TextField(expected, phone == 3 ? "555-9" : "");
  }
  for (int text = 0; text < 6; ++text) TextField(expected, "");
  expected.Int(6).Int(0);
  IntField(expected, 2);
  for (int custom = 0; custom < 4; ++custom) TextField(expected, "");
  IntField(expected, 1);

  const auto written = folder.Read("address.dat");
  const std::size_t countAt = EntryCountOffset(kCategories);
  ASSERT_EQ(written.size(), original.size() + expected.bytes().size());
  // Three old records and a new one: 4 * 30 = 120.
  EXPECT_EQ(LongAt(written, countAt), 120);
  // These three comparisons cover the whole file around the count: the old bytes before it, the
  // old bytes after it, and the new record at the old end of the file.
  EXPECT_TRUE(std::equal(original.begin(), original.begin() + countAt, written.begin()));
  EXPECT_TRUE(std::equal(original.begin() + countAt + 4, original.end(), written.begin() + countAt + 4));
  EXPECT_TRUE(std::equal(expected.bytes().begin(), expected.bytes().end(), written.begin() + original.size()));
  // The backup holds the file as it was before Save, and the folder listing shows that no other
  // file is left behind.
  EXPECT_EQ(folder.Read("addressBU.dat"), original);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"address.dat", "addressBU.dat"}));

  const auto reread = CPalmAddressFile::Load(folder.Path("address.dat"));
  ASSERT_EQ(reread.Records().size(), 4u);
  EXPECT_EQ(reread.Records()[3].lastName, "New");
  EXPECT_EQ(reread.Records()[3].phones[3], "555-9");
}

TEST(AddressBook, SavingUnchangedReproducesTheFileByteForByte) {
  TempFolder folder;
  folder.Write("address.dat", ThreeRecords());
  CPalmAddressFile::Load(folder.Path("address.dat")).Save();
  // ThreeRecords builds the same bytes on each call, so a fresh call serves as the expected
  // content.
  EXPECT_EQ(folder.Read("address.dat"), ThreeRecords());
}

TEST(AddressBook, BytesAfterTheLastRecordStayBehindTheAppendedOne) {
  auto bytes = AddressFile({}, {Person("Smith", "Ann")});
  const std::size_t recordsEnd = bytes.size();
  // Two bytes that belong to no record. The new one must go in front of them, at recordsEnd;
  // placed at the end of the file, it would be looked for at 0xAB when the file is read again.
  bytes.insert(bytes.end(), {0xAB, 0xCD});
  auto file = CPalmAddressFile::FromBytes("a", bytes);
  file.AppendRecord(CPalmAddressRecord{});
  EXPECT_EQ(file.bytes().back(), 0xCD);
  EXPECT_EQ(CPalmAddressFile::FromBytes("a", file.bytes()).Records().size(), 2u);
  EXPECT_NE(file.bytes()[recordsEnd], 0xAB);
}

TEST(AddressBook, DamagedFileIsRefusedAndLeftAsItWas) {
  const auto whole = ThreeRecords();
  const std::size_t countAt = EntryCountOffset(kCategories);
  auto truncated = whole;
  // Cuts into the last record while the count still announces it.
  truncated.resize(whole.size() - 7);
  auto hugeEntries = whole;
  // The highest byte of the count, as the lowest comes first. 0x7F there asks for more than two
  // billion entries.
  hugeEntries[countAt + 3] = 0x7F;
  auto hugeCategories = whole;
  // The sum walks over the header: a number (4), a text of 27 with its length byte, a text of 4
  // with its length byte, and a number (4). The number of categories thus starts at 41, and its
  // high byte is at 44.
  hugeCategories[4 + 1 + 27 + 1 + 4 + 4 + 3] = 0x7F;  // high byte of the number of categories
  auto negativeFields = AddressFile({}, {});
  // This offset holds only because the file has no categories: the numbers behind the category
  // count then start at 45, and the second of them ends at 52. 0xFF in its high byte makes it
  // negative.
  negativeFields[4 + 1 + 27 + 1 + 4 + 4 + 4 + 7] = 0xFF;  // high byte of the fields per row

  for (const auto& damaged : {truncated, hugeEntries, hugeCategories, negativeFields, std::vector<std::uint8_t>{1, 2}}) {
    // A fresh folder for each damaged file lets the listing at the end prove that neither a backup
    // nor a temporary file was made for it.
    TempFolder folder;
    folder.Write("address.dat", damaged);
    try {
      CPalmAddressFile::Load(folder.Path("address.dat"));
      ADD_FAILURE() << "a damaged file was accepted";
    } catch (const PalmFileError& error) {
      EXPECT_EQ(std::string(error.what()),
                folder.Path("address.dat") + "\nThis Palm Desktop file is damaged. It was not changed.");
    }
    EXPECT_EQ(folder.Read("address.dat"), damaged);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"address.dat"});
  }
}

}  // namespace
}  // namespace velm::palm
