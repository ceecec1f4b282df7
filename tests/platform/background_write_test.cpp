#include "platform/background_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Many more pieces than wait in the pipe at once, each handed on with room
// that may be a piece already written.
void PutPieces(ChunkStream& stream, int pieces, Bytes& expected) {
  Bytes room;
  for (int i = 0; i < pieces; ++i) {
    room.assign(1000 + i, static_cast<std::uint8_t>(i));
    expected.insert(expected.end(), room.begin(), room.end());
    room = stream.Put(std::move(room));
  }
}

TEST(BackgroundWriteStream, WritesEveryPieceInOrderOnceFinished) {
  const test::TempFolder folder;
  folder.Write("plan.bak", Bytes{1, 2, 3});
  BackgroundWrite write;
  Bytes expected;
  {
    ChunkStream stream = write.StartStream(folder.Path("plan.bak"), 0600);
    PutPieces(stream, 50, expected);
    stream.Finish();
  }
  EXPECT_EQ(write.Finish(), std::nullopt);
  EXPECT_EQ(folder.Read("plan.bak"), expected);
  struct stat status {};
  ::stat(folder.Path("plan.bak").c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// A writer cut short by an exception leaves the file as it was, no
// temporary beside it, and nothing to report.
TEST(BackgroundWriteStream, AStreamNeverFinishedWritesNothing) {
  const test::TempFolder folder;
  folder.Write("plan.bak", Bytes{1, 2, 3});
  BackgroundWrite write;
  try {
    ChunkStream stream = write.StartStream(folder.Path("plan.bak"));
    Bytes expected;
    PutPieces(stream, 10, expected);
    throw std::runtime_error("out of memory");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(write.Finish(), std::nullopt);
  EXPECT_EQ(folder.Read("plan.bak"), (Bytes{1, 2, 3}));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"plan.bak"});
}

// A file that cannot be written is told; the writer, which may hand on far
// more than the pipe holds, never waits for it.
TEST(BackgroundWriteStream, AFileThatCannotBeWrittenIsToldAndKeepsNoWriterWaiting) {
  const test::TempFolder folder;
  folder.Write("plan.bak", Bytes{1, 2, 3});
  ::chmod(folder.Path("plan.bak").c_str(), 0444);
  BackgroundWrite write;
  {
    ChunkStream stream = write.StartStream(folder.Path("plan.bak"));
    Bytes expected;
    PutPieces(stream, 200, expected);
    stream.Finish();
  }
  const std::optional<FileError> error = write.Finish();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, EACCES);
  EXPECT_EQ(folder.Read("plan.bak"), (Bytes{1, 2, 3}));
}

}  // namespace
}  // namespace velm
