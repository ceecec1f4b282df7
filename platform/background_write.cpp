#include "platform/background_write.h"

#include <cerrno>
#include <chrono>
#include <memory>

namespace velm {

BackgroundWrite::~BackgroundWrite() { Finish(); }

void BackgroundWrite::Start(std::string path, std::vector<std::uint8_t> bytes, std::optional<unsigned> permissions) {
  Finish();
  outcome_ = std::async(std::launch::async, [path = std::move(path), bytes = std::move(bytes), permissions]() mutable {
    // The bytes go once they are on disk, not when the outcome is taken.
    const std::vector<std::uint8_t> written = std::move(bytes);
    return WriteFileAtomically(path, written, permissions);
  });
}

void BackgroundWrite::Start(std::string path, FileSnapshot file, std::optional<unsigned> permissions) {
  Finish();
  outcome_ = std::async(std::launch::async, [path = std::move(path), file = std::move(file), permissions]() mutable {
    // The file is closed here, once copied, not when the outcome is taken.
    const FileSnapshot copied = std::move(file);
    return copied.CopyTo(path, permissions);
  });
}

ChunkStream BackgroundWrite::StartStream(std::string path, std::optional<unsigned> permissions) {
  Finish();
  constexpr std::size_t kChunksWaitingAtMost = 2;
  auto pipe = std::make_shared<ChunkPipe>(kChunksWaitingAtMost);
  outcome_ = std::async(std::launch::async, [path = std::move(path), pipe, permissions] {
    // The stream can be read once: a second filling would write a file
    // without the bytes already taken.
    bool filled = false;
    bool cutShort = false;
    const auto fill = [&pipe, &filled, &cutShort](int fd) {
      if (std::exchange(filled, true)) {
        errno = EIO;
        return false;
      }
      while (std::optional<std::vector<std::uint8_t>> piece = pipe->Take()) {
        if (!WriteAll(fd, *piece)) return false;
        pipe->GiveBack(std::move(*piece));
      }
      cutShort = !pipe->complete();
      if (cutShort) errno = ECANCELED;
      return !cutShort;
    };
    const std::optional<FileError> outcome = WriteFileAtomicallyBy(path, fill, permissions);
    // A write that failed or never began must not keep the writer waiting.
    pipe->GiveUp();
    // A writer cut short knows why already: nothing was written.
    return cutShort ? std::nullopt : outcome;
  });
  return ChunkStream(std::move(pipe));
}

bool BackgroundWrite::done() const {
  return pending() && outcome_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<FileError> BackgroundWrite::Finish() {
  if (!pending()) return std::nullopt;
  return outcome_.get();
}

}  // namespace velm
