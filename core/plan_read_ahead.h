#pragma once

#include <future>
#include <string>
#include <thread>

#include "core/plan_file.h"
#include "platform/file_snapshot.h"

// A plan file as read from disk and loaded, or why it could not be.
struct PlanFileRead {
  // Its bytes are given back by the time the plan is loaded.
  velm::SnapshotRead file;
  // Filled only when the file held a plan.
  LoadedPlan loaded;
  bool unexpectedFormat = false;
};

// Reads the file as far as the plan in it reaches and loads that plan. A file
// that another program is writing is not read; one that changed while it was
// read is told as not readable. Throws what loading throws besides a format
// it does not read.
PlanFileRead ReadAndLoadPlan(const std::string& path);

// The plan file the start is about to open, read and loaded on a thread of
// its own while the windows are made. Loading touches no state beyond its
// own records but the clock and the C library's time zone, both only read.
class PlanReadAhead {
 public:
  // Throws std::system_error when no thread can be started.
  explicit PlanReadAhead(std::string path);
  // Waits for the thread: a result nobody took goes with it.
  ~PlanReadAhead() = default;
  PlanReadAhead(PlanReadAhead&&) = default;
  PlanReadAhead& operator=(PlanReadAhead&&) = default;

  const std::string& path() const { return path_; }
  // Waits for the result and hands it over, once.
  PlanFileRead Take() { return read_.get(); }

 private:
  std::string path_;
  std::future<PlanFileRead> read_;
  // The result is ready before the thread has ended: its heap is put away
  // after the plan is handed over.
  std::jthread thread_;
};
