/*
 * Exercises snapshots of real files in a temporary folder: opening, reading in steps, giving
 * memory back and copying. OpenSnapshot yields an error with an errno code or a file whose bytes
 * arrive through ReadTo. Unchanged and ReadFailure then tell whether the file on disk still is the
 * one opened, and CopyTo makes a backup or refuses. The tests make their changes behind the
 * snapshot's back, through plain system calls such as chmod and pwrite.
 */
#include "platform/file_snapshot.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The i / 251 term breaks the 256-byte period that i * 7 alone would have: byte 0 is 0, but byte
// 256 is 1792 + 1, which is 1 modulo 256. Data shifted by 256 bytes thus fails a comparison.
Bytes Pattern(std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  return bytes;
}

Bytes AsBytes(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

TEST(FileSnapshot, ReadsWhatIsAskedOrTellsWhy) {
  const test::TempFolder folder;
  const Bytes big = Pattern(3000000);
  folder.Write("big", big);
  SnapshotRead read = OpenSnapshot(folder.Path("big"));
  ASSERT_FALSE(read.error);
  EXPECT_EQ(read.file.size(), big.size());
  EXPECT_TRUE(read.file.bytes().empty()) << "nothing read before it is asked for";
  EXPECT_EQ(AsBytes(read.file.ReadTo(big.size() + 100)), big) << "as far as the file goes";
  EXPECT_TRUE(read.file.Unchanged());
  EXPECT_EQ(read.file.ReadFailure(), 0);

  folder.Write("empty", {});
  EXPECT_EQ(OpenSnapshot(folder.Path("empty")).file.size(), 0u);
  EXPECT_EQ(OpenSnapshot(folder.Path("none")).error->code, ENOENT);
  EXPECT_EQ(OpenSnapshot(folder.Path("")).error->code, EISDIR);
  // Opening a FIFO to read normally blocks until some program opens it to write, and here none
  // does.
  ASSERT_EQ(::mkfifo(folder.Path("fifo").c_str(), 0600), 0);
  EXPECT_EQ(OpenSnapshot(folder.Path("fifo")).error->code, EINVAL) << "refused, not waited on";
}

// However large the file, a read takes no more than twice what is asked, and
// memory for no more than that.
TEST(FileSnapshot, ReadsLittleMoreThanAsked) {
  const test::TempFolder folder;
  folder.Write("huge", Pattern(1000));
  // Grows the 1000 bytes to 64 GiB; the added part reads as zeros, which the last check relies on.
  std::filesystem::resize_file(folder.Path("huge"), std::uintmax_t{1} << 36);
  SnapshotRead read = OpenSnapshot(folder.Path("huge"));
  ASSERT_FALSE(read.error);
  // A tiny request may bring in up to 64 KiB. The bound of twice the request is checked with 5
  // MiB, for which 5 to 10 MiB must come back.
  EXPECT_LE(read.file.ReadTo(10).size(), std::size_t{1} << 16);
  const std::size_t asked = std::size_t{5} << 20;
  const std::span<const std::uint8_t> bytes = read.file.ReadTo(asked);
  EXPECT_GE(bytes.size(), asked);
  EXPECT_LE(bytes.size(), 2 * asked);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 1000, Pattern(1000).begin()));
  EXPECT_TRUE(std::all_of(bytes.begin() + 1000, bytes.end(), [](std::uint8_t byte) { return byte == 0; }));
}

