/*
 * Starts the probe program as a child process again and again and turns what it prints into
 * spreads of start times, processor time and peak memory. A start gets its own environment, runs
 * to its end, and has its printed moments set against a clock reading taken just before the spawn.
 * This works because the monotonic clock gives comparable values in parent and child.
 */
#include "bench/start_bench.h"

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/child_process.h"

namespace {

// The user's environment, with a home, settings, data and socket folder of
// the run's own, so that no running copy or settings of the user take part.
std::vector<std::string> ProbeEnvironment(const std::string& home, const std::string& display) {
  std::vector<std::string> variables;
  for (const std::string& text : OwnEnvironment()) {
    const std::string name = text.substr(0, text.find('='));
    // Dropped are the names set anew below, which would otherwise stand twice in the list, and the
    // other display, QT_ and XDG_ variables, which could steer Qt away from xcb and the given
    // display.
    if (name == "HOME" || name == "TMPDIR" || name == "DISPLAY" || name == "WAYLAND_DISPLAY" ||
        name.starts_with("QT_") || name.starts_with("XDG_")) {
      continue;
    }
    variables.push_back(text);
  }
  // Folders that exist already are accepted, so whatever the warm-up round left in a home is still
  // there for the counted rounds.
  for (const char* folder : {"config", "data", "tmp"}) std::filesystem::create_directories(home + "/" + folder);
  ::chmod((home + "/tmp").c_str(), 0700);
  variables.push_back("HOME=" + home);
  variables.push_back("XDG_CONFIG_HOME=" + home + "/config");
  variables.push_back("XDG_DATA_HOME=" + home + "/data");
  variables.push_back("XDG_RUNTIME_DIR=" + home + "/tmp");
  variables.push_back("TMPDIR=" + home + "/tmp");
  variables.push_back("DISPLAY=" + display);
  variables.push_back("QT_QPA_PLATFORM=xcb");
  return variables;
}

struct StartRun {
  double shownMs = 0;
  double drawnMs = 0;
  double cpuMs = 0;
  double peakBytes = 0;
};

// With `started` at 5000 and a child that prints 5120.5, 5180.25 and 20480, the result is 120.5 ms
// until shown, 180.25 ms until drawn and 20480 * 1024 = 20971520 bytes. strtod skips the line
// break before the third number.
StartRun StartOnce(std::vector<std::string> arguments, std::vector<std::string> environment) {
  const double started = MonotonicMs();
  const ChildRun run = RunChild(std::move(arguments), std::move(environment));
  char* next = nullptr;
  const double shown = std::strtod(run.said.c_str(), &next);
  const double drawn = std::strtod(next, &next);
  const double peakKb = std::strtod(next, nullptr);
  return {shown - started, drawn - started, run.cpuMs, peakKb * 1024};
}

// The indices 0 to 3 follow the field order of StartCost, on which the braces of the return rely.
StartCost SpreadsOf(const std::vector<StartRun>& starts) {
  std::array<std::vector<double>, 4> figures;
  for (const StartRun& start : starts) {
    figures[0].push_back(start.shownMs);
    figures[1].push_back(start.drawnMs);
    figures[2].push_back(start.cpuMs);
    figures[3].push_back(start.peakBytes);
  }
  return {SpreadOf(figures[0]), SpreadOf(figures[1]), SpreadOf(figures[2]), SpreadOf(figures[3])};
}

}  // namespace

StartCosts MeasureStarts(const std::string& folder, const std::string& display, const std::string& emptyPlan,
                         const std::string& largePlan, int runs) {
  const std::string probe = SiblingPath("velm-start-probe");
  const std::vector<std::vector<std::string>> commands = {
      {probe, "bare"}, {probe, "velm", emptyPlan}, {probe, "velm", largePlan}};
  std::vector<std::vector<StartRun>> starts(commands.size());
  // The first round warms the caches and counts for nothing; then the three
  // kinds take turns, so that a busy moment of the machine falls on each alike.
  for (int round = 0; round <= runs; ++round) {
    for (std::size_t kind = 0; kind < commands.size(); ++kind) {
      const std::string home = folder + "/home-" + std::to_string(kind);
      const StartRun run = StartOnce(commands[kind], ProbeEnvironment(home, display));
      if (round > 0) starts[kind].push_back(run);
    }
  }
  return {SpreadsOf(starts[0]), SpreadsOf(starts[1]), SpreadsOf(starts[2])};
}
