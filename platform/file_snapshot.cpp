#include "platform/file_snapshot.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <utility>
#include <vector>

namespace velm {
namespace {

std::size_t PageSize() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }

std::size_t RoundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

// The buffer lives in large pages where the system grants them: touching a
// file's worth of small pages for the first time costs more than reading it.
constexpr std::size_t kLargePage = std::size_t{1} << 21;
// The first read takes this much, enough for a small plan whole and little
// for a large file that is no plan at all.
constexpr std::size_t kFirstRead = std::size_t{1} << 16;

FileSnapshot::Identity IdentityOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// File systems that refuse a read lease they would first have to ask their
// server for, with the answer that tells of another writer.
bool LeaseRefusalTellsNothing(const struct statfs& system) {
  constexpr long kNfs = 0x6969;
  constexpr long kSmb = 0x517B;
  constexpr long kCifs = 0xFF534D42;
  constexpr long kSmb2 = 0xFE534D42;
  const auto type = static_cast<long>(system.f_type);
  return type == kNfs || type == kSmb || type == kCifs || type == kSmb2;
}

// A read lease is the platform's share-deny-write: it is refused while
// another program has the file open for writing, and while it is held such an
// open waits until the lease goes. Its break is told with a signal whose
// default is to end the process: the one asked for instead is ignored unless
// handled.
OtherWriters KeepOtherWritersOut(int fd) {
  if (::fcntl(fd, F_SETSIG, SIGURG) == 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) return OtherWriters::KeptOut;
  if (errno != EAGAIN) return OtherWriters::Unknown;
  struct statfs system {};
  if (::fstatfs(fd, &system) != 0 || LeaseRefusalTellsNothing(system)) return OtherWriters::Unknown;
  return OtherWriters::Present;
}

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
  std::swap(filled_, other.filled_);
  std::swap(mapped_, other.mapped_);
  std::swap(released_, other.released_);
  std::swap(readError_, other.readError_);
  std::swap(opened_, other.opened_);
  std::swap(otherWriters_, other.otherWriters_);
}

void FileSnapshot::Unmap() {
  if (data_) ::munmap(data_, mapped_);
  data_ = nullptr;
  mapped_ = 0;
  released_ = 0;
}

// Fresh pages of our own, made present as reads are about to fill them; the
// memory grows without copying what it holds.
bool FileSnapshot::MapAtLeast(std::size_t bytes) {
  if (bytes <= mapped_) return true;
  const std::size_t wanted = std::min(RoundUp(size_, PageSize()), std::max(RoundUp(bytes, kLargePage), 2 * mapped_));
  void* memory = data_ ? ::mremap(data_, mapped_, wanted, MREMAP_MAYMOVE)
                       : ::mmap(nullptr, wanted, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return false;
  data_ = static_cast<std::uint8_t*>(memory);
  mapped_ = wanted;
  // Without the system's support the pages come one by one as reads fill them.
  ::madvise(data_, mapped_, MADV_HUGEPAGE);
  return true;
}

std::span<const std::uint8_t> FileSnapshot::ReadTo(std::size_t end) {
  end = std::min(end, size_);
  if (end <= filled_ || readError_ != 0 || fd_ < 0) return bytes();
  const std::size_t target = std::min(size_, std::max({end, 2 * filled_, kFirstRead}));
  if (!MapAtLeast(target)) {
    readError_ = errno;
    return bytes();
  }
  const std::size_t page = PageSize();
  const std::size_t from = filled_ / page * page;
  ::madvise(data_ + from, RoundUp(target, page) - from, MADV_POPULATE_WRITE);
  while (filled_ < target) {
    const ssize_t got = ::pread(fd_, data_ + filled_, target - filled_, static_cast<off_t>(filled_));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) readError_ = errno;
    // A file that ends sooner changed since it was opened.
    if (got <= 0) break;
    filled_ += static_cast<std::size_t>(got);
  }
  return bytes();
}

void FileSnapshot::ReleaseBefore(std::size_t position) {
  // The value being read may look a few bytes back; memory goes in whole
  // large pages.
  const std::size_t page = PageSize();
  if (!data_ || position > filled_ || position < page) return;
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

bool FileSnapshot::Unchanged() const { return IdentityNow() == opened_; }

int FileSnapshot::ReadFailure() const {
  if (readError_ != 0) return readError_;
  return Unchanged() ? 0 : EBUSY;
}

bool FileSnapshot::IsAt(const std::string& path) const {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && status.st_dev == opened_.device && status.st_ino == opened_.inode;
}

std::optional<FileError> FileSnapshot::CopyTo(const std::string& path, std::optional<unsigned> permissions) const {
  const FileFiller copy = [this](int target) {
    if (fd_ < 0 || !CopyWhole(fd_, target, size_)) return false;
    const std::optional<Identity> now = IdentityNow();
    if (now && now->size == opened_.size && SameTime(now->modified, opened_.modified)) return true;
    errno = ESTALE;
    return false;
  };
  return WriteFileAtomicallyBy(path, copy, permissions);
}

SnapshotRead OpenSnapshot(const std::string& path) {
  SnapshotRead result;
  FileSnapshot& file = result.file;
  file.fd_ = OpenForReading(path);
  struct stat status {};
  if (file.fd_ < 0 || ::fstat(file.fd_, &status) != 0) {
    result.error = FileError{errno, path};
    result.file = FileSnapshot();
    return result;
  }
  // Kept out first, so that the file is as it stands now while it is read.
  file.otherWriters_ = KeepOtherWritersOut(file.fd_);
  ::fstat(file.fd_, &status);
  file.opened_ = IdentityOf(status);
  file.size_ = static_cast<std::size_t>(status.st_size);
  return result;
}

}  // namespace velm
