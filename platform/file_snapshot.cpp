#include "platform/file_snapshot.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

namespace velm {
namespace {

std::size_t PageSize() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }

// The buffer lives in large pages where the system grants them: touching a
// file's worth of small pages for the first time costs more than reading it.
constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;

FileSnapshot::Identity IdentityOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// Where the kernel cannot copy between the two files, the copy goes through
// a small buffer of ours.
bool CopyThroughBuffer(int source, int target, std::size_t size) {
  constexpr std::size_t kChunk = std::size_t{1} << 18;
  std::vector<std::uint8_t> chunk(kChunk);
  for (std::size_t from = 0; from < size;) {
    const ssize_t got = ::pread(source, chunk.data(), std::min(kChunk, size - from), static_cast<off_t>(from));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0) errno = ESTALE;
      return false;
    }
    if (!WriteAll(target, std::span(chunk).first(static_cast<std::size_t>(got)))) return false;
    from += static_cast<std::size_t>(got);
  }
  return true;
}

bool KernelCannotCopy(int code) { return code == ENOSYS || code == EXDEV || code == EOPNOTSUPP || code == EINVAL; }

// The first `size` bytes of the source; a source that ends sooner has
// changed since it was read.
bool CopyWhole(int source, int target, std::size_t size) {
  off_t from = 0;
  while (static_cast<std::size_t>(from) < size) {
    const ssize_t copied =
        ::copy_file_range(source, &from, target, nullptr, size - static_cast<std::size_t>(from), 0);
    if (copied > 0) continue;
    if (copied == 0) {
      errno = ESTALE;
      return false;
    }
    if (errno == EINTR) continue;
    if (from == 0 && KernelCannotCopy(errno)) return CopyThroughBuffer(source, target, size);
    return false;
  }
  return true;
}

}  // namespace

bool FileSnapshot::Identity::operator==(const Identity& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         SameTime(modified, other.modified) && SameTime(changed, other.changed);
}

FileSnapshot::~FileSnapshot() {
  Unmap();
  if (fd_ >= 0) ::close(fd_);
}

FileSnapshot::FileSnapshot(FileSnapshot&& other) noexcept { Swap(other); }

// What this held goes with the other.
FileSnapshot& FileSnapshot::operator=(FileSnapshot&& other) noexcept {
  Swap(other);
  return *this;
}

void FileSnapshot::Swap(FileSnapshot& other) noexcept {
  std::swap(fd_, other.fd_);
  std::swap(data_, other.data_);
  std::swap(size_, other.size_);
  std::swap(mapped_, other.mapped_);
  std::swap(released_, other.released_);
  std::swap(identity_, other.identity_);
}

void FileSnapshot::Unmap() {
  if (data_) ::munmap(data_, mapped_);
  data_ = nullptr;
  mapped_ = 0;
  released_ = 0;
}

void FileSnapshot::ReleaseBefore(std::size_t position) {
  // The value being read may look a few bytes back; memory goes in whole
  // large pages.
  const std::size_t page = PageSize();
  if (!data_ || position > size_ || position < page) return;
  const auto start = reinterpret_cast<std::uintptr_t>(data_);
  const std::uintptr_t boundary = (start + position - page) / kLargePage * kLargePage;
  if (boundary <= start + released_) return;
  const std::size_t end = boundary - start;
  ::madvise(data_ + released_, end - released_, MADV_DONTNEED);
  released_ = end;
}

void FileSnapshot::ReleaseBytes() { Unmap(); }

std::optional<FileSnapshot::Identity> FileSnapshot::IdentityNow() const {
  struct stat status {};
  if (fd_ < 0 || ::fstat(fd_, &status) != 0) return std::nullopt;
  return IdentityOf(status);
}

bool FileSnapshot::Unchanged() const { return identity_ && IdentityNow() == identity_; }

std::optional<FileError> FileSnapshot::CopyTo(const std::string& path, std::optional<unsigned> permissions) const {
  const FileFiller copy = [this](int target) {
    if (!identity_ || !CopyWhole(fd_, target, static_cast<std::size_t>(identity_->size))) return false;
    const std::optional<Identity> now = IdentityNow();
    if (now && now->size == identity_->size && SameTime(now->modified, identity_->modified)) return true;
    errno = ESTALE;
    return false;
  };
  return WriteFileAtomicallyBy(path, copy, permissions);
}

SnapshotRead ReadSnapshot(const std::string& path) {
  SnapshotRead result;
  FileSnapshot& file = result.file;
  const auto fail = [&](int code) {
    result.file = FileSnapshot();
    result.error = FileError{code, path};
    return std::move(result);
  };
  file.fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat before {};
  if (file.fd_ < 0 || ::fstat(file.fd_, &before) != 0) return fail(errno);
  if (!S_ISREG(before.st_mode)) return fail(EISDIR);

  // Fresh pages of our own, made present in one step; a file that grows
  // meanwhile is still read to its end.
  const std::size_t page = PageSize();
  file.mapped_ = (static_cast<std::size_t>(before.st_size) + page) / page * page;
  void* memory = ::mmap(nullptr, file.mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return fail(errno);
  file.data_ = static_cast<std::uint8_t*>(memory);
  // Without the system's support the pages come one by one as read fills them.
  ::madvise(memory, file.mapped_, MADV_HUGEPAGE);
  ::madvise(memory, file.mapped_, MADV_POPULATE_WRITE);
  for (;;) {
    if (file.size_ == file.mapped_) {
      memory = ::mremap(file.data_, file.mapped_, 2 * file.mapped_, MREMAP_MAYMOVE);
      if (memory == MAP_FAILED) return fail(errno);
      file.data_ = static_cast<std::uint8_t*>(memory);
      file.mapped_ *= 2;
    }
    const ssize_t got = ::read(file.fd_, file.data_ + file.size_, file.mapped_ - file.size_);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(errno);
    if (got == 0) break;
    file.size_ += static_cast<std::size_t>(got);
  }

  struct stat after {};
  const FileSnapshot::Identity read = IdentityOf(before);
  if (::fstat(file.fd_, &after) == 0 && IdentityOf(after) == read && file.size_ == static_cast<std::size_t>(before.st_size)) {
    file.identity_ = read;
  }
  return result;
}

}  // namespace velm
