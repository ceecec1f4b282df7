#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace velm {

// Bytes handed from one thread to another a piece at a time. The pieces'
// memory goes back to the writing side once read, so a long stream takes a
// few pieces' worth of memory, and memory already touched, however long.
class ChunkPipe {
 public:
  // The writing side waits while this many pieces wait to be read.
  explicit ChunkPipe(std::size_t waitingAtMost) : waitingAtMost_(waitingAtMost) {}

  // The writing side. Put hands over a piece and gives back room for the
  // next: a piece read by now, or an empty one. Once the reading side has
  // given up, pieces are dropped at once.
  std::vector<std::uint8_t> Put(std::vector<std::uint8_t> piece);
  // No more pieces come; `complete` tells whether they are all the bytes.
  void Close(bool complete);

  // The reading side. Take waits for the next piece: nullopt once the pipe
  // is closed and every piece read.
  std::optional<std::vector<std::uint8_t>> Take();
  void GiveBack(std::vector<std::uint8_t> piece);
  // Whether the writing side said all the bytes came.
  bool complete() const;
  // Reads no more: the writing side no longer waits.
  void GiveUp();

 private:
  const std::size_t waitingAtMost_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::vector<std::uint8_t>> waiting_;
  std::vector<std::vector<std::uint8_t>> read_;
  bool closed_ = false;
  bool complete_ = false;
  bool givenUp_ = false;
};

// The writing end of a pipe: the bytes that reach the end of it count as
// complete only once Finish is called, so a writer cut short by an
// exception leaves the stream incomplete.
class ChunkStream {
 public:
  explicit ChunkStream(std::shared_ptr<ChunkPipe> pipe) : pipe_(std::move(pipe)) {}
  ~ChunkStream() {
    if (pipe_) pipe_->Close(false);
  }
  ChunkStream(ChunkStream&&) = default;
  ChunkStream& operator=(ChunkStream&&) = delete;
  ChunkStream(const ChunkStream&) = delete;
  ChunkStream& operator=(const ChunkStream&) = delete;

  std::vector<std::uint8_t> Put(std::vector<std::uint8_t> piece) { return pipe_->Put(std::move(piece)); }
  void Finish() { std::exchange(pipe_, nullptr)->Close(true); }

 private:
  std::shared_ptr<ChunkPipe> pipe_;
};

}  // namespace velm
