#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(WriteFileAtomically, ReplacesTheFileAndKeepsItsPermissions) {
  const test::TempFolder folder;
  folder.Write("plan.kvx", Bytes{1, 2, 3});
  ::chmod(folder.Path("plan.kvx").c_str(), 0600);

  EXPECT_EQ(WriteFileAtomically(folder.Path("plan.kvx"), Bytes{9}), std::nullopt);

  EXPECT_EQ(folder.Read("plan.kvx"), Bytes{9});
  struct stat status {};
  ::stat(folder.Path("plan.kvx").c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"plan.kvx"});
}

TEST(WriteFileAtomically, RefusesAReadOnlyFileAndLeavesIt) {
  const test::TempFolder folder;
  folder.Write("plan.kvx", Bytes{1, 2, 3});
  ::chmod(folder.Path("plan.kvx").c_str(), 0444);
  const auto error = WriteFileAtomically(folder.Path("plan.kvx"), Bytes{9});
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, EACCES);
  EXPECT_EQ(folder.Read("plan.kvx"), (Bytes{1, 2, 3}));
}

TEST(WriteFileAtomically, FailsInAMissingFolder) {
  const test::TempFolder folder;
  const auto error = WriteFileAtomically(folder.Path("missing/plan.kvx"), Bytes{9});
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, ENOENT);
}

TEST(ReadWholeFile, ReadsEverythingOrTellsWhy) {
  const test::TempFolder folder;
  Bytes big(200000);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
  folder.Write("big", big);
  EXPECT_EQ(ReadWholeFile(folder.Path("big")).bytes, big);
  folder.Write("empty", {});
  EXPECT_TRUE(ReadWholeFile(folder.Path("empty")).bytes.empty());
  // A file whose size the system does not know beforehand is read to its end.
  const std::string status = "/proc/self/status";
  EXPECT_GT(ReadWholeFile(status).bytes.size(), 100u);
  EXPECT_EQ(ReadWholeFile(folder.Path("none")).error->code, ENOENT);
  EXPECT_TRUE(ReadWholeFile(folder.Path("")).error);
}

}  // namespace
}  // namespace velm