TEST(FileSnapshot, GivingBytesBackKeepsThoseAheadAndTheCopy) {
  const test::TempFolder folder;
  const Bytes file = Pattern(1 << 22);
  folder.Write("plan.kvx", file);
  SnapshotRead read = OpenSnapshot(folder.Path("plan.kvx"));
  const std::size_t half = file.size() / 2;
  read.file.ReadTo(half);
  // Offsets still count from the start of the file afterwards, so the comparison uses the index
  // half - 16 on both sides. Bytes before that are not looked at, as they may be gone.
  read.file.ReleaseBefore(half);
  // The value being read may look back a few bytes.
  const std::span<const std::uint8_t> bytes = read.file.ReadTo(file.size());
  EXPECT_TRUE(std::equal(file.begin() + half - 16, file.end(), bytes.begin() + half - 16));

  read.file.ReleaseBytes();
  EXPECT_TRUE(read.file.bytes().empty());
  EXPECT_EQ(read.file.size(), file.size());
  EXPECT_TRUE(read.file.Unchanged());
  // The snapshot holds no bytes by now, so the copy cannot depend on what ReadTo left in memory.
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
  SnapshotRead read = OpenSnapshot(folder.Path("plan.kvx"));
  read.file.ReadTo(file.size());
  ::chmod(folder.Path("plan.kvx").c_str(), 0444);
  EXPECT_FALSE(read.file.Unchanged());
  EXPECT_EQ(read.file.ReadFailure(), EBUSY);
  // chmod touches no content, so the copy succeeds even though ReadFailure reports EBUSY. The
  // nullopt compared with means no error.
  EXPECT_EQ(read.file.CopyTo(folder.Path("plan.bak"), std::nullopt), std::nullopt);
  EXPECT_EQ(folder.Read("plan.bak"), file);
}

// While the snapshot is open, another program's open to write waits (here:
// is turned away, as it asked not to wait); once it is closed, it may.
TEST(FileSnapshot, KeepsOtherWritersOutWhileOpen) {
  const test::TempFolder folder;
  if (!folder.GrantsReadLeases()) GTEST_SKIP() << "the file system here cannot keep other writers out";
  folder.Write("plan.kvx", Pattern(1000));
  const std::string path = folder.Path("plan.kvx");
  {
    // The inner scope ends the snapshot before the next open to write, which would be turned away
    // otherwise.
    const SnapshotRead read = OpenSnapshot(path);
    EXPECT_EQ(read.file.otherWriters(), OtherWriters::KeptOut);
    EXPECT_EQ(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC), -1);
    EXPECT_EQ(errno, EWOULDBLOCK);
  }
  const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  EXPECT_GE(writer, 0);
  EXPECT_EQ(OpenSnapshot(path).file.otherWriters(), OtherWriters::Present);
  ::close(writer);
}

struct Change {
  // Ends up in the test's name, so it may hold letters, digits and underscores only.
  const char* name;
  std::size_t size;
};

// A program that had the file open to write changes it after it was read:
// the copy sees it and writes nothing.
class ChangedSinceRead : public testing::TestWithParam<Change> {};

TEST_P(ChangedSinceRead, IsNotCopiedAndTheTargetStays) {
  const test::TempFolder folder;
  const Bytes file = Pattern(100000);
  folder.Write("plan.kvx", file);
  folder.Write("plan.bak", Bytes{1, 2});
  // Opened before the snapshot, since a later open to write could be held up by the snapshot
  // itself.
  const int writer = ::open(folder.Path("plan.kvx").c_str(), O_WRONLY | O_CLOEXEC);
  SnapshotRead read = OpenSnapshot(folder.Path("plan.kvx"));
  read.file.ReadTo(file.size());
  Bytes other = Pattern(GetParam().size);
  // Pattern gives the same bytes for the same size, so without the reversal "SameSize" would
  // change nothing.
  std::reverse(other.begin(), other.end());
  ASSERT_EQ(::pwrite(writer, other.data(), other.size(), 0), static_cast<ssize_t>(other.size()));
  // Matters for "Shorter", where pwrite leaves the old bytes from 60000 on in place.
  ASSERT_EQ(::ftruncate(writer, static_cast<off_t>(other.size())), 0);
  ::close(writer);
  folder.Backdate("plan.kvx");

  EXPECT_FALSE(read.file.Unchanged());
  EXPECT_EQ(read.file.ReadFailure(), EBUSY);
  const auto error = read.file.CopyTo(folder.Path("plan.bak"), std::nullopt);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, ESTALE);
  EXPECT_EQ(folder.Read("plan.bak"), (Bytes{1, 2}));
  // A third name here would be a temporary file the refused copy left behind.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"plan.bak", "plan.kvx"})) << "no temporary left";
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedSinceRead,
                         testing::Values(Change{"SameSize", 100000}, Change{"Shorter", 60000},
                                         Change{"Longer", 150000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm
