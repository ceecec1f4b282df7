/*
 * Times plain system calls on one scratch file: a write of the whole buffer, the fsync after it, a
 * read back, and the first touch of anonymous memory. The order of the measurements matters,
 * because the last flush run leaves the full contents on disk and the read measurement needs them
 * before the file is removed.
 */
#include "bench/plain_io.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("plain I/O: ") + what + " failed");
}

// A short read counts as a failure, since the single read must return the full size. An empty file
// fails already at mmap, which refuses a length of zero.
std::size_t ReadAll(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  Check(fd >= 0, "open");
  struct stat status {};
  Check(::fstat(fd, &status) == 0, "fstat");
  const auto size = static_cast<std::size_t>(status.st_size);
  // Memory the process never touched before, as a program that starts has.
  void* buffer = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  Check(buffer != MAP_FAILED, "mmap");
  Check(::read(fd, buffer, size) == static_cast<ssize_t>(size), "read");
  ::munmap(buffer, size);
  ::close(fd);
  return size;
}

}  // namespace

PlainIo MeasurePlainIo(const std::string& path, std::span<const std::uint8_t> bytes, int runs) {
  int fd = -1;
  const auto create = [&] {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Check(fd >= 0, "create");
  };
  const auto close = [&] { ::close(fd); };
  PlainIo io;
  io.write = MeasureCost(
      runs, [&] { Check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "write"); },
      create, close);
  // The preparation truncates and rewrites the file, so that fsync has dirty pages to flush; a
  // repeated fsync alone would find little left to do.
  io.flush = MeasureCost(
      runs, [&] { Check(::fsync(fd) == 0, "fsync"); },
      [&] {
        create();
        Check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "write");
      },
      close);
  io.read = MeasureCost(runs, [&] { ReadAll(path); });
  std::remove(path.c_str());

  void* fresh = nullptr;
  io.freshMemory = MeasureCost(
      runs, [&] { std::memset(fresh, 1, bytes.size()); },
      [&] {
        // Pages touched once no longer cost a page fault, so the preparation maps new ones.
        fresh = ::mmap(nullptr, bytes.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        Check(fresh != MAP_FAILED, "mmap");
      },
      [&] { ::munmap(fresh, bytes.size()); });
  return io;
}
