// Opening, saving and starting with a large plan, each beside the plain
// work that cannot be avoided, measured in the same run: the machine's
// speed and load cancel out of the ratios.
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/plain_io.h"
#include "bench/plan_file_bench.h"
#include "bench/start_bench.h"
#include "core/plan_file.h"
#include "platform/dates.h"
#include "platform/file_io.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kRuns = 7;
constexpr int kLargeRuns = 3;
constexpr int kStarts = 7;

void Row(const char* what, const Cost& cost) { std::printf("  %-48s %9.1f %9.1f\n", what, cost.cpuMs, cost.wallMs); }

void Figure(const std::string& what, double value, const char* unit, double target, const std::string& note = {}) {
  std::printf("  %-58s %8.2f%-3s  target < %-6g%-3s  %-6s %s\n", what.c_str(), value, unit, target, unit,
              value < target ? "met" : "MISSED", note.c_str());
}

}  // namespace

int main() {
  // The program pins its time zone at start; measure it the same way.
  velm::PinLocalTimeZone();
  const velm::test::TempFolder folder;

  const PlanFileCosts plan = MeasurePlanFile(folder.Path("plan.kvx"), 1, kRuns);
  const PlanFileCosts large = MeasurePlanFile(folder.Path("large.kvx"), 3, kLargeRuns);
  const PlainIo plain = MeasurePlainIo(folder.Path("plain.bin"), velm::ReadWholeFile(folder.Path("plan.kvx")).bytes, kRuns);
  velm::WriteFileAtomically(folder.Path("empty.kvx"), WritePlanFile(Plan{}, {}));
  const StartCosts starts = MeasureStarts(folder.Path("homes"), folder.Path("empty.kvx"), folder.Path("plan.kvx"), kStarts);

  const double mb = static_cast<double>(plan.fileBytes) / 1e6;
  std::printf("Plan of %.1f MB (1x) and %.1f MB (3x); medians of %d runs (%d at 3x, %d starts)\n\n", mb,
              static_cast<double>(large.fileBytes) / 1e6, kRuns, kLargeRuns, kStarts);
  std::printf("  %-48s %9s %9s\n", "", "CPU ms", "wall ms");
  Row("plain read(2) of the 1x file", plain.read);
  Row("plain write(2) of its bytes", plain.write);
  Row("plain fsync(2) of them (reported apart)", plain.flush);
  Row("open 1x: read, load, checks, backup written", plan.open);
  Row("open 1x: until the plan is ready to show", plan.openToReady);
  Row("save 1x: the whole save, fsync included", plan.save);
  Row("open 3x: read, load, checks, backup written", large.open);
  std::printf("\n");

  // The open flushes its backup and the save the plan: each flush is taken out.
  const double programCpu = plan.open.cpuMs + plan.save.cpuMs - 2 * plain.flush.cpuMs;
  const double plainCpu = plain.read.cpuMs + plain.write.cpuMs;
  Figure("load + save CPU / plain read + write CPU (fsync out)", programCpu / plainCpu, "x", 2);
  const double byteGrowth = static_cast<double>(large.fileBytes) / static_cast<double>(plan.fileBytes);
  const double timeGrowth = large.open.cpuMs / plan.open.cpuMs;
  char note[96];
  std::snprintf(note, sizeof note, "(%.2fx the bytes took %.2fx the CPU)", byteGrowth, timeGrowth);
  Figure("load growth: CPU per byte at 3x over 1x, times 3", timeGrowth / byteGrowth * 3, "x", 3.2, note);

  const StartCost& bare = starts.bareWindow;
  std::snprintf(note, sizeof note, "(%.2fx a bare Qt window's %.0f ms)", starts.largePlan.toWindowMs / bare.toWindowMs,
                bare.toWindowMs);
  Figure("start with the 1x plan to its main window", starts.largePlan.toWindowMs, "ms", 150, note);
  std::snprintf(note, sizeof note, "(%.2fx a bare Qt window's)", starts.emptyPlan.toWindowMs / bare.toWindowMs);
  Figure("start with an empty plan to its main window", starts.emptyPlan.toWindowMs, "ms", 80, note);
  const double addedPeak = starts.largePlan.peakBytes - starts.emptyPlan.peakBytes;
  std::snprintf(note, sizeof note, "(%.0f MB over %.0f MB)", addedPeak / 1e6, starts.emptyPlan.peakBytes / 1e6);
  Figure("peak memory with the plan open over an empty start / file size", addedPeak / static_cast<double>(plan.fileBytes),
         "x", 7, note);
  return 0;
}
