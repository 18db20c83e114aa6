// Programs that a test starts itself (an X server, a clipboard owner, a PDF reader) and stops
// or waits for, without a shell in between.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace plevorin {

// The full path of a program found on PATH; nothing when it is not there.
[[nodiscard]] std::optional<std::string> FindProgram(const std::string& name);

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

// An Xvfb server on a display it picks itself; stopped when the object goes.
class XvfbServer {
 public:
  // Nothing when Xvfb is missing or does not come up within a few seconds.
  [[nodiscard]] static std::optional<XvfbServer> Start();
  // ":<number>", for DISPLAY.
  [[nodiscard]] const std::string& Display() const { return display_; }

 private:
  XvfbServer(ChildProcess process, std::string display)
      : process_(std::move(process)), display_(std::move(display)) {}
  ChildProcess process_;
  std::string display_;
};

}  // namespace plevorin
