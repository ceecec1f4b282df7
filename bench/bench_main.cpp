// What a user meets when a plan opens, is saved and the program starts,
// each figure beside the plain work that cannot be avoided, measured in the
// same run: the machine's speed and load cancel out of the ratios. Every
// figure is the least, the middle and the most of its runs; the targets are
// judged on the middle.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "bench/foreign_plans.h"
#include "bench/large_plan.h"
#include "bench/plain_io.h"
#include "bench/plan_file_bench.h"
#include "bench/start_bench.h"
#include "bench/virtual_display.h"
#include "bench/whole_process_bench.h"
#include "core/plan_file.h"
#include "platform/dates.h"
#include "platform/file_io.h"
#include "platform/heap_pages.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kRuns = 7;
constexpr int kLargeRuns = 5;
// A process's processor time swings with how fast the machine backs fresh
// memory: more rounds steady the middle.
constexpr int kProcessRounds = 15;
constexpr int kStarts = 15;

// Three fields of seven characters and two spaces make 23, the width the headings give each group;
// wider values push the columns apart.
std::string Figures(const Spread& spread, double scale = 1) {
  char text[64];
  std::snprintf(text, sizeof text, "%7.1f %7.1f %7.1f", spread.min * scale, spread.median * scale, spread.max * scale);
  return text;
}

void Heading(const char* what, const char* first, const char* second) {
  std::printf("\n  %-52s %23s  %23s\n", what, first, second);
  std::printf("  %-52s %23s  %23s\n", "", "min  median     max", "min  median     max");
}

void Row(const std::string& what, const Cost& cost) {
  std::printf("  %-52s %s  %s\n", what.c_str(), Figures(cost.cpuMs).c_str(), Figures(cost.wallMs).c_str());
}

