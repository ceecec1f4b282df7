#include "core/plan_read_ahead.h"

#include <utility>

#include "platform/archive.h"
#include "platform/heap_pages.h"

PlanFileRead ReadAndLoadPlan(const std::string& path) {
  PlanFileRead read;
  read.file = velm::ReadWholeFile(path);
  if (read.file.error || read.file.bytes.empty()) return read;
  try {
    read.loaded = ReadPlanFile(read.file.bytes);
  } catch (const velm::ArchiveError&) {
    read.unexpectedFormat = true;
  }
  return read;
}

PlanReadAhead::PlanReadAhead(std::string path)
    : path_(std::move(path)), read_(std::async(std::launch::async, [path = path_] {
        // The plan's records are made on this thread's heap.
        velm::UseLargePagesForThisThread();
        return ReadAndLoadPlan(path);
      })) {}
