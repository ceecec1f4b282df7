/*
 * Passes pieces between two threads under one mutex and one condition variable: Put blocks while
 * the queue is full, Take while it is empty. Read buffers return through GiveBack for a later Put
 * to hand out again. Close ends the stream from the writing side, GiveUp from the reading side.
 */
#include "platform/chunk_pipe.h"

#include <utility>

namespace velm {

std::vector<std::uint8_t> ChunkPipe::Put(std::vector<std::uint8_t> piece) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return givenUp_ || waiting_.size() < waitingAtMost_; });
  if (givenUp_) return piece;
  waiting_.push_back(std::move(piece));
  changed_.notify_all();
  if (read_.empty()) return {};
  std::vector<std::uint8_t> room = std::move(read_.back());
  read_.pop_back();
  return room;
}

void ChunkPipe::Close(bool complete) {
  const std::lock_guard lock(mutex_);
  closed_ = true;
  complete_ = complete;
  changed_.notify_all();
}

std::optional<std::vector<std::uint8_t>> ChunkPipe::Take() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return closed_ || !waiting_.empty(); });
  if (waiting_.empty()) return std::nullopt;
  std::vector<std::uint8_t> piece = std::move(waiting_.front());
  waiting_.pop_front();
  changed_.notify_all();
  return piece;
}

void ChunkPipe::GiveBack(std::vector<std::uint8_t> piece) {
  const std::lock_guard lock(mutex_);
  // No thread waits for read_ to fill, so nothing is notified: Put returns an empty vector when it
  // finds none.
  read_.push_back(std::move(piece));
}

bool ChunkPipe::complete() const {
  const std::lock_guard lock(mutex_);
  return complete_;
}

void ChunkPipe::GiveUp() {
  const std::lock_guard lock(mutex_);
  givenUp_ = true;
  waiting_.clear();
  changed_.notify_all();
}

}  // namespace velm
