#include "platform/background_write.h"

#include <chrono>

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

bool BackgroundWrite::done() const {
  return pending() && outcome_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<FileError> BackgroundWrite::Finish() {
  if (!pending()) return std::nullopt;
  return outcome_.get();
}

}  // namespace velm
