#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/record_memory.h"

// Records kept by value in a few chunks, in the order they were made. A
// record never moves, so pointers to it stay good until the chunks go; a
// plan makes tens of thousands of them in one go and drops them all at once.
template <class Record>
class RecordChunks {
  static_assert(alignof(Record) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

 public:
  RecordChunks() = default;
  RecordChunks(RecordChunks&& other) noexcept
      : chunks_(std::move(other.chunks_)), size_(std::exchange(other.size_, 0)) {}
  RecordChunks& operator=(RecordChunks&& other) noexcept {
    chunks_ = std::move(other.chunks_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  // The next count records land in one chunk.
  void Reserve(std::size_t count) {
    if (count > Room()) chunks_.emplace_back(count, true);
  }

  // A default record at the end.
  Record& Emplace() {
    if (Room() == 0) chunks_.emplace_back(std::max(kFirstChunk, size_), false);
    ++size_;
    return chunks_.back().Emplace();
  }

  // Drops the last record made.
  void PopBack() {
    chunks_.back().PopBack();
    --size_;
  }

  void Clear() {
    chunks_.clear();
    size_ = 0;
  }

  std::size_t size() const { return size_; }

  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const Chunk& chunk : chunks_) std::for_each_n(chunk.records(), chunk.size(), visit);
  }

 private:
  static constexpr std::size_t kFirstChunk = 16;

  class Chunk {
   public:
    Chunk(std::size_t capacity, bool filledNow)
        : memory_(capacity * sizeof(Record), filledNow), capacity_(capacity) {}
    Chunk(Chunk&& other) noexcept
        : memory_(std::move(other.memory_)), capacity_(other.capacity_), size_(std::exchange(other.size_, 0)) {}
    Chunk& operator=(Chunk&&) = delete;
    ~Chunk() { std::destroy_n(records(), size_); }

    Record& Emplace() {
      Record* const record = ::new (records() + size_) Record();
      ++size_;
      return *record;
    }
    void PopBack() { std::destroy_at(records() + --size_); }

    Record* records() const { return static_cast<Record*>(memory_.data()); }
    std::size_t size() const { return size_; }
    std::size_t room() const { return capacity_ - size_; }

   private:
    velm::RecordMemory memory_;
    std::size_t capacity_;
    std::size_t size_ = 0;
  };

  std::size_t Room() const { return chunks_.empty() ? 0 : chunks_.back().room(); }

  std::vector<Chunk> chunks_;
  std::size_t size_ = 0;
};
