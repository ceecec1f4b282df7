// Feeds arbitrary bytes to the plan loader: it must refuse them with an
// ArchiveError, never crash, hang or allocate without bound. A plan the
// loader says it read as written must write back as the very bytes read,
// for its backup is then those bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <span>
#include <vector>

#include "core/plan_file.h"
#include "platform/clock.h"

// The zone and the month the seeds were written in, so that they read as written.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  tzset();
  static const velm::ScopedClock december(velm::MakeLocalTime(2026, 12, 17, 9));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  try {
    const LoadedPlan loaded = ReadPlanFile(file);
    // What loads must save again.
    const std::vector<std::uint8_t> written = WritePlanFile(loaded.plan, {loaded.nextMustOutcomeId.value_or(0)});
    if (loaded.readAsWritten && !std::equal(written.begin(), written.end(), file.begin(), file.end())) std::abort();
  } catch (const velm::ArchiveError&) {
  }
  return 0;
}
