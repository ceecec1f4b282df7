#include "core/plan_read_ahead.h"

#include <cerrno>
#include <utility>

#include "platform/archive.h"
#include "platform/heap_pages.h"

namespace {

// The load gives back the file's memory behind it in steps of this size.
constexpr std::size_t kReleaseStep = std::size_t{1} << 20;

}  // namespace

PlanFileRead ReadAndLoadPlan(const std::string& path) {
  PlanFileRead read;
  read.file = velm::OpenSnapshot(path);
  velm::FileSnapshot& file = read.file.file;
  if (read.file.error) return read;
  // As the platform refuses to open a file that another program is writing.
  if (file.otherWriters() == velm::OtherWriters::Present) {
    read.file.error = velm::FileError{EBUSY, path};
  } else {
    if (file.size() > 0) {
      velm::ArchiveReader archive(file.size(), [&file](std::size_t end) { return file.ReadTo(end); });
      archive.TellProgress([&file](std::size_t at) { file.ReleaseBefore(at); }, kReleaseStep);
      try {
        read.loaded = ReadPlanFile(archive);
      } catch (const velm::ArchiveError&) {
        read.unexpectedFormat = true;
      }
    }
    // What was read of a file that changed meanwhile may be a mix of versions.
    if (const int failure = file.ReadFailure()) read.file.error = velm::FileError{failure, path};
  }
  // A file that holds no plan is let go at once, so that no other program
  // waits to write it while the user reads why.
  if (read.file.error || read.unexpectedFormat) read.file.file = velm::FileSnapshot();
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
