#include "palm/file_replace.h"

#include <filesystem>
#include <system_error>

namespace velm::palm {

namespace fs = std::filesystem;

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::optional<FileError> ReplaceKeepingBackup(const std::string& path, const std::string& temporaryName,
                                              const std::string& backupName, std::span<const std::uint8_t> bytes) {
  const std::string folder = FolderOf(path);
  const std::string temporary = folder + temporaryName;
  const std::string backup = folder + backupName;
  if (auto error = WriteFileAtomically(temporary, bytes)) return error;

  std::error_code ignored;
  fs::remove(backup, ignored);
  // A hard link keeps the old file under both names until the new one
  // takes its place, so the name never points at nothing.
  std::error_code linkError;
  fs::create_hard_link(path, backup, linkError);
  if (linkError) {
    std::error_code renameError;
    fs::rename(path, backup, renameError);
    if (renameError) return FileError{renameError.value(), path};
  }
  std::error_code renameError;
  fs::rename(temporary, path, renameError);
  if (renameError) return FileError{renameError.value(), path};
  return std::nullopt;
}

}  // namespace velm::palm
