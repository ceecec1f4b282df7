/*
 * Checks on real files that a save either replaces the whole file or leaves it as it was, and that
 * no temporary stays behind. Each test works in a TempFolder of its own, puts files, links and
 * permissions in place, calls the function and then looks at contents, modes and the names left in
 * the folder. Writing functions give std::nullopt for success and otherwise an error whose code is
 * an errno value; ReadWholeFile returns bytes and error together. One helper forks a child and has
 * it die during its save.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <filesystem>

#include "tests/support/scoped_umask.h"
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
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  // The list of names is the check that no temporary is left beside the file.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"plan.kvx"});
}

TEST(WriteFileAtomically, RefusesAReadOnlyFileAndLeavesIt) {
  const test::TempFolder folder;
  folder.Write("plan.kvx", Bytes{1, 2, 3});
  ::chmod(folder.Path("plan.kvx").c_str(), 0444);
  const auto error = WriteFileAtomically(folder.Path("plan.kvx"), Bytes{9});
  ASSERT_TRUE(error);
  // Renaming over a file needs write permission on the folder only, so the refusal has to come
  // from looking at the file's own mode.
  EXPECT_EQ(error->code, EACCES);
  EXPECT_EQ(folder.Read("plan.kvx"), (Bytes{1, 2, 3}));
}

TEST(WriteFileAtomically, FailsInAMissingFolder) {
  const test::TempFolder folder;
  const auto error = WriteFileAtomically(folder.Path("missing/plan.kvx"), Bytes{9});
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, ENOENT);
}

// A child process saves and is killed in the middle of writing, as by a
// crash: the file may grow only so far, and going past that raises SIGXFSZ,
// whose handler kills the child at once.
void SaveKilledWhileWriting(const std::string& path, const Bytes& bytes) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Set after the fork, so the limit binds the child alone and the parent can still write its
    // files.
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, [](int) { ::raise(SIGKILL); });
    // Should not return when bytes is longer than the limit. If it does, the child exits at once
    // instead of running on through the parent's test, and the parent sees a normal exit.
    WriteFileAtomically(path, bytes);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // WTERMSIG means something only when WIFSIGNALED holds, so the order matters. This also catches
  // a save too small to reach the limit, which would make the test prove nothing.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child finished its save";
}

TEST(WriteFileAtomically, ASaveKilledWhileWritingLeavesThePreviousFileAndNoOther) {
  const test::TempFolder folder;
  folder.Write("plan.kvx", Bytes{1, 2, 3});
  // Sixteen times the child's limit, so the write cannot complete.
  SaveKilledWhileWriting(folder.Path("plan.kvx"), Bytes(64 * 1024, 7));
  EXPECT_EQ(folder.Read("plan.kvx"), (Bytes{1, 2, 3}));

  EXPECT_EQ(WriteFileAtomically(folder.Path("plan.kvx"), Bytes{9}), std::nullopt);
  // Looked at after a second save, so the folder must be clear whether the killed save never named
  // its temporary or the next one removed it.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"plan.kvx"});
  EXPECT_EQ(folder.Read("plan.kvx"), Bytes{9});
}

// Where the file system has no unnamed files, a crash can leave a named
// temporary: the next save of that file removes it, and only it.
TEST(WriteFileAtomically, RemovesTheTemporaryALostSaveOfTheSameFileLeft) {
  const test::TempFolder folder;
  // A leftover's name is a dot, the file's name, ".velm-save-" and six characters. Written by hand
  // here, so the cleanup is tested on any file system.
  folder.Write(".plan.kvx.velm-save-Ab12Cd", Bytes(1000, 7));
  folder.Write(".other.kvx.velm-save-Ab12Cd", Bytes{1});
  folder.Write("notes.txt", Bytes{2});
  EXPECT_EQ(WriteFileAtomically(folder.Path("plan.kvx"), Bytes{9}), std::nullopt);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{".other.kvx.velm-save-Ab12Cd", "notes.txt", "plan.kvx"}));
}

TEST(WriteFileAtomically, ANewFileTakesTheUmaskAndGivenPermissionsWin) {
  const test::TempFolder folder;
  // The masks give 0600, 0644 and 0664 from 0666.
  for (const mode_t mask : {077, 022, 002}) {
    const test::ScopedUmask umask(mask);
    // The mask is printed in decimal (63, 18, 2), which matters only in that the names differ.
    const std::string name = "new" + std::to_string(mask);
    ASSERT_EQ(WriteFileAtomically(folder.Path(name + ".kvx"), Bytes{1}), std::nullopt);
    EXPECT_EQ(test::Permissions(folder.Path(name + ".kvx")), 0666 & ~mask) << mask;
    ASSERT_EQ(CreateEmptyFile(folder.Path(name + ".empty")), std::nullopt);
    EXPECT_EQ(test::Permissions(folder.Path(name + ".empty")), 0666 & ~mask) << mask;
  }
  folder.Write("shared.bak", Bytes{1});
  ::chmod(folder.Path("shared.bak").c_str(), 0644);
  // The mode passed in wins over the 0644 the file already has; without one, an existing file's
  // mode is kept.
  ASSERT_EQ(WriteFileAtomically(folder.Path("shared.bak"), Bytes{2}, 0600), std::nullopt);
  EXPECT_EQ(test::Permissions(folder.Path("shared.bak")), 0600u);
  EXPECT_EQ(FilePermissions(folder.Path("shared.bak")), 0600u);
  EXPECT_EQ(FilePermissions(folder.Path("missing")), std::nullopt);
}

// A save killed between naming its temporary and the rename leaves it; the
// next open of that file removes it, and the older form once it is old.
TEST(RemoveSaveLeftovers, RemovesOnlyTheFilesOwnAndOldOnesOfTheOlderForm) {
  namespace fs = std::filesystem;
  const test::TempFolder folder;
  // "toolong" has seven characters where a temporary's name has six, so that file is not taken for
  // a leftover. The names with nothing before ".velm-save-" are the older form, which does not
  // tell whose save made them, so age has to decide.
  for (const char* name : {"plan.kvx", ".plan.kvx.velm-save-Ab12Cd", ".other.kvx.velm-save-Ab12Cd",
                           ".velm-save-Old123", ".velm-save-New123", ".plan.kvx.velm-save-toolong", "notes.txt"}) {
    folder.Write(name, Bytes{1});
  }
  // Only this one is made an hour old; New123 keeps the time it was just written and must survive.
  fs::last_write_time(folder.Path(".velm-save-Old123"), fs::file_time_type::clock::now() - std::chrono::hours(1));
  fs::create_symlink("plan.kvx", folder.Path("link.kvx"));
  // Asked for by the link's name, yet the leftover removed is that of plan.kvx, the file the link
  // leads to.
  RemoveSaveLeftovers(folder.Path("link.kvx"));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{".other.kvx.velm-save-Ab12Cd", ".plan.kvx.velm-save-toolong",
                                                      ".velm-save-New123", "link.kvx", "notes.txt", "plan.kvx"}));
}

// A link in the file's place, to a file or to nothing, is replaced by the
// file: what it names stays as it was, read-only or not.
TEST(WriteFileAtomically, ReplacesALinkInItsPlace) {
  namespace fs = std::filesystem;
  const test::TempFolder folder;
  fs::create_directory(folder.Path("elsewhere"));
  folder.Write("elsewhere/victim.txt", Bytes{1});
  folder.Write("elsewhere/locked.txt", Bytes{2});
  ::chmod(folder.Path("elsewhere/locked.txt").c_str(), 0444);
  // A plain file, a read-only one and a name with nothing behind it. The read-only target must not
  // cause a refusal, since it is the link that is replaced.
  for (const char* target : {"elsewhere/victim.txt", "elsewhere/locked.txt", "elsewhere/none.txt"}) {
    fs::create_symlink(target, folder.Path("copy.kvx"));
    EXPECT_EQ(WriteFileAtomically(folder.Path("copy.kvx"), Bytes{9}), std::nullopt) << target;
    EXPECT_FALSE(fs::is_symlink(folder.Path("copy.kvx"))) << target;
    EXPECT_EQ(folder.Read("copy.kvx"), Bytes{9}) << target;
    // Clears the name for the next round, as create_symlink throws when it is already taken.
    fs::remove(folder.Path("copy.kvx"));
  }
  EXPECT_EQ(folder.Read("elsewhere/victim.txt"), Bytes{1});
  EXPECT_EQ(folder.Read("elsewhere/locked.txt"), Bytes{2});
  EXPECT_FALSE(fs::exists(folder.Path("elsewhere/none.txt")));
}

// A file reached through symbolic links is replaced where it is; the links stay.
TEST(WriteFileAtomically, WritesThroughSymbolicLinksWhenAskedTo) {
  namespace fs = std::filesystem;
  const test::TempFolder folder;
  fs::create_directory(folder.Path("real"));
  folder.Write("real/plan.kvx", Bytes{1});
  ::chmod(folder.Path("real/plan.kvx").c_str(), 0600);
  fs::create_symlink("real/plan.kvx", folder.Path("plan.kvx"));
  // An absolute link to a relative one: the chain takes two steps, and the second is resolved from
  // the folder its link is in, not from the working directory.
  fs::create_symlink(folder.Path("plan.kvx"), folder.Path("chain.kvx"));
  fs::create_symlink("real/new.kvx", folder.Path("dangling.kvx"));

  const auto write = [&](const char* name, std::uint8_t byte) {
    // No permissions are given, so the target keeps its own, which the 0600 check below relies on.
    return WriteFileAtomically(folder.Path(name), Bytes{byte}, std::nullopt, AtLink::WriteThrough);
  };
  EXPECT_EQ(write("plan.kvx", 2), std::nullopt);
  EXPECT_EQ(folder.Read("real/plan.kvx"), Bytes{2});
  EXPECT_EQ(write("chain.kvx", 3), std::nullopt);
  EXPECT_EQ(folder.Read("real/plan.kvx"), Bytes{3});
  EXPECT_EQ(write("dangling.kvx", 4), std::nullopt);
  EXPECT_EQ(folder.Read("real/new.kvx"), Bytes{4});

  for (const char* link : {"plan.kvx", "chain.kvx", "dangling.kvx"}) {
    EXPECT_TRUE(fs::is_symlink(folder.Path(link))) << link;
  }
  // The folder of the links holds no temporary either, although the saves were asked for by names
  // in it.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"chain.kvx", "dangling.kvx", "plan.kvx", "real"}));
  struct stat status {};
  ::stat(folder.Path("real/plan.kvx").c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  ::chmod(folder.Path("real/plan.kvx").c_str(), 0444);
  // Here the target's mode does count, unlike when a link is replaced, and the 3 written through
  // the chain stays.
  EXPECT_EQ(write("plan.kvx", 5)->code, EACCES);
  EXPECT_EQ(folder.Read("real/plan.kvx"), Bytes{3});

  // A link to itself never reaches a file, so following it has to end in an error rather than go
  // on.
  fs::create_symlink("loop.kvx", folder.Path("loop.kvx"));
  EXPECT_EQ(write("loop.kvx", 6)->code, ELOOP);
}

TEST(IsWritableFile, OnlyAnExistingFileWithAWriteBitThatMayBeWritten) {
  const test::TempFolder folder;
  folder.Write("plan.kvx", Bytes{1});
  folder.Write("read-only.kvx", Bytes{1});
  ::chmod(folder.Path("read-only.kvx").c_str(), 0444);
  std::filesystem::create_symlink("plan.kvx", folder.Path("link.kvx"));
  EXPECT_TRUE(IsWritableFile(folder.Path("plan.kvx")));
  EXPECT_TRUE(IsWritableFile(folder.Path("link.kvx")));
  // The system lets root write whatever the mode says, so asking it for access alone would not
  // give false here; the write bits have to be looked at too.
  EXPECT_FALSE(IsWritableFile(folder.Path("read-only.kvx"))) << "also for root";
  EXPECT_FALSE(IsWritableFile(folder.Path("gone.kvx")));
  EXPECT_FALSE(IsWritableFile(folder.Path("")));
}

TEST(ReadWholeFile, ReadsEverythingOrTellsWhy) {
  const test::TempFolder folder;
  Bytes big(200000);
  // A pattern rather than one value, so that bytes lost or put in the wrong place are likely to
  // show.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
  folder.Write("big", big);
  EXPECT_EQ(ReadWholeFile(folder.Path("big")).bytes, big);
  folder.Write("empty", {});
  EXPECT_TRUE(ReadWholeFile(folder.Path("empty")).bytes.empty());
  // A file whose size the system does not know beforehand is read to its
  // end, its buffer growing as it goes.
  EXPECT_GT(ReadWholeFile("/proc/self/smaps").bytes.size(), 8192u);
  EXPECT_EQ(ReadWholeFile(folder.Path("none")).error->code, ENOENT);
  // What is no file is refused before anything could wait on it.
  EXPECT_EQ(ReadWholeFile(folder.Path("")).error->code, EISDIR);
  // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody does
  // here. /dev/zero would open but never come to an end.
  ASSERT_EQ(::mkfifo(folder.Path("fifo").c_str(), 0600), 0);
  EXPECT_EQ(ReadWholeFile(folder.Path("fifo")).error->code, EINVAL);
  EXPECT_EQ(ReadWholeFile("/dev/zero").error->code, EINVAL);
}

}  // namespace
}  // namespace velm
