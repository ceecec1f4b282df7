/*
 * Runs an Xvfb server as a child process and learns its display number through a pipe. The
 * constructor spawns the server with the write end inherited and waits until a whole line has
 * arrived; the server then lives until the destructor ends and reaps it.
 */
#include "bench/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/child_process.h"

extern char** environ;

namespace {

constexpr int kPatienceMs = 10000;

}  // namespace

VirtualDisplay::VirtualDisplay() {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe for Xvfb");
  // The server writes its display number on the pipe once it takes clients.
  std::vector<std::string> arguments = {"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0",
                                        "1280x1024x24", "-nolisten", "tcp", "-noreset"};
  const std::vector<char*> argv = PointersInto(arguments);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child drops the read end and keeps the write end. The parent closes its own write end
  // after the spawn, so that a server that dies early ends the pipe and the read returns 0 at
  // once.
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (spawned != 0) {
    ::close(pipe[0]);
    throw std::runtime_error("cannot start Xvfb");
  }
  std::string said;
  pollfd output{pipe[0], POLLIN, 0};
  std::array<char, 16> buffer{};
  // The number may arrive in pieces, so reading goes on to the newline. The ten seconds hold for
  // one poll, not for the whole wait.
  while (said.find('\n') == std::string::npos && ::poll(&output, 1, kPatienceMs) > 0) {
    const ssize_t got = ::read(pipe[0], buffer.data(), buffer.size());
    if (got <= 0) break;
    said.append(buffer.data(), static_cast<std::size_t>(got));
  }
  ::close(pipe[0]);
  // The server is killed and reaped here because a destructor does not run for an object whose
  // constructor throws.
  if (said.find('\n') == std::string::npos) {
    ::kill(server_, SIGKILL);
    ::waitpid(server_, nullptr, 0);
    throw std::runtime_error("Xvfb did not start");
  }
  const std::string number = said.substr(0, said.find('\n'));
  name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  ::kill(server_, SIGTERM);
  ::waitpid(server_, nullptr, 0);
}
