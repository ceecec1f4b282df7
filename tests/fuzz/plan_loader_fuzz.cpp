// Feeds arbitrary bytes to the plan loader: it must refuse them with an
// ArchiveError, never crash, hang or allocate without bound.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/plan_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const LoadedPlan loaded = ReadPlanFile(std::span<const std::uint8_t>(data, size));
    // What loads must save again.
    WritePlanFile(loaded.plan, {});
  } catch (const velm::ArchiveError&) {
  }
  return 0;
}
