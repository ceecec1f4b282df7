#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <variant>

namespace velm {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closing reports write-back errors that a later close would lose.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// 0 when the existing file may be replaced, else why not. A file marked
// read-only stays unwritten, whoever runs the program.
int ReplaceRefusal(const std::string& path, const struct stat& status) {
  if ((status.st_mode & 0222) == 0) return EACCES;
  return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

// Where a file reached through symbolic links really is, so that saving
// replaces the file and keeps the links; nullopt for a loop of links.
std::optional<std::string> LinkTarget(std::string path) {
  constexpr int kMostLinks = 40;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    const std::string target = std::filesystem::read_symlink(path, error).string();
    if (error) return path;
    path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
  }
  return std::nullopt;
}

// A save's temporary is named after its file (".plan.kvx.velm-save-XXXXXX"),
// so the next save of that file knows a crash's leftovers for its own.
constexpr const char* kTemporaryMark = ".velm-save-";
constexpr std::size_t kSuffixLength = 6;

std::string TemporaryPrefix(const std::string& target) {
  return FolderOf(target) + "/." + NameOf(target) + kTemporaryMark;
}

void RemoveLeftovers(const std::string& prefix) {
  namespace fs = std::filesystem;
  const std::string start = NameOf(prefix);
  std::error_code error;
  for (fs::directory_iterator entry(FolderOf(prefix), error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    std::error_code ignored;
    if (name.size() == start.size() + kSuffixLength && name.starts_with(start)) fs::remove(entry->path(), ignored);
  }
}

std::string RandomSuffix() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string suffix(kSuffixLength, 'A');
  for (char& letter : suffix) letter = kLetters[random() % (sizeof kLetters - 1)];
  return suffix;
}

bool Fill(int fd, mode_t mode, std::span<const std::uint8_t> bytes) {
  return ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
}

// A complete copy of the bytes under a temporary name starting with the
// prefix, or the errno of what failed.
std::variant<std::string, int> WriteTemporary(const std::string& prefix, mode_t mode,
                                              std::span<const std::uint8_t> bytes) {
  // An unnamed file vanishes with a process that dies while writing it; it
  // is given a name only once it is complete.
  FileDescriptor unnamed(::open(FolderOf(prefix).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
  if (unnamed.valid()) {
    if (!Fill(unnamed.get(), mode, bytes)) return errno;
    const std::string self = "/proc/self/fd/" + std::to_string(unnamed.get());
    constexpr int kNameAttempts = 16;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      const std::string name = prefix + RandomSuffix();
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return name;
      if (errno != EEXIST) break;
    }
  }
  // File systems without unnamed files, or no /proc to name one through.
  std::string name = prefix + "XXXXXX";
  FileDescriptor named(::mkostemp(name.data(), O_CLOEXEC));
  if (!named.valid()) return errno;
  if (!Fill(named.get(), mode, bytes) || named.Close() != 0) {
    const int code = errno;
    ::unlink(name.c_str());
    return code;
  }
  return name;
}

}  // namespace

ReadResult ReadWholeFile(const std::string& path) {
  ReadResult result;
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (!file.valid() || ::fstat(file.get(), &status) != 0) {
    result.error = FileError{errno, path};
    return result;
  }
  if (!S_ISREG(status.st_mode)) {
    result.error = FileError{EISDIR, path};
    return result;
  }
  // One buffer of the file's size, read into at once; a file that grows
  // meanwhile is still read to its end.
  result.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == result.bytes.size()) result.bytes.resize(2 * filled);
    const ssize_t got = ::read(file.get(), result.bytes.data() + filled, result.bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.bytes.clear();
      result.error = FileError{errno, path};
      return result;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  result.bytes.resize(filled);
  return result;
}

bool IsWritableFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ReplaceRefusal(path, status) == 0;
}

std::optional<FileError> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::optional<std::string> target = LinkTarget(path);
  if (!target) return FileError{ELOOP, path};
  mode_t mode = 0644;
  struct stat status {};
  if (::stat(target->c_str(), &status) == 0) {
    if (const int refusal = ReplaceRefusal(*target, status)) return FileError{refusal, path};
    mode = status.st_mode & 07777;
  } else if (errno != ENOENT) {
    return FileError{errno, path};
  }

  const std::string prefix = TemporaryPrefix(*target);
  RemoveLeftovers(prefix);
  const auto temporary = WriteTemporary(prefix, mode, bytes);
  if (const int* code = std::get_if<int>(&temporary)) return FileError{*code, path};
  const std::string& name = std::get<std::string>(temporary);
  if (::rename(name.c_str(), target->c_str()) != 0) {
    const int code = errno;
    ::unlink(name.c_str());
    return FileError{code, path};
  }
  // The new name itself must reach the disk before the save counts as done.
  FileDescriptor folder(::open(FolderOf(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) ::fsync(folder.get());
  return std::nullopt;
}

std::optional<FileError> CreateEmptyFile(const std::string& path) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
  if (!file.valid()) return FileError{errno, path};
  return std::nullopt;
}

}  // namespace velm
