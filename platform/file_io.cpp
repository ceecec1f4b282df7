#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>
#include <variant>

namespace velm {
namespace {

// A large buffer's pages are made present in one step instead of one fault
// for each as it is first written; without the system's support they come
// page by page as before.
void MakePresent(std::vector<std::uint8_t>& bytes) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
  const std::uintptr_t first = (start + page - 1) / page * page;
  const std::uintptr_t last = (start + bytes.capacity()) / page * page;
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // The descriptor is the caller's to close from now on.
  int Release() { return std::exchange(fd_, -1); }
  // Closing reports write-back errors that a later close would lose.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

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
// so the next save or open of that file knows a crash's leftovers for its
// own. Older builds named it ".velm-save-XXXXXX" whatever the file.
constexpr const char* kTemporaryMark = ".velm-save-";
constexpr std::size_t kSuffixLength = 6;
// An older build may still be saving into a temporary of that form; one
// untouched this long is a leftover.
constexpr auto kOlderFormAge = std::chrono::minutes(10);

std::string TemporaryPrefix(const std::string& target) {
  return FolderOf(target) + "/." + NameOf(target) + kTemporaryMark;
}

bool IsTemporaryOf(const std::string& name, const std::string& start) {
  return name.size() == start.size() + kSuffixLength && name.starts_with(start);
}

bool IsOld(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  const auto written = entry.last_write_time(error);
  return !error && std::filesystem::file_time_type::clock::now() - written > kOlderFormAge;
}

void RemoveLeftovers(const std::string& prefix) {
  namespace fs = std::filesystem;
  const std::string start = NameOf(prefix);
  const std::string olderStart = kTemporaryMark;
  std::error_code error;
  for (fs::directory_iterator entry(FolderOf(prefix), error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    std::error_code ignored;
    if (IsTemporaryOf(name, start) || (IsTemporaryOf(name, olderStart) && IsOld(*entry))) {
      fs::remove(entry->path(), ignored);
    }
  }
}

std::string RandomSuffix() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string suffix(kSuffixLength, 'A');
  for (char& letter : suffix) letter = kLetters[random() % (sizeof kLetters - 1)];
  return suffix;
}

// Files are made for everybody to read and write, less what the user's
// umask takes away, as every program makes them.
constexpr mode_t kNewFileMode = 0666;

// A new file keeps the mode it was made with; nullopt asks for that.
bool Fill(int fd, std::optional<mode_t> mode, const FileFiller& fill) {
  return (!mode || ::fchmod(fd, *mode) == 0) && fill(fd) && ::fsync(fd) == 0;
}

// A temporary made under a fresh name with the prefix, as mkostemp would,
// but with the mode a new file takes.
FileDescriptor CreateNamedTemporary(const std::string& prefix, std::string& name) {
  constexpr int kNameAttempts = 64;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    name = prefix + RandomSuffix();
    FileDescriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
    if (file.valid() || errno != EEXIST) return file;
  }
  return FileDescriptor(-1);
}

// A complete file under a temporary name starting with the prefix, or the
// errno of what failed.
std::variant<std::string, int> WriteTemporary(const std::string& prefix, std::optional<mode_t> mode,
                                              const FileFiller& fill) {
  // An unnamed file vanishes with a process that dies while writing it; it
  // is given a name only once it is complete.
  FileDescriptor unnamed(::open(FolderOf(prefix).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode));
  if (unnamed.valid()) {
    if (!Fill(unnamed.get(), mode, fill)) return errno;
    const std::string self = "/proc/self/fd/" + std::to_string(unnamed.get());
    constexpr int kNameAttempts = 16;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      const std::string name = prefix + RandomSuffix();
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return name;
      if (errno != EEXIST) break;
    }
  }
  // File systems without unnamed files, or no /proc to name one through.
  std::string name;
  FileDescriptor named = CreateNamedTemporary(prefix, name);
  if (!named.valid()) return errno;
  if (!Fill(named.get(), mode, fill) || named.Close() != 0) {
    const int code = errno;
    ::unlink(name.c_str());
    return code;
  }
  return name;
}

}  // namespace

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

int OpenForReading(const std::string& path) {
  const auto refusal = [](const struct stat& status) { return S_ISDIR(status.st_mode) ? EISDIR : EINVAL; };
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0) return -1;
  if (!S_ISREG(named.st_mode)) {
    errno = refusal(named);
    return -1;
  }
  // Should the name stand for a FIFO or a device by now, the open still
  // returns at once, and is undone.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (!file.valid() || ::fstat(file.get(), &opened) != 0) return -1;
  if (!S_ISREG(opened.st_mode)) {
    errno = refusal(opened);
    return -1;
  }
  // Reads of a regular file wait for nobody; the flag served the open alone.
  ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
  return file.Release();
}

ReadResult ReadWholeFile(const std::string& path) {
  ReadResult result;
  FileDescriptor file(OpenForReading(path));
  struct stat status {};
  if (!file.valid() || ::fstat(file.get(), &status) != 0) {
    result.error = FileError{errno, path};
    return result;
  }
  // One buffer of the file's size, read into at once; a file that grows
  // meanwhile is still read to its end.
  result.bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
  MakePresent(result.bytes);
  result.bytes.resize(result.bytes.capacity());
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

std::optional<FileError> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                             std::optional<unsigned> permissions, AtLink atLink) {
  return WriteFileAtomicallyBy(path, [bytes](int fd) { return WriteAll(fd, bytes); }, permissions, atLink);
}

std::optional<FileError> WriteFileAtomicallyBy(const std::string& path, const FileFiller& fill,
                                               std::optional<unsigned> permissions, AtLink atLink) {
  const std::optional<std::string> target = atLink == AtLink::WriteThrough ? LinkTarget(path) : path;
  if (!target) return FileError{ELOOP, path};
  std::optional<mode_t> mode = permissions;
  // A link in the file's place is only a name to take over: the rename
  // replaces the link itself, whatever it names.
  struct stat status {};
  if (::lstat(target->c_str(), &status) == 0) {
    if (!S_ISLNK(status.st_mode)) {
      if (const int refusal = ReplaceRefusal(*target, status)) return FileError{refusal, path};
      if (!mode) mode = status.st_mode & 07777;
    }
  } else if (errno != ENOENT) {
    return FileError{errno, path};
  }

  const std::string prefix = TemporaryPrefix(*target);
  RemoveLeftovers(prefix);
  const auto temporary = WriteTemporary(prefix, mode, fill);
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
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kNewFileMode));
  if (!file.valid()) return FileError{errno, path};
  return std::nullopt;
}

std::optional<unsigned> FilePermissions(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return status.st_mode & 0777;
}

void RemoveSaveLeftovers(const std::string& path) {
  if (const std::optional<std::string> target = LinkTarget(path)) RemoveLeftovers(TemporaryPrefix(*target));
}

}  // namespace velm
