// Opening, saving and starting with a large plan, each beside the plain
// work that cannot be avoided, measured in the same run: the machine's
// speed and load cancel out of the ratios.
#include <malloc.h>

#include <cstdio>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "bench/plain_io.h"
#include "bench/plan_file_bench.h"
#include "bench/start_bench.h"
#include "core/plan_file.h"
#include "platform/dates.h"
#include "platform/file_io.h"
#include "platform/heap_pages.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kRuns = 7;
constexpr int kLargeRuns = 5;
// Starts swing with how fast the machine backs fresh memory: more of them
// steady the medians.
constexpr int kStarts = 15;

void Row(const char* what, const Cost& cost) { std::printf("  %-50s %9.1f %9.1f\n", what, cost.cpuMs, cost.wallMs); }

// One target of the issue: what was measured, the limit, whether it held.
void Target(const char* what, double value, double limit, const char* unit, const std::string& note) {
  std::printf("  %-54s %8.2f%-2s  limit %6.2f%-2s  %-6s  %s\n", what, value, unit, limit, unit,
              value <= limit ? "met" : "MISSED", note.c_str());
}

std::string Format(const char* format, double a, double b = 0) {
  char text[128];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

int Run() {
  // The program pins its time zone at start; measure it the same way.
  velm::PinLocalTimeZone();
  // The heap keeps what it frees, so that after the first run every run of
  // the program and of the plain work finds its memory already mapped: the
  // runs compare work. What mapping fresh memory costs shows apart, and in
  // the starts, where every process pays it.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
  const velm::test::TempFolder folder;

  const PlanFileCosts plan = MeasurePlanFile(folder.Path("plan.kvx"), 1, kRuns);
  const PlanFileCosts large = MeasurePlanFile(folder.Path("large.kvx"), 3, kLargeRuns);
  const PlainIo plain = MeasurePlainIo(folder.Path("plain.bin"), velm::ReadWholeFile(folder.Path("plan.kvx")).bytes, kRuns);
  velm::WriteFileAtomically(folder.Path("empty.kvx"), WritePlanFile(Plan{}, {}));
  const StartCosts starts = MeasureStarts(folder.Path("homes"), folder.Path("empty.kvx"), folder.Path("plan.kvx"), kStarts);

  const double mb = static_cast<double>(plan.fileBytes) / 1e6;
  std::printf("A plan of %.1f MB (1x) and of %.1f MB (3x); medians of %d runs (%d at 3x) and %d starts of each kind\n\n",
              mb, static_cast<double>(large.fileBytes) / 1e6, kRuns, kLargeRuns, kStarts);
  std::printf("  %-50s %9s %9s\n", "", "CPU ms", "wall ms");
  Row("plain read(2) of the 1x file", plain.read);
  Row("plain write(2) of its bytes", plain.write);
  Row("plain fsync(2) of them", plain.flush);
  Row("plain first write to fresh memory of that size", plain.freshMemory);
  Row("open 1x: read, load, checks, backup written", plan.open);
  Row("open 1x: until the plan is ready to show", plan.openToReady);
  Row("save 1x: the whole save, fsync included", plan.save);
  Row("open 3x: read, load, checks, backup written", large.open);
  Row("open 3x: until the plan is ready to show", large.openToReady);
  Row("open 1x in a fresh process, the plan let go of", plan.freshOpen);
  Row("open 3x in a fresh process, the plan let go of", large.freshOpen);
  std::printf("\n  %-50s %9s %9s %9s\n", "start until the main window shows", "wall ms", "CPU ms", "peak MB");
  for (const auto& [what, start] : {std::pair{"bare Qt window", starts.bareWindow},
                                    std::pair{"the program with an empty plan", starts.emptyPlan},
                                    std::pair{"the program with the 1x plan", starts.largePlan}}) {
    std::printf("  %-50s %9.1f %9.1f %9.1f\n", what, start.toWindowMs, start.cpuMs, start.peakBytes / 1e6);
  }

  std::printf("\nTargets\n");
  // Both pay for the memory they first touch, as every start does.
  const double plainCpu = plain.read.cpuMs + plain.write.cpuMs + plain.flush.cpuMs;
  Target("open 1x, fresh process: CPU / plain read+write+fsync", plan.freshOpen.cpuMs / plainCpu, 2, "x",
         Format("%.1f ms against %.1f ms", plan.freshOpen.cpuMs, plainCpu));
  const double byteGrowth = static_cast<double>(large.fileBytes) / static_cast<double>(plan.fileBytes);
  // What the user waits for; the backup is written meanwhile.
  Target("open until ready: CPU at 3x / at 1x", large.openToReady.cpuMs / plan.openToReady.cpuMs,
         3.2 * byteGrowth / 3, "x", Format("for %.2fx the bytes (3.2x for 3x)", byteGrowth));
  Target("open, fresh process: CPU at 3x / at 1x", large.freshOpen.cpuMs / plan.freshOpen.cpuMs,
         3.2 * byteGrowth / 3, "x", Format("for %.2fx the bytes (3.2x for 3x)", byteGrowth));
  const double bare = starts.bareWindow.toWindowMs;
  const double empty = starts.emptyPlan.toWindowMs;
  Target("main window: with the 1x plan / with an empty one", starts.largePlan.toWindowMs / empty, 1.5, "x",
         Format("%.0f ms against %.0f ms", starts.largePlan.toWindowMs, empty));
  Target("main window: empty plan / a bare Qt window", empty / bare, 1.5, "x",
         Format("%.0f ms against %.0f ms", empty, bare));
  const double addedPeak = starts.largePlan.peakBytes - starts.emptyPlan.peakBytes;
  Target("peak memory over an empty start / file size", addedPeak / static_cast<double>(plan.fileBytes), 4, "x",
         Format("%.0f MB more than the empty start's %.0f MB", addedPeak / 1e6, starts.emptyPlan.peakBytes / 1e6));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The heap as the program sets it up.
  velm::UseLargePagesForHeap();
  // An error ends the run without leaving its files behind.
  try {
    if (argc == 3 && std::string(argv[1]) == "open") {
      velm::PinLocalTimeZone();
      return OpenInThisProcess(argv[2]);
    }
    return Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velm-bench: %s\n", error.what());
    return 1;
  }
}
