#include "platform/file_snapshot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Pattern(std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  return bytes;
}

TEST(FileSnapshot, ReadsEverythingOrTellsWhy) {
  const test::TempFolder folder;
  const Bytes big = Pattern(200000);
  folder.Write("big", big);
  const SnapshotRead read = ReadSnapshot(folder.Path("big"));
  EXPECT_FALSE(read.error);
  EXPECT_EQ(Bytes(read.file.bytes().begin(), read.file.bytes().end()), big);
  EXPECT_TRUE(read.file.Unchanged());

  folder.Write("empty", {});
  EXPECT_EQ(ReadSnapshot(folder.Path("empty")).file.size(), 0u);
  EXPECT_EQ(ReadSnapshot(folder.Path("none")).error->code, ENOENT);
  EXPECT_EQ(ReadSnapshot(folder.Path("")).error->code, EISDIR);
}

TEST(FileSnapshot, AFileThatGrowsWhileReadIsReadToItsEndButNeverCopied) {
  // The system tells no size for it beforehand.
  const SnapshotRead read = ReadSnapshot("/proc/self/smaps");
  EXPECT_GT(read.file.size(), 8192u);
  EXPECT_FALSE(read.file.Unchanged());
}

TEST(FileSnapshot, GivingBytesBackKeepsThoseAheadAndTheCopy) {
  const test::TempFolder folder;
  const Bytes file = Pattern(1 << 20);
  folder.Write("plan.kvx", file);
  SnapshotRead read = ReadSnapshot(folder.Path("plan.kvx"));
  const std::size_t half = file.size() / 2;
  read.file.ReleaseBefore(half);
  // The value being read may look back a few bytes.
  EXPECT_TRUE(std::equal(file.begin() + half - 16, file.end(), read.file.bytes().begin() + half - 16));

  read.file.ReleaseBytes();
  EXPECT_TRUE(read.file.bytes().empty());
  EXPECT_EQ(read.file.size(), file.size());
  EXPECT_TRUE(read.file.Unchanged());
  EXPECT_EQ(read.file.CopyTo(folder.Path("plan.bak"), 0640u), std::nullopt);
  EXPECT_EQ(folder.Read("plan.bak"), file);
  struct stat status {};
  ::stat(folder.Path("plan.bak").c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST(FileSnapshot, AFileWhoseModeChangedCountsAsChangedYetCopiesAsRead) {
  const test::TempFolder folder;
  const Bytes file = Pattern(100000);
  folder.Write("plan.kvx", file);
  const SnapshotRead read = ReadSnapshot(folder.Path("plan.kvx"));
  ::chmod(folder.Path("plan.kvx").c_str(), 0444);
  EXPECT_FALSE(read.file.Unchanged());
  EXPECT_EQ(read.file.CopyTo(folder.Path("plan.bak"), std::nullopt), std::nullopt);
  EXPECT_EQ(folder.Read("plan.bak"), file);
}

struct Change {
  const char* name;
  std::size_t size;
};

class ChangedSinceRead : public testing::TestWithParam<Change> {};

TEST_P(ChangedSinceRead, IsNotCopiedAndTheTargetStays) {
  const test::TempFolder folder;
  const Bytes file = Pattern(100000);
  folder.Write("plan.kvx", file);
  folder.Write("plan.bak", Bytes{1, 2});
  const SnapshotRead read = ReadSnapshot(folder.Path("plan.kvx"));
  Bytes other = Pattern(GetParam().size);
  std::reverse(other.begin(), other.end());
  folder.Write("plan.kvx", other);
  folder.Backdate("plan.kvx");

  EXPECT_FALSE(read.file.Unchanged());
  const auto error = read.file.CopyTo(folder.Path("plan.bak"), std::nullopt);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, ESTALE);
  EXPECT_EQ(folder.Read("plan.bak"), (Bytes{1, 2}));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"plan.bak", "plan.kvx"})) << "no temporary left";
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedSinceRead,
                         testing::Values(Change{"SameSize", 100000}, Change{"Shorter", 60000},
                                         Change{"Longer", 150000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm
