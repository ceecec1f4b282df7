#include "bench/start_bench.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "bench/cost.h"

extern char** environ;

namespace {

constexpr int kPatienceMs = 30000;

std::string ProbePath() { return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velm-start-probe"); }

// The user's environment, with a home, settings, data and socket folder of
// the run's own, so that no running copy or settings of the user take part.
std::vector<std::string> ProbeEnvironment(const std::string& home) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string text = *variable;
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

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

StartCost StartOnce(std::vector<std::string> arguments, std::vector<std::string> environment) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  // The offscreen platform's warnings would bury the figures.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::vector<char*> argv = Pointers(arguments);
  const std::vector<char*> envp = Pointers(environment);

  const double started = MonotonicMs();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (spawned != 0) throw std::runtime_error("cannot start " + arguments[0]);

  // A start that stops at a question (an unreadable plan, say) is ended.
  std::string said;
  std::array<char, 64> buffer{};
  pollfd output{pipe[0], POLLIN, 0};
  while (::poll(&output, 1, kPatienceMs) > 0) {
    const ssize_t got = ::read(pipe[0], buffer.data(), buffer.size());
    if (got <= 0) break;
    said.append(buffer.data(), static_cast<std::size_t>(got));
  }
  if (output.revents == 0) ::kill(child, SIGKILL);
  ::close(pipe[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || said.empty()) {
    throw std::runtime_error("the start of " + arguments.back() + " did not show its window");
  }
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
  char* peak = nullptr;
  const double shown = std::strtod(said.c_str(), &peak);
  return {shown - started, ms(usage.ru_utime) + ms(usage.ru_stime), std::strtod(peak, nullptr) * 1024};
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
  const std::string probe = ProbePath();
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
