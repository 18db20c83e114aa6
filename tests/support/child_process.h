// Programs that a test starts itself (an X server, a clipboard owner, a PDF reader) and stops
// or waits for, without a shell in between.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace plevorin {

// The full path of a program found on PATH; nothing when it is not there. A name with a "/" is
// a path already and is only checked.
[[nodiscard]] std::optional<std::string> FindProgram(const std::string& name);

struct ProgramRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally in time
  std::string out;  // what it wrote to standard output
  std::string err;  // and to standard error
};

// Runs argv[0] (as ChildProcess::Start finds it) to its end and collects both its outputs; a
// program still running after `limit` is killed. Nothing when it cannot be started.
[[nodiscard]] std::optional<ProgramRun> RunProgram(const std::vector<std::string>& argv,
                                                   std::chrono::milliseconds limit);

class ChildProcess {
 public:
  // Starts argv[0] (looked up on PATH) with the current environment and every descriptor not
  // marked close-on-exec. Nothing when it cannot be started.
  [[nodiscard]] static std::optional<ChildProcess> Start(const std::vector<std::string>& argv);
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ChildProcess(const ChildProcess&) = delete;
  // Stops the program (SIGTERM) and waits for it.
  ~ChildProcess();

  [[nodiscard]] pid_t Pid() const { return pid_; }
  // Waits until the program ends by itself; its exit status, -1 when it did not exit normally.
  int Wait();

 private:
  explicit ChildProcess(pid_t pid) : pid_(pid) {}
  void Stop();
  pid_t pid_;
};

struct XvfbScreen {
  int width = 800;
  int height = 600;
  // When not empty, the server keeps the screen's picture in this folder as the XWD file
  // "Xvfb_screen0", current at every moment, which a test reads as a screenshot.
  std::string frameBufferFolder;
};

// An Xvfb server on a display it picks itself; stopped when the object goes.
class XvfbServer {
 public:
  // Nothing when Xvfb is missing or does not come up within a few seconds.
  [[nodiscard]] static std::optional<XvfbServer> Start(const XvfbScreen& screen = {});
  // ":<number>", for DISPLAY.
  [[nodiscard]] const std::string& Display() const { return display_; }

 private:
  XvfbServer(ChildProcess process, std::string display)
      : process_(std::move(process)), display_(std::move(display)) {}
  ChildProcess process_;
  std::string display_;
};

}  // namespace plevorin
