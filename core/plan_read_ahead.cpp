#include "core/plan_read_ahead.h"

#include <utility>

#include "platform/archive.h"
#include "platform/heap_pages.h"

namespace {

// The load gives back the file's memory behind it in steps of this size.
constexpr std::size_t kReleaseStep = std::size_t{1} << 20;

}  // namespace

PlanFileRead ReadAndLoadPlan(const std::string& path) {
  PlanFileRead read;
  read.file = velm::ReadSnapshot(path);
  velm::FileSnapshot& file = read.file.file;
  if (read.file.error || file.size() == 0) return read;
  try {
    read.loaded = ReadPlanFile(file.bytes(), LoadProgress{[&file](std::size_t at) { file.ReleaseBefore(at); }, kReleaseStep});
  } catch (const velm::ArchiveError&) {
    read.unexpectedFormat = true;
  }
  // The plan holds all it needs.
  file.ReleaseBytes();
  return read;
}

PlanReadAhead::PlanReadAhead(std::string path) : path_(std::move(path)) {
  std::promise<PlanFileRead> promise;
  read_ = promise.get_future();
  thread_ = std::jthread([path = path_, promise = std::move(promise)]() mutable {
    // The plan's records are made on this thread's heap.
    velm::UseLargePagesForThisThread();
    try {
      promise.set_value(ReadAndLoadPlan(path));
    } catch (...) {
      promise.set_exception(std::current_exception());
    }
  });
}
