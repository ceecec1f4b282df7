/*
 * Starts a program with its standard output on a pipe, gathers what it says until end of file or
 * silence, then reaps it and reads its resource usage. The helpers supply the null-ended pointer
 * arrays posix_spawn wants, this process's environment and the path of a neighbouring program.
 */
#include "bench/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <stdexcept>

extern char** environ;

std::vector<char*> PointersInto(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  // The pointers hold only while `texts` and its strings stay unchanged and alive.
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> OwnEnvironment() {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  return variables;
}

std::string SiblingPath(const char* name) {
  // The link names the running executable, whatever the working directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

ChildRun RunChild(std::vector<std::string> arguments, std::vector<std::string> environment, int patienceMs) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  // The offscreen platform's warnings would bury the figures.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::vector<char*> argv = PointersInto(arguments);
  const std::vector<char*> envp = PointersInto(environment);

  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (spawned != 0) {
    ::close(pipe[0]);
    throw std::runtime_error("cannot start " + arguments[0]);
  }

  // A child that stops at a question (an unreadable plan, say) is ended.
  ChildRun run;
  std::array<char, 64> buffer{};
  pollfd output{pipe[0], POLLIN, 0};
  // The patience starts afresh with each piece of output. End of file reads as 0 bytes and ends
  // the loop, which requires the parent's write end to be closed by now.
  while (::poll(&output, 1, patienceMs) > 0) {
    const ssize_t got = ::read(pipe[0], buffer.data(), buffer.size());
    if (got <= 0) break;
    run.said.append(buffer.data(), static_cast<std::size_t>(got));
  }
  // A timed-out poll leaves `revents` at 0, whereas end of file sets it.
  if (output.revents == 0) ::kill(child, SIGKILL);
  ::close(pipe[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  // A killed child fails the first test, so whatever it had said is discarded.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.said.empty()) {
    throw std::runtime_error(arguments[0] + " " + arguments.back() + " did not finish its work");
  }
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
  run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  return run;
}
