#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/file_snapshot.h"
#include "platform/chunk_pipe.h"

namespace velm {

// Writes one file as WriteFileAtomically does, on a thread of its own, so
// that nobody waits for the disk. The path and the bytes are moved into the
// thread: it shares nothing with the rest of the program.
class BackgroundWrite {
 public:
  BackgroundWrite() = default;
  ~BackgroundWrite();
  BackgroundWrite(const BackgroundWrite&) = delete;
  BackgroundWrite& operator=(const BackgroundWrite&) = delete;

  // A write still under way is waited for first; take its outcome before.
  void Start(std::string path, std::vector<std::uint8_t> bytes, std::optional<unsigned> permissions = std::nullopt);
  // Writes a copy of the file read, made by the kernel (FileSnapshot::CopyTo).
  void Start(std::string path, FileSnapshot file, std::optional<unsigned> permissions = std::nullopt);
  // Writes the bytes handed to the stream as they come, so that a long file
  // takes a few pieces' worth of memory. Nothing is written unless the
  // stream is finished.
  ChunkStream StartStream(std::string path, std::optional<unsigned> permissions = std::nullopt);
  // Started and its outcome not yet taken.
  bool pending() const { return outcome_.valid(); }
  bool done() const;
  // Waits until the file is written and hands over the outcome once:
  // nullopt when it was written, or when nothing was pending.
  std::optional<FileError> Finish();

 private:
  std::future<std::optional<FileError>> outcome_;
};

}  // namespace velm
