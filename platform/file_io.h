#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velm {

struct FileError {
  int code = 0;  // errno
  std::string path;
};

struct ReadResult {
  std::vector<std::uint8_t> bytes;
  std::optional<FileError> error;
};

// Reads a regular file whole; anything else is refused as OpenForReading
// refuses it.
ReadResult ReadWholeFile(const std::string& path);

// Opens a regular file for reading: a descriptor the caller closes, or -1 with
// errno set. A folder (EISDIR), a FIFO, a socket or a device (EINVAL) is
// refused before it is opened, so that no open can wait on it or start one.
int OpenForReading(const std::string& path);

// The file exists and may be replaced. A file without any write bit is
// read-only for every user, root included, as the platform treats it.
bool IsWritableFile(const std::string& path);

// What a write does where its path is a symbolic link.
enum class AtLink {
  // The link is replaced by the file: nothing is written through a link that
  // someone else may have put in the file's place.
  Replace,
  // The file the link names is replaced and the link stays: the plan, which
  // its user may keep behind a link.
  WriteThrough,
};

// Writes beside the target, flushes, then renames over it, so a failed write
// never leaves the previous file truncated, and a process killed while
// writing leaves no temporary file behind (or the next save or open of that
// file removes it). The target keeps its permissions, or takes the given
// ones; a new file takes the user's umask. A read-only target is refused as
// the platform would refuse to open it.
std::optional<FileError> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                             std::optional<unsigned> permissions = std::nullopt,
                                             AtLink atLink = AtLink::Replace);

// Writes every byte, going on after interruptions; false, with errno set,
// when it cannot.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes);

// Writes a file's contents into its descriptor; false, with errno set, when
// it cannot.
using FileFiller = std::function<bool(int fd)>;

// As WriteFileAtomically, with the contents written by `fill`.
std::optional<FileError> WriteFileAtomicallyBy(const std::string& path, const FileFiller& fill,
                                               std::optional<unsigned> permissions = std::nullopt,
                                               AtLink atLink = AtLink::Replace);

// Creates the file empty, as the user's umask allows, when it does not
// exist; an existing file is left as it is.
std::optional<FileError> CreateEmptyFile(const std::string& path);

// The file's permission bits (rwx for user, group and others).
std::optional<unsigned> FilePermissions(const std::string& path);

// Removes the temporaries that a save of the file, cut short between
// naming its temporary and renaming it, left beside it.
void RemoveSaveLeftovers(const std::string& path);

}  // namespace velm
