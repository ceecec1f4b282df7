#pragma once

#include <cstdint>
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

ReadResult ReadWholeFile(const std::string& path);

// Writes beside the target, flushes, then renames over it, so a failed write
// never leaves the previous file truncated. The target keeps its permissions;
// a read-only target is refused as the platform would refuse to open it.
std::optional<FileError> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// Creates the file empty when it does not exist; an existing file is left as it is.
std::optional<FileError> CreateEmptyFile(const std::string& path);

}  // namespace velm
