/*
 * Exports memos into a hand-built memo pad and compares the result with bytes assembled here, so a
 * change in field layout, entry count or untouched data shows up. An expected file is the original
 * with a new entry count, followed by the bytes of NewMemo. Some tests go through ExportMemoToPalm
 * and a temporary folder, where the backup and the messages count too. Others call
 * AppendMemoRecord directly, which takes the bytes together with their ParseMemoPad result.
 */
#include "palm/memo_export.h"

#include <gtest/gtest.h>

#include "palm/palm_messages.h"
#include "platform/scripted_ui.h"
#include "tests/palm/palm_fixtures.h"
#include "tests/support/temp_folder.h"

namespace velm::palm {
namespace {

using test::ByteBuilder;
using test::TempFolder;
using test::palm::FileHeader;
using test::palm::FixtureCategory;
using test::palm::MemoFile;
using Bytes = std::vector<std::uint8_t>;

const std::vector<FixtureCategory> kCategories{{1, "Business", "Bus"}, {9, "Ideas", "Id"}};

// Spells out the six fields of an exported memo: 0, status 1, 0x7FFFFFFF, the text, a zero flag
// and the category. The eight integers before the text take 32 bytes, the offset at which the
// length prefix is checked further down.
Bytes NewMemo(const std::string& text, std::int32_t category) {
  ByteBuilder bytes;
  bytes.Int(1).Int(0).Int(1).Int(1).Int(1).Int(0x7FFFFFFF).Int(5).Int(0);
  test::palm::PalmText(bytes, text);
  bytes.Int(6).Int(0).Int(1).Int(category);
  return bytes.bytes();
}

// FileHeader writes the entry count last, so it sits four bytes before the header's end. The
// offset holds just for files built with kCategories, because category names of another length
// would shift it.
std::size_t EntryCountOffset() {
  ByteBuilder header;
  FileHeader(header, kCategories, 6, 0);
  return header.bytes().size() - 4;
}

// Stores the count low byte first: 18 becomes the hex bytes 12 00 00 00.
Bytes WithEntries(Bytes bytes, std::int32_t entries) {
  const std::size_t at = EntryCountOffset();
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(entries >> (8 * i));
  return bytes;
}

Bytes Joined(Bytes first, const Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST(MemoExport, AppendsOneRecordAndKeepsEveryOtherByte) {
  TempFolder folder;
  const Bytes original = MemoFile(kCategories, {{"kept", 1, 0}, {"deleted", 9, 0x81}});
  folder.Write("memopad.dat", original);
  ScriptedUi ui;
  ASSERT_TRUE(ExportMemoToPalm(folder.Path("memopad.dat"), "Area\r\n\r\n", 9, ui));
  // Two memos of six entries make 12, and the third raises the count to 18. The memo with status
  // 0x81 still counts and stays in the file.
  EXPECT_EQ(folder.Read("memopad.dat"), Joined(WithEntries(original, 18), NewMemo("Area\r\n\r\n", 9)));
  EXPECT_EQ(folder.Read("memopadBU.dat"), original);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"memopad.dat", "memopadBU.dat"}));

  // A second export backs up the memo pad as it was between the two.
  const Bytes between = folder.Read("memopad.dat");
  ASSERT_TRUE(ExportMemoToPalm(folder.Path("memopad.dat"), "Unfiled", 0, ui));
  EXPECT_EQ(folder.Read("memopadBU.dat"), between);
  const MemoPadContents contents = ParseMemoPad(folder.Read("memopad.dat"));
  ASSERT_EQ(contents.memos.size(), 4u);
  EXPECT_EQ(contents.memos[3].text, "Unfiled");
  EXPECT_EQ(contents.memos[3].category, 0);
  EXPECT_EQ(contents.memos[3].status, 1);
  EXPECT_TRUE(ui.messages().empty());
}

TEST(MemoExport, AnEmptyMemoPadGetsItsFirstRecord) {
  const Bytes empty = MemoFile(kCategories, {});
  const Bytes written = AppendMemoRecord(empty, ParseMemoPad(empty), "Only", 1);
  EXPECT_EQ(written, Joined(WithEntries(empty, 6), NewMemo("Only", 1)));
}

TEST(MemoExport, CutsTheTextAt4000AndPrefixesItsLength) {
  const Bytes empty = MemoFile({}, {});
  // 254 is the last length with a one-byte prefix, 255 the first with 0xFF and a 16-bit length,
  // and 4001 must lose one character.
  for (const std::size_t length : {254u, 255u, 4000u, 4001u}) {
    const Bytes written = AppendMemoRecord(empty, ParseMemoPad(empty), std::string(length, 'm'), 0);
    const MemoPadContents contents = ParseMemoPad(written);
    ASSERT_EQ(contents.memos.size(), 1u) << length;
    EXPECT_EQ(contents.memos[0].text.size(), std::min<std::size_t>(length, 4000)) << length;
    const std::size_t prefixAt = empty.size() + 32;
    EXPECT_EQ(written[prefixAt], length < 255 ? length : 0xFF) << length;
  }
}

// The new record has to follow the old one directly. Left in between, the two 0xEE bytes would be
// read as the start of its first field.
TEST(MemoExport, BytesAfterTheLastRecordAreNotCarriedOver) {
  const Bytes original = MemoFile({}, {{"a", 0, 0}});
  const Bytes withTrailer = Joined(original, {0xEE, 0xEE});
  const Bytes written = AppendMemoRecord(withTrailer, ParseMemoPad(withTrailer), "b", 0);
  EXPECT_EQ(ParseMemoPad(written).memos.size(), 2u);
  EXPECT_EQ(written.size(), original.size() + NewMemo("b", 0).size());
}

TEST(MemoExport, ADamagedMemoPadIsLeftAsItWas) {
  Bytes truncated = MemoFile(kCategories, {{"first", 1, 0}, {"second", 1, 0}});
  // Ten bytes cover the second memo's category field and half of the flag value before it.
  truncated.erase(truncated.end() - 10, truncated.end());
  // 0xFFFFFC is 6 * 2796202, so the count divides evenly into records although none follow the
  // header.
  Bytes hugeCount = WithEntries(MemoFile(kCategories, {}), 0xFFFFFC);
  for (const Bytes& damaged : {truncated, hugeCount}) {
    TempFolder folder;
    folder.Write("memopad.dat", damaged);
    ScriptedUi ui;
    EXPECT_FALSE(ExportMemoToPalm(folder.Path("memopad.dat"), "text", 0, ui));
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{DamagedPalmFileMessage(folder.Path("memopad.dat"))});
    EXPECT_EQ(folder.Read("memopad.dat"), damaged);
    // No backup may appear either: the memo pad has to be read successfully before anything is
    // written.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"memopad.dat"});
  }
}

}  // namespace
}  // namespace velm::palm
