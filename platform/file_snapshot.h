#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/file_io.h"

namespace velm {

// Whether other programs may write a file while it is open for reading here.
enum class OtherWriters {
  // None can open it for writing while it stays open here: their open waits.
  KeptOut,
  // Another program had it open for writing when it was opened here.
  Present,
  // The file system does not tell.
  Unknown,
};

// A regular file read into memory of its own as far as its reader asks, with
// its descriptor kept open: once its bytes are given back, the very file read
// can still be copied, by the kernel, for as long as it is provably unchanged.
class FileSnapshot {
 public:
  FileSnapshot() = default;
  ~FileSnapshot();
  FileSnapshot(FileSnapshot&& other) noexcept;
  FileSnapshot& operator=(FileSnapshot&& other) noexcept;
  FileSnapshot(const FileSnapshot&) = delete;
  FileSnapshot& operator=(const FileSnapshot&) = delete;

  // The bytes read so far; empty once given back.
  std::span<const std::uint8_t> bytes() const { return data_ ? std::span<const std::uint8_t>(data_, filled_) : std::span<const std::uint8_t>(); }
  // The file's size when it was opened: nothing beyond it is read.
  std::size_t size() const { return size_; }

  // Reads on until the first `end` bytes are there, or as many as the file
  // still has, and gives all the bytes read. It reads somewhat ahead, so that
  // a file is read in a few large steps, but never more than twice what was
  // asked for.
  std::span<const std::uint8_t> ReadTo(std::size_t end);

  // The bytes before `position` are read for the last time: their memory
  // goes back to the system, in whole large pages, a little behind.
  void ReleaseBefore(std::size_t position);
  // All the bytes go.
  void ReleaseBytes();

  OtherWriters otherWriters() const { return otherWriters_; }
  // Same device, inode, size and modification and change times as when it
  // was opened.
  bool Unchanged() const;
  // Once all that is needed was read: the errno of a read that failed, EBUSY
  // when the file changed since it was opened, else 0.
  int ReadFailure() const;
  // The path names this very file itself, not a link to it.
  bool IsAt(const std::string& path) const;

  // Writes the file read to `path` as WriteFileAtomically does. Should its
  // bytes change while it is copied (its size or modification time moves),
  // nothing is written and ESTALE told; a change of its mode or names alone
  // leaves its bytes and the copy.
  std::optional<FileError> CopyTo(const std::string& path, std::optional<unsigned> permissions) const;

  struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};
    bool operator==(const Identity& other) const;
  };

 private:
  friend struct SnapshotRead OpenSnapshot(const std::string& path);

  void Swap(FileSnapshot& other) noexcept;
  std::optional<Identity> IdentityNow() const;
  bool MapAtLeast(std::size_t bytes);
  void Unmap();

  int fd_ = -1;
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t filled_ = 0;
  std::size_t mapped_ = 0;
  std::size_t released_ = 0;
  int readError_ = 0;
  Identity opened_;
  OtherWriters otherWriters_ = OtherWriters::Unknown;
};

struct SnapshotRead {
  FileSnapshot file;
  std::optional<FileError> error;
};

// Opens a regular file to be read as its reader asks, and keeps other
// programs from writing it while it stays open where the system allows.
SnapshotRead OpenSnapshot(const std::string& path);

}  // namespace velm
