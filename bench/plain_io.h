#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "bench/cost.h"

// The fastest plain way to move a file's bytes: one read(2) of the whole
// file into fresh memory of its size, one write(2) of them into a new file, and
// the fsync(2) that makes them durable, measured apart. Beside them, the
// first write to fresh memory as large as the file: what a new process
// pays, page by page, for every byte it holds.
struct PlainIo {
  Cost read;
  Cost write;
  Cost flush;
  Cost freshMemory;
};

// `path` names a scratch file, removed afterwards.
PlainIo MeasurePlainIo(const std::string& path, std::span<const std::uint8_t> bytes, int runs);
