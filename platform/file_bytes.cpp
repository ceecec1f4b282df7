/*
 * Owns one private anonymous mapping whose length is kept in capacity_, so growing and unmapping
 * always pass the kernel the exact mapped size.
 */
#include "platform/file_bytes.h"

#include <sys/mman.h>
#include <unistd.h>

#include <new>
#include <utility>

namespace velm {
namespace {

std::size_t WholePages(std::size_t size) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  // With 4096-byte pages, 5000 gives 9095 / 4096 = 2 pages, 8192 bytes; an exact 4096 stays 4096.
  return (size + page - 1) / page * page;
}

}  // namespace

FileBytes::FileBytes(std::size_t capacity) {
  if (capacity == 0) return;
  capacity_ = WholePages(capacity);
  void* memory = ::mmap(nullptr, capacity_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<std::uint8_t*>(memory);
}

FileBytes::~FileBytes() { Release(); }

FileBytes::FileBytes(FileBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
  if (this != &other) {
    // The old mapping goes before data_ is overwritten, or nothing could unmap it; the self check
    // keeps this from discarding the bytes being moved.
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

void FileBytes::Grow(std::size_t capacity) {
  if (capacity <= capacity_) return;
  if (!data_) {
    *this = FileBytes(capacity);
    return;
  }
  const std::size_t grown = WholePages(capacity);
  // The mapping may move, so pointers and spans taken earlier are stale after growth. On failure
  // the fields still describe the old mapping.
  void* memory = ::mremap(data_, capacity_, grown, MREMAP_MAYMOVE);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<std::uint8_t*>(memory);
  capacity_ = grown;
}

void FileBytes::Release() {
  if (data_) ::munmap(data_, capacity_);
  data_ = nullptr;
  size_ = capacity_ = 0;
}

}  // namespace velm
