#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/file_io.h"

namespace velm::palm {

// The folder of a path, with its trailing "/"; empty for a bare name.
std::string FolderOf(const std::string& path);

// Writes the new content to `temporaryName` beside the file and only when it
// is complete on disk keeps the present file as `backupName` (replacing an
// older backup) and puts the new one in its place. On any failure the file
// under `path` is the one that was there before.
std::optional<FileError> ReplaceKeepingBackup(const std::string& path, const std::string& temporaryName,
                                              const std::string& backupName, std::span<const std::uint8_t> bytes);

}  // namespace velm::palm
