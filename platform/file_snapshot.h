#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/file_io.h"

namespace velm {

// A regular file read whole into memory of its own, with its descriptor
// kept open: once its bytes are given back, the very file read can still be
// copied, by the kernel, for as long as it is provably unchanged.
class FileSnapshot {
 public:
  FileSnapshot() = default;
  ~FileSnapshot();
  FileSnapshot(FileSnapshot&& other) noexcept;
  FileSnapshot& operator=(FileSnapshot&& other) noexcept;
  FileSnapshot(const FileSnapshot&) = delete;
  FileSnapshot& operator=(const FileSnapshot&) = delete;

  // Empty once given back.
  std::span<const std::uint8_t> bytes() const { return data_ ? std::span<const std::uint8_t>(data_, size_) : std::span<const std::uint8_t>(); }
  // How many bytes were read, also once they are given back.
  std::size_t size() const { return size_; }

  // The bytes before `position` are read for the last time: their memory
  // goes back to the system, in whole large pages, a little behind.
  void ReleaseBefore(std::size_t position);
  // All the bytes go.
  void ReleaseBytes();

  // Same device, inode, size and modification and change times as while it
  // was read: the file still holds exactly the bytes read.
  bool Unchanged() const;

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
  friend struct SnapshotRead ReadSnapshot(const std::string& path);

  void Swap(FileSnapshot& other) noexcept;
  std::optional<Identity> IdentityNow() const;
  void Unmap();

  int fd_ = -1;
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t mapped_ = 0;
  std::size_t released_ = 0;
  // nullopt when the file changed while it was being read.
  std::optional<Identity> identity_;
};

struct SnapshotRead {
  FileSnapshot file;
  std::optional<FileError> error;
};

// Reads the file to its end, as ReadWholeFile does, without filling its
// buffer first.
SnapshotRead ReadSnapshot(const std::string& path);

}  // namespace velm
