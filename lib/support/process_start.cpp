#include "lib/support/process_start.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

namespace plevorin {
namespace {

std::optional<std::string> ResolveProgram(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = end > start ? dirs.substr(start, end - start) : ".";
    const std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

void ReportAndExit(int fd, int code) {
  const int error = errno;
  [[maybe_unused]] const ssize_t written = write(fd, &error, sizeof error);
  _exit(code);
}

}  // namespace

bool StartDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  const std::optional<std::string> program = ResolveProgram(argv[0]);
  if (!program) return false;
  // Everything the children need is prepared before forking.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (child == 0) {
    // The middle process exits at once, so the program is adopted by init and never waits
    // as a zombie of ours.
    close(fds[0]);
    const pid_t grandchild = fork();
    if (grandchild < 0) ReportAndExit(fds[1], 1);
    if (grandchild > 0) _exit(0);
    setsid();
    execv(program->c_str(), args.data());
    ReportAndExit(fds[1], 127);
  }
  close(fds[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The pipe closes without data when exec succeeded; otherwise it carries the error.
  int error = 0;
  ssize_t n = 0;
  do {
    n = read(fds[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  close(fds[0]);
  return n == 0;
}

}  // namespace plevorin
