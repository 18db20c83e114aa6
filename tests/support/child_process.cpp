/*
 * Support for starting and reaping child processes in tests. FindProgram resolves a name against
 * PATH, Spawn starts it, and ChildProcess owns the resulting pid, ending it with SIGTERM when
 * dropped. RunProgram runs a program to completion, capturing stdout and stderr until a time
 * limit, and kills it with SIGKILL when the limit runs out. XvfbServer::Start launches a virtual X
 * server and waits for it to report its display number through a pipe.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <utility>

// Passed to posix_spawn so each child gets this process's environment.
extern char** environ;

namespace plevorin {

// A name containing '/' is checked as given. Otherwise each PATH entry is tried in order, with an
// empty entry meaning the current directory: with PATH "/a::/b" and name "ls", it checks /a/ls,
// ./ls and /b/ls. It returns the first executable candidate, or nothing.
std::optional<std::string> FindProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) {
    if (access(name.c_str(), X_OK) == 0) return name;
    return std::nullopt;
  }
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

namespace {

// Starts argv[0] with the file actions given; 0 when it cannot be started.
pid_t Spawn(const std::vector<std::string>& argv, const posix_spawn_file_actions_t* actions) {
  if (argv.empty()) return 0;
  const std::optional<std::string> program = FindProgram(argv[0]);
  if (!program) return 0;
  std::vector<char*> args;
  // posix_spawn takes non-const char pointers, and the argument array must end with a null
  // pointer.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // The program path is already resolved, so posix_spawn is used with the full path and no PATH
  // search.
  const int rc = posix_spawn(&pid, program->c_str(), actions, nullptr, args.data(), environ);
  return rc == 0 ? pid : 0;
}

}  // namespace

std::optional<ChildProcess> ChildProcess::Start(const std::vector<std::string>& argv) {
  const pid_t pid = Spawn(argv, nullptr);
  // Spawn reports failure as 0, so no ChildProcess is made for a program that could not be
  // started.
  if (pid <= 0) return std::nullopt;
  return ChildProcess(pid);
}

// Returns nothing when the pipes cannot be made or the program cannot start. Otherwise it returns
// the captured output, plus the exit status if the program exited by itself before the limit.
std::optional<ProgramRun> RunProgram(const std::vector<std::string>& argv,
                                     std::chrono::milliseconds limit) {
  int out[2];
  int err[2];
  // The pipe ends are close-on-exec, so the child keeps only the copies duplicated onto stdout and
  // stderr.
  if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    return std::nullopt;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  const pid_t pid = Spawn(argv, &actions);
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write ends, so each read sees end-of-file once the child and its copies
  // are gone.
  close(out[1]);
  close(err[1]);
  ProgramRun run;
  bool killed = false;
  if (pid > 0) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    pollfd streams[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&run.out, &run.err};
    // The loop ends when both streams have reached end-of-file, because each closed stream's fd is
    // set to -1.
    while (streams[0].fd >= 0 || streams[1].fd >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      // A poll that times out or fails, or a deadline already passed, kills the child, and the
      // loop stops reading.
      if (left.count() <= 0 || poll(streams, 2, static_cast<int>(left.count())) <= 0) {
        kill(pid, SIGKILL);
        killed = true;
        break;
      }
      for (int i = 0; i < 2; ++i) {
        if (streams[i].revents == 0) continue;
        char buffer[4096];
        const ssize_t n = read(streams[i].fd, buffer, sizeof buffer);
        // A negative descriptor is one that poll passes over.
        if (n <= 0) streams[i].fd = -1;
        // Data is appended to out or err according to which stream was ready.
        if (n > 0) texts[i]->append(buffer, static_cast<std::size_t>(n));
      }
    }
  }
  close(out[0]);
  close(err[0]);
  if (pid <= 0) return std::nullopt;
  int status = 0;
  // The child is reaped whether it exited or was killed, so no zombie is left.
  waitpid(pid, &status, 0);
  // A killed run, or one ended by a signal, keeps the default status of ProgramRun.
  if (!killed && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

// The moved-from object gets pid 0, so its destructor and Stop do nothing.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept : pid_(std::exchange(other.pid_, 0)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    // Any process this object already owned is stopped before it takes the other's pid.
    Stop();
    pid_ = std::exchange(other.pid_, 0);
  }
  return *this;
}

ChildProcess::~ChildProcess() { Stop(); }

// Returns the exit code, or -1 when no process is owned, when waiting fails, or when the child did
// not exit normally. Either way the pid is dropped.
int ChildProcess::Wait() {
  if (pid_ <= 0) return -1;
  int status = 0;
  const pid_t waited = waitpid(pid_, &status, 0);
  pid_ = 0;
  return waited > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Sends SIGTERM and waits for the child, so Stop returns only once the process is reaped.
void ChildProcess::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = 0;
}

std::optional<XvfbServer> XvfbServer::Start(const XvfbScreen& screen) {
  int fds[2];
  // The pipe is not close-on-exec, so the server inherits the write end, whose number is passed
  // with -displayfd.
  if (pipe(fds) != 0) return std::nullopt;
  const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
  std::vector<std::string> argv = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                   "-screen",   "0",          size + "x24",
                                   "-nolisten", "tcp",        "-noreset"};
  if (!screen.frameBufferFolder.empty()) {
    argv.insert(argv.end(), {"-fbdir", screen.frameBufferFolder});
  }
  auto process = ChildProcess::Start(argv);
  // Closing the parent's write end lets read return end-of-file if the server exits before
  // writing.
  close(fds[1]);
  std::string number;
  if (process) {
    // The server writes its display number and a newline once it accepts connections.
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  }
  close(fds[0]);
  // No display number means the server never became ready. Dropping the process then stops it
  // through ChildProcess's destructor.
  if (!process || number.empty()) return std::nullopt;
  return XvfbServer(std::move(*process), ":" + number);
}

}  // namespace plevorin
