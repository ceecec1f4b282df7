#include "bench/start_bench.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/child_process.h"
#include "bench/cost.h"

namespace {

// The user's environment, with a home, settings, data and socket folder of
// the run's own, so that no running copy or settings of the user take part.
std::vector<std::string> ProbeEnvironment(const std::string& home) {
  std::vector<std::string> variables;
  for (const std::string& text : OwnEnvironment()) {
    const std::string name = text.substr(0, text.find('='));
    if (name == "HOME" || name == "TMPDIR" || name == "QT_QPA_PLATFORM" || name.starts_with("XDG_")) continue;
    variables.push_back(text);
  }
  for (const char* folder : {"config", "data", "tmp"}) std::filesystem::create_directories(home + "/" + folder);
  ::chmod((home + "/tmp").c_str(), 0700);
  variables.push_back("HOME=" + home);
  variables.push_back("XDG_CONFIG_HOME=" + home + "/config");
  variables.push_back("XDG_DATA_HOME=" + home + "/data");
  variables.push_back("XDG_RUNTIME_DIR=" + home + "/tmp");
  variables.push_back("TMPDIR=" + home + "/tmp");
  variables.push_back("QT_QPA_PLATFORM=offscreen");
  return variables;
}

StartCost StartOnce(std::vector<std::string> arguments, std::vector<std::string> environment) {
  const double started = MonotonicMs();
  const ChildRun run = RunChild(std::move(arguments), std::move(environment));
  char* peak = nullptr;
  const double shown = std::strtod(run.said.c_str(), &peak);
  return {shown - started, run.cpuMs, std::strtod(peak, nullptr) * 1024};
}

StartCost MedianOf(const std::vector<StartCost>& starts) {
  std::vector<double> window, cpu, peak;
  for (const StartCost& start : starts) {
    window.push_back(start.toWindowMs);
    cpu.push_back(start.cpuMs);
    peak.push_back(start.peakBytes);
  }
  return {Median(window), Median(cpu), Median(peak)};
}

}  // namespace

StartCosts MeasureStarts(const std::string& folder, const std::string& emptyPlan, const std::string& largePlan,
                         int runs) {
  const std::string probe = SiblingPath("velm-start-probe");
  const std::vector<std::vector<std::string>> commands = {
      {probe, "bare"}, {probe, "velm", emptyPlan}, {probe, "velm", largePlan}};
  std::vector<std::vector<StartCost>> starts(commands.size());
  // The first round warms the caches and counts for nothing; then the three
  // kinds take turns, so that a busy moment of the machine falls on each alike.
  for (int round = 0; round <= runs; ++round) {
    for (std::size_t kind = 0; kind < commands.size(); ++kind) {
      const std::string home = folder + "/home-" + std::to_string(kind);
      const StartCost cost = StartOnce(commands[kind], ProbeEnvironment(home));
      if (round > 0) starts[kind].push_back(cost);
    }
  }
  return {MedianOf(starts[0]), MedianOf(starts[1]), MedianOf(starts[2])};
}
