#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

std::optional<FileError> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  mode_t mode = 0644;
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    // A file marked read-only stays unwritten, whoever runs the program.
    if ((status.st_mode & 0222) == 0) return FileError{EACCES, path};
    if (::access(path.c_str(), W_OK) != 0) return FileError{errno, path};
    mode = status.st_mode & 07777;
  } else if (errno != ENOENT) {
    return FileError{errno, path};
  }

  std::string temporary = FolderOf(path) + "/.velm-save-XXXXXX";
  FileDescriptor file(::mkstemp(temporary.data()));
  if (!file.valid()) return FileError{errno, path};

  const auto fail = [&](int code) {
    ::unlink(temporary.c_str());
    return FileError{code, path};
  };
  if (::fchmod(file.get(), mode) != 0 || !WriteAll(file.get(), bytes) || ::fsync(file.get()) != 0) {
    return fail(errno);
  }
  if (file.Close() != 0) return fail(errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);
  return std::nullopt;
}

std::optional<FileError> CreateEmptyFile(const std::string& path) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
  if (!file.valid()) return FileError{errno, path};
  return std::nullopt;
}

}  // namespace velm
