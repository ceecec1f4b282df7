/*
 * Checks the reading side of the memo pad: the category table, the walk over the records and the
 * translation of menu commands into category numbers. Files come from MemoFile, so the expected
 * positions and counts can be worked out from the fixture layout. Full reading fails when a record
 * is cut off, whereas category reading keeps whatever entries it got.
 */
#include "palm/memo_pad.h"

#include <gtest/gtest.h>

#include "palm/palm_messages.h"
#include "platform/scripted_ui.h"
#include "tests/palm/palm_fixtures.h"
#include "tests/support/temp_folder.h"

namespace velm::palm {
namespace {

using test::ByteBuilder;
using test::TempFolder;
using test::palm::FixtureCategory;
using test::palm::FixtureMemo;
using test::palm::MemoFile;

const std::vector<FixtureCategory> kCategories{{1, "Business", "Bus"}, {2, "Personal", "Pers"}, {3, "Ideas", "Id"}};

std::vector<std::string> Names(const std::vector<MemoCategory>& categories) {
  std::vector<std::string> names;
  for (const auto& category : categories) names.push_back(category.name);
  return names;
}

TEST(MemoPad, ReadsTheCategoryTableAndMapsCommandsToNumbers) {
  const auto categories = ParseMemoCategories(MemoFile(kCategories, {}));
  EXPECT_EQ(Names(categories), (std::vector<std::string>{"Business", "Personal", "Ideas"}));
  struct Case {
    int command;
    std::optional<int> number;
  };
  // The numbers here equal the table positions, so a valid command gives itself minus 3625: 3628
  // becomes 3. With three categories 3629 is already past the end, and 3624 lies before the first
  // command.
  for (const Case& c : {Case{3625, 0}, Case{3626, 1}, Case{3628, 3}, Case{3629, std::nullopt},
                        Case{3624, std::nullopt}, Case{3676, std::nullopt}}) {
    EXPECT_EQ(MemoCategoryForCommand(c.command, categories), c.number) << c.command;
  }
  EXPECT_TRUE(ParseMemoCategories(MemoFile({}, {})).empty());
}

// Texts of 300 and 254 characters use the long and the short length prefix. The last memo comes
// out right only if each text before it was skipped by its exact size. Memos of every status are
// returned, and leaving out deleted ones is up to the caller.
TEST(MemoPad, WalksEveryRecordWhateverItsTextLength) {
  const std::string longText(300, 'L');
  const std::string text254(254, 'x');
  const auto bytes = MemoFile(kCategories, {{"first", 1, 0}, {longText, 2, 0x81}, {text254, 0, 0x40}, {"after", 3, 0}});
  const MemoPadContents contents = ParseMemoPad(bytes);
  ASSERT_EQ(contents.memos.size(), 4u);
  EXPECT_EQ(contents.memos[1].text, longText);
  EXPECT_EQ(contents.memos[1].status, 0x81);
  EXPECT_EQ(contents.memos[2].text, text254);
  EXPECT_EQ(contents.memos[3].text, "after");
  EXPECT_EQ(contents.memos[3].category, 3);
  EXPECT_EQ(contents.entryCount, 24u);
  // The walk ends on the last record's category low byte; its three high bytes follow.
  EXPECT_EQ(contents.recordsEnd, bytes.size() - 3);
}

// 0x102 becomes 2 and 0x203 becomes 3. Categories and memos must be reduced alike, or a memo would
// no longer match its category.
TEST(MemoPad, CategoryNumbersAreTheLowByteOfTheValue) {
  const auto contents = ParseMemoPad(MemoFile({{0x102, "Wide", "W"}}, {{"memo", 0x203, 0}}));
  EXPECT_EQ(contents.categories[0].number, 2);
  EXPECT_EQ(contents.memos[0].category, 3);
}

TEST(MemoPad, AFileThatEndsEarlyIsReported) {
  TempFolder folder;
  auto bytes = MemoFile(kCategories, {{"first", 1, 0}, {"second", 1, 0}});
  bytes.resize(bytes.size() - 10);
  folder.Write("memopad.dat", bytes);
  ScriptedUi ui;
  EXPECT_FALSE(ReadPalmMemoPad(folder.Path("memopad.dat"), ui));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{DamagedPalmFileMessage(folder.Path("memopad.dat"))});
  // The menu still offers the categories it could read.
  EXPECT_EQ(ReadPalmMemoCategories(folder.Path("memopad.dat")).size(), 3u);
  // The first category entry ends at byte 70, so five bytes of the second remain. The incomplete
  // entry is dropped and the one before it kept.
  bytes.resize(75);  // inside the second category entry
  folder.Write("memopad.dat", bytes);
  EXPECT_EQ(Names(ReadPalmMemoCategories(folder.Path("memopad.dat"))), std::vector<std::string>{"Business"});
  EXPECT_TRUE(ReadPalmMemoCategories(folder.Path("missing.dat")).empty());
}

}  // namespace
}  // namespace velm::palm