// Takes one or two numbers: a format with a single conversion leaves `b` unused, which snprintf
// allows. Both must be floating-point conversions, and text past 159 characters is cut.
std::string Format(const char* format, double a, double b = 0) {
  char text[160];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// One target: what was measured, the limit, whether it held.
void Target(const std::string& what, double value, double limit, const std::string& note) {
  std::printf("  %-58s %6.2fx  limit %5.2fx  %-6s  %s\n", what.c_str(), value, limit,
              value <= limit ? "met" : "MISSED", note.c_str());
}

// Builds the plan in memory, writes it and returns its name, path and size. A write that reports
// an error throws, since later figures rest on that file.
PlanOnDisk WriteOwnPlan(const velm::test::TempFolder& folder, const char* file, int scale) {
  const std::vector<std::uint8_t> bytes = WritePlanFile(MakeLargePlan(scale), {});
  const std::string path = folder.Path(file);
  if (velm::WriteFileAtomically(path, bytes)) throw std::runtime_error("cannot write " + path);
  return {Format("this program's %.1f MB plan", static_cast<double>(bytes.size()) / 1e6), path, bytes.size()};
}

// Does all its measuring before it prints a figure, because the ratios need results from several
// benches. The temporary folder and its files must last until the final measurement.
int Run() {
  // The program pins its time zone at start; measure it the same way.
  velm::PinLocalTimeZone();
  const velm::test::TempFolder folder;
  const PlanOnDisk plan = WriteOwnPlan(folder, "plan.kvx", 1);
  const PlanOnDisk large = WriteOwnPlan(folder, "large.kvx", 3);
  // The size stays 0 since no ratio divides by it; this plan only supplies the baseline cost of
  // starting and ending.
  const PlanOnDisk empty{"an empty plan", folder.Path("empty.kvx"), 0};
  velm::WriteFileAtomically(empty.path, WritePlanFile(Plan{}, {}));
  const std::vector<PlanOnDisk> foreign = WriteForeignPlans(folder.Path(""), plan.bytes);

  const PlanFileCosts inPlan = MeasurePlanFile(plan.path, kRuns);
  const PlanFileCosts inLarge = MeasurePlanFile(large.path, kLargeRuns);
  const PlainIo plain = MeasurePlainIo(folder.Path("plain.bin"), velm::ReadWholeFile(plan.path).bytes, kRuns);

  // The order matters: later code takes index 0 as the empty plan, 1 as 1x, 2 as 3x and 3 onwards
  // as the foreign plans. Results in `processes` and `over` use the same indices.
  std::vector<PlanOnDisk> opened = {empty, plan, large};
  opened.insert(opened.end(), foreign.begin(), foreign.end());
  std::vector<std::string> paths;
  for (const PlanOnDisk& each : opened) paths.push_back(each.path);
  const std::vector<Cost> processes = MeasureWholeProcesses(paths, kProcessRounds);

  const VirtualDisplay display;
  const StartCosts starts = MeasureStarts(folder.Path("homes"), display.name(), empty.path, plan.path, kStarts);

  std::printf("This program's plans of %.1f MB (1x) and %.1f MB (3x), and plans of about %.1f MB written elsewhere.\n",
              static_cast<double>(plan.bytes) / 1e6, static_cast<double>(large.bytes) / 1e6,
              static_cast<double>(plan.bytes) / 1e6);
  std::printf("Runs: %d in this process (%d at 3x), %d of each process, %d starts of each kind.\n", kRuns, kLargeRuns,
              kProcessRounds, kStarts);

  Heading("Plain work on the 1x file's bytes", "CPU ms", "wall ms");
  Row("read(2) into fresh memory", plain.read);
  Row("write(2) into a new file", plain.write);
  Row("fsync(2)", plain.flush);
  Row("first write to fresh memory of that size", plain.freshMemory);
  // Fresh memory has its own row but stays out of this sum, which is the denominator of the I/O
  // ratios.
  const double plainCpu = plain.read.cpuMs.median + plain.write.cpuMs.median + plain.flush.cpuMs.median;
  // Scales the plain cost by file size: if 10 MB cost 8 ms, a 30 MB file is charged 24 ms.
  const auto plainFor = [&](const PlanOnDisk& each) {
    return plainCpu * static_cast<double>(each.bytes) / static_cast<double>(plan.bytes);
  };

  Heading("In this process", "CPU ms", "wall ms");
  Row("open 1x: read, load, checks, backup written", inPlan.open);
  Row("open 1x: until the plan is ready to show", inPlan.openToReady);
  Row("save 1x: the whole save, fsync included", inPlan.save);
  Row("open 3x: read, load, checks, backup written", inLarge.open);
  Row("open 3x: until the plan is ready to show", inLarge.openToReady);

  std::printf("\n  %-52s %23s  %9s %9s\n", "A process of its own: start, open, backup, end", "CPU ms",
              "over the", "÷ plain");
  std::printf("  %-52s %23s  %9s %9s\n", "", "min  median     max", "empty ms", "I/O");
  const double emptyCpu = processes[0].cpuMs.median;
  std::vector<double> over;
  for (std::size_t i = 0; i < opened.size(); ++i) {
    // Taking off the empty plan's median leaves what the plan itself costs. With 40 ms for empty
    // and 100 ms for a plan, 60 ms remain; against 30 ms of plain I/O that prints 2.00x.
    over.push_back(processes[i].cpuMs.median - emptyCpu);
    std::printf("  %-52s %s  %9.1f", opened[i].name.c_str(), Figures(processes[i].cpuMs).c_str(), over[i]);
    if (i > 0) std::printf(" %8.2fx", over[i] / plainFor(opened[i]));
    std::printf("\n");
  }

  std::printf("\n  %-52s %23s  %23s  %7s\n", "A start until the main window is drawn and settled", "wall ms", "CPU ms",
              "peak MB");
  std::printf("  %-52s %23s  %23s  %7s\n", "", "min  median     max", "min  median     max", "median");
  const std::pair<const char*, const StartCost*> kinds[] = {{"a bare Qt window", &starts.bareWindow},
                                                           {"the program with an empty plan", &starts.emptyPlan},
                                                           {"the program with the 1x plan", &starts.largePlan}};
  for (const auto& [what, start] : kinds) {
    std::printf("  %-52s %s  %s  %7.1f\n", what, Figures(start->drawnMs).c_str(), Figures(start->cpuMs).c_str(),
                start->peakBytes.median / 1e6);
  }
  std::printf("  %-52s %23s\n", "(first shown)", "");
  for (const auto& [what, start] : kinds) std::printf("  %-52s %s\n", what, Figures(start->shownMs).c_str());

  std::printf("\nTargets\n");
  Target("open 1x, a process of its own: over empty / plain I/O", over[1] / plainFor(plan), 2,
         Format("%.1f ms against %.1f ms", over[1], plainFor(plan)));
  // Starts at the first foreign plan; WriteForeignPlans returns at least three, so this index
  // exists.
  std::size_t dearest = 3;
  for (std::size_t i = 3; i < opened.size(); ++i) {
    // Compares ratios, not milliseconds: 50 ms against 20 ms (2.5x) is dearer than 60 ms against
    // 30 ms (2.0x).
    if (over[i] / plainFor(opened[i]) > over[dearest] / plainFor(opened[dearest])) dearest = i;
  }
  Target("open written elsewhere, dearest: over empty / plain I/O", over[dearest] / plainFor(opened[dearest]), 2,
         Format("%.1f ms against %.1f ms, ", over[dearest], plainFor(opened[dearest])) + opened[dearest].name);
  const double byteGrowth = static_cast<double>(large.bytes) / static_cast<double>(plan.bytes);
  // The allowance of 3.2x for three times the bytes is adjusted to the real sizes: files that grew
  // 2.85x may take 3.04x as long.
  const double growthLimit = 3.2 * byteGrowth / 3;
  const std::string growthNote = Format("for %.2fx the bytes (3.2x for 3x)", byteGrowth);
  Target("open until ready, this process: CPU at 3x / at 1x",
         inLarge.openToReady.cpuMs.median / inPlan.openToReady.cpuMs.median, growthLimit, growthNote);
  // Without the subtraction the fixed start cost would hide growth: 100 ms and 250 ms look like
  // 2.5x, but over a 40 ms empty run they are 60 and 210 ms, or 3.5x.
  Target("open, a process of its own: over empty at 3x / at 1x", over[2] / over[1], growthLimit, growthNote);
  const double bare = starts.bareWindow.drawnMs.median;
  const double emptyStart = starts.emptyPlan.drawnMs.median;
  const double planStart = starts.largePlan.drawnMs.median;
  Target("main window drawn: with the 1x plan / with an empty one", planStart / emptyStart, 1.5,
         Format("%.0f ms against %.0f ms", planStart, emptyStart));
  Target("main window drawn: empty plan / a bare Qt window", emptyStart / bare, 1.5,
         Format("%.0f ms against %.0f ms", emptyStart, bare));
  // Only memory beyond an empty start counts: peaks of 240 MB and 200 MB with a 10 MB file give
  // 4.00x, just within the limit.
  const double addedPeak = starts.largePlan.peakBytes.median - starts.emptyPlan.peakBytes.median;
  Target("peak memory over an empty start / file size", addedPeak / static_cast<double>(plan.bytes), 4,
         Format("%.0f MB more than the empty start's %.0f MB", addedPeak / 1e6, starts.emptyPlan.peakBytes.median / 1e6));
  // A missed target shows only in its printed row; the exit status is still 0.
  return 0;
}

}  // namespace

// With `open` and a path it opens just that plan and exits with the result; other arguments lead
// to the full bench.
int main(int argc, char** argv) {
  // The heap as the program sets it up.
  velm::UseLargePagesForHeap();
  // An error ends the run without leaving its files behind.
  try {
    if (argc == 3 && std::string(argv[1]) == "open") {
      // Run is bypassed here, so the time zone has to be pinned separately.
      velm::PinLocalTimeZone();
      return OpenInThisProcess(argv[2]);
    }
    // Caught below so that the stack unwinds and the temporary folder's destructor runs; an
    // uncaught exception may end the process without that.
    return Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velm-bench: %s\n", error.what());
    return 1;
  }
}
