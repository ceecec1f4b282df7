/*
 * Gives out one block per object, from operator new below 2 MB and from mmap otherwise. A mapped_
 * above zero marks the second kind and holds the length munmap needs.
 */
#include "platform/record_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <utility>

namespace velm {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

// Maps one large page more than asked and gives back the ends, so the block
// starts on a large-page boundary.
void* MapLargePages(std::size_t bytes, bool present) {
  // With 2 MB asked and a mapping from 3 to 7 MB, the block starts at 4 MB, and 3 to 4 and 6 to 7
  // MB go back.
  const std::size_t slack = kLargePage;
  void* const mapped = ::mmap(nullptr, bytes + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = RoundUp(start, kLargePage);
  if (aligned > start) ::munmap(mapped, aligned - start);
  if (const std::uintptr_t end = aligned + bytes; end < start + bytes + slack) {
    ::munmap(reinterpret_cast<void*>(end), start + bytes + slack - end);
  }
  void* const block = reinterpret_cast<void*>(aligned);
  ::madvise(block, bytes, MADV_HUGEPAGE);
  // Populating comes after the advice, so that these first page faults can already take large
  // pages. If either call fails, the memory still works and fills on first use.
  if (present) ::madvise(block, bytes, MADV_POPULATE_WRITE);
  return block;
}

}  // namespace

RecordMemory::RecordMemory(std::size_t bytes, bool present) {
  if (bytes < kLargePage) {
    data_ = ::operator new(bytes);
    return;
  }
  mapped_ = RoundUp(bytes, kLargePage);
  data_ = MapLargePages(mapped_, present);
}

RecordMemory::~RecordMemory() { Release(); }

RecordMemory::RecordMemory(RecordMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), mapped_(std::exchange(other.mapped_, 0)) {}

RecordMemory& RecordMemory::operator=(RecordMemory&& other) noexcept {
  // Moving an object onto itself would otherwise release the block it should keep.
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    mapped_ = std::exchange(other.mapped_, 0);
  }
  return *this;
}

void RecordMemory::Release() {
  if (data_ == nullptr) return;
  if (mapped_ > 0) {
    ::munmap(data_, mapped_);
  } else {
    ::operator delete(data_);
  }
  data_ = nullptr;
}

}  // namespace velm
